#pragma once

#include <memory>

// The run: the player, the floor, the dice rules, the deck or spellbook, the run's
// episode and rule changes, the finale's party and boss.
// One owned object: every part lives here, so one reset() puts them all back to their
// start values (a test starts from a fresh one instead of resetting classes one by one).
// The parts keep their addresses for the program's life: reflection binds their fields.
class RunContext {
public:
    struct Parts;
    static RunContext& current();
    Parts& parts() { return *parts_; }
    void reset();

private:
    RunContext();
    std::unique_ptr<Parts> parts_;
};
