#pragma once

// Reads jester.csv into the Jester's levels: one row per scripted turn. A level's first
// row gives its health and fighter level; the equipment table must be loaded first, for
// every card a turn names is looked up.
class JesterLoader {
public:
    static constexpr const char* TABLE = "jester";
    static void load();
};
