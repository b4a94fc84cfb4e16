#pragma once

#include <cstdint>

// The build switches the UI layer reads, at their shipped values, until the game core's
// BuildConfig carries them; the names are BuildConfig's own.
class BuildConfigStandin {
public:
    struct State {
        std::int32_t displaylistsafety = 0;
        bool show_starlingfps = false;
        bool visual_pressF2tochangelocation = false;
        bool visual_pressF3totogglemetaui = false;
        bool visual_pressF4totogglecombatstats = false;
        bool visual_pressF5totogglecarddisplay = false;
        bool visual_pressF6totoggledicedisplay = false;
        bool debug_disablescreenshots = true;
        bool debug_screenshotlanguages = false;
        bool debug_screenshotskipsavedialog = false;
        bool debug_enablestarlingpartialdraw = false;
        bool cheat_turbomode = false;
        // Game-time steps are multiplied, tween durations divided by it.
        double speed = 1.0;
        void reset() { *this = State(); }
    };
    static State& state() {
        static State s;
        return s;
    }
};
