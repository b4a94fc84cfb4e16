#pragma once

#include "utils/OwnedContext.h"

struct UiParts;

// The UI layer: the immediate-mode widgets, the logical screen and its fade, the art and
// particles loaded, the tooltips, the profiler.
class UiContext : public utils::OwnedContext<UiContext, UiParts> {
public:
    void reset();

private:
    friend class utils::OwnedContext<UiContext, UiParts>;
    UiContext();
};
