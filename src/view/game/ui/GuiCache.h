#pragma once

#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace guiparts {

// A widget label's measured width, by widget id.
class GuiCache : public dyn::Reflected {
public:
    int width = 0;
    std::string text;
    // Another label has been shown under this id; it is measured afresh each time.
    bool volatile_ = false;

    // Holds no resources.
    void destroy() {}

    // "_Gui.GuiCache" by name (the flag is "volatile").
    static const dyn::Class& reflection();
};

} // namespace guiparts
