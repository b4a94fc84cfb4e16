#pragma once

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

// The loading screen until the front-end screens replace it: on entry it loads the game
// data, then it waits. Listed in Standins.h.
class LoadStuffStandin : public dyn::Reflected {
public:
    struct State {
        int inits = 0;   // entries so far
        int updates = 0; // frames so far
        void reset() { *this = State(); }
    };
    static State& state();
    // "LoadStuffStandin", a scene: init and update.
    static const dyn::Class& reflection();

    static void init();
    static void update();
};
