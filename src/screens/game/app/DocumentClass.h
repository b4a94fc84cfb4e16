#pragma once

#include "game/app/Bootstrap.h"

// The program's root object on the window: a Bootstrap that starts at once.
class DocumentClass : public Bootstrap {
public:
    explicit DocumentClass(kit::app::Window& window);
};
