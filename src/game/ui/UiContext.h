#pragma once

#include <memory>

// The UI layer: the immediate-mode widgets, the logical screen and its fade, the art and
// particles loaded, the tooltips, the profiler.
// One owned object: every part lives here, so one reset() puts them all back to their
// start values (a test starts from a fresh one instead of resetting classes one by one).
// The parts keep their addresses for the program's life: reflection binds their fields.
class UiContext {
public:
    struct Parts;
    static UiContext& current();
    Parts& parts() { return *parts_; }
    void reset();

private:
    UiContext();
    std::unique_ptr<Parts> parts_;
};
