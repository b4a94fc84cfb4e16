#pragma once

#include <memory>

// The sound: the channels and their mix, the loaded sound files and what was played.
// One owned object: every part lives here, so one reset() puts them all back to their
// start values (a test starts from a fresh one instead of resetting classes one by one).
// The parts keep their addresses for the program's life: reflection binds their fields.
class SoundContext {
public:
    struct Parts;
    static SoundContext& current();
    Parts& parts() { return *parts_; }
    void reset();

private:
    SoundContext();
    std::unique_ptr<Parts> parts_;
};
