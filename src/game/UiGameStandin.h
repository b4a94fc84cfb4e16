#pragma once

// The game state the UI layer reads, until it reads the game core's Game: the game
// clock and the modding-cheats flag.
class UiGameStandin {
public:
    struct State {
        // Seconds since the previous frame, from updatetimer.
        double deltatime = 0;
        bool cheatsactive = false;
        // The clock reading of the previous updatetimer, -1 before the first.
        double lastms = -1;
        void reset() { *this = State(); }
    };
    static State& state() {
        static State s;
        return s;
    }
    // deltatime := time since the previous call on the installed clock (0 the first time).
    static void updatetimer();
    // The diagnostics key's trace of the combat state.
    static void tracediagnostics();
};
