#pragma once

#include <memory>

// The fight under way: its queue, turn and countdowns, the jinxes being applied, the
// enemy's search and the jester's tricks.
// One owned object: every part lives here, so one reset() puts them all back to their
// start values (a test starts from a fresh one instead of resetting classes one by one).
// The parts keep their addresses for the program's life: reflection binds their fields.
class FightContext {
public:
    struct Parts;
    static FightContext& current();
    Parts& parts() { return *parts_; }
    void reset();

private:
    FightContext();
    std::unique_ptr<Parts> parts_;
};
