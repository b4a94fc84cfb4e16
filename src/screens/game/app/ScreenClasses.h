#pragma once

// The screens that scripts, mods and the scene list find by name ("states.Dungeon", ...):
// registered once by the start-up chain, the simulators and the tests, after the tables'
// classes.
class ScreenClasses {
public:
    static void registerall();
};
