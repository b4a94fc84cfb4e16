#pragma once

#include "utils/OwnedContext.h"

struct ScreenParts;

// Every screen's own state, the start-up chain's, the cutscene's and the tutorial's.
class ScreenContext : public utils::OwnedContext<ScreenContext, ScreenParts> {
public:
    void reset();

private:
    friend class utils::OwnedContext<ScreenContext, ScreenParts>;
    ScreenContext();
};
