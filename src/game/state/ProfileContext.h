#pragma once

#include <memory>

// The player's profile: the save slots, the settings and progress saved, the run save.
// One owned object: every part lives here, so one reset() puts them all back to their
// start values (a test starts from a fresh one instead of resetting classes one by one).
// The parts keep their addresses for the program's life: reflection binds their fields.
class ProfileContext {
public:
    struct Parts;
    static ProfileContext& current();
    Parts& parts() { return *parts_; }
    void reset();

private:
    ProfileContext();
    std::unique_ptr<Parts> parts_;
};
