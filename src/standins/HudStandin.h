#pragma once

#include <cstdint>

// What the fighter's HUD and status bar read of screens not built yet (combat screens:
// states.LevelUpScreen.lastlevelexp and nextlevelexp, states.Combat.playerlowhealthwarning;
// cutscenes: Tutorial.show_levelupinfo): kept here, set by tests.
class HudStandin {
public:
    struct State {
        std::int32_t lastlevelexp = 2, nextlevelexp = 2;
        bool playerlowhealthwarning = false;
        bool show_levelupinfo = false;
        void reset() { *this = State(); }
    };
    static State& state() {
        static State s;
        return s;
    }
};
