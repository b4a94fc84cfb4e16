#pragma once

#include <functional>
#include <string>
#include <vector>

// What the UI layer calls in subsystems that are not built yet, each the least its caller
// needs; a hook left empty does nothing. The comment on each names the subsystem whose own
// code replaces it.
class UiServicesStandin {
public:
    using Hook = std::function<void()>;
    struct State {
        // Dungeon screens: the F2 style change of states.Dungeon.floor's current floor
        // (Game.changestylenow with the next style).
        Hook changestyle;
        void reset() { *this = State(); }
    };
    static State& state() {
        static State s;
        return s;
    }
    static void run(const Hook& hook) {
        if (hook) hook();
    }
};
