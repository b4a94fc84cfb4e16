#pragma once

#include <memory>

// Every screen's own state, the start-up chain's, the cutscene's and the tutorial's.
// One owned object: every part lives here, so one reset() puts them all back to their
// start values (a test starts from a fresh one instead of resetting classes one by one).
// The parts keep their addresses for the program's life: reflection binds their fields.
class ScreenContext {
public:
    struct Parts;
    static ScreenContext& current();
    Parts& parts() { return *parts_; }
    void reset();

private:
    ScreenContext();
    std::unique_ptr<Parts> parts_;
};
