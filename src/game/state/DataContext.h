#pragma once

#include <memory>

// What the program loads and is started with: the tables, rules, mods, texts and symbols,
// the script host, the build's configuration and the launch arguments.
// One owned object: every part lives here, so one reset() puts them all back to their
// start values (a test starts from a fresh one instead of resetting classes one by one).
// The parts keep their addresses for the program's life: reflection binds their fields.
class DataContext {
public:
    struct Parts;
    static DataContext& current();
    Parts& parts() { return *parts_; }
    void reset();

private:
    DataContext();
    std::unique_ptr<Parts> parts_;
};
