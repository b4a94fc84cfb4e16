#pragma once

// The title screen's entry until the front-end screens replace it (states.Title.init): the
// loading screen enters it once the data is loaded, and a developer build that asks for it
// writes the translation coverage report there. Listed in Standins.h.
class TitleStandin {
public:
    struct State {
        int inits = 0;      // entries so far
        int reportsrun = 0; // coverage reports asked for
        void reset() { *this = State(); }
    };
    static State& state();

    static void init();
};
