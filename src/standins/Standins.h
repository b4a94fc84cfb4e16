#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dyn/Value.h"

namespace dyn {
class Class;
}

// Stand-ins for subsystems that do not exist yet, one entry each with what replaces it.
//
// Standins          the calls of the start-up chain and the game state into subsystems not
//                   built yet (below: the run save, special enemies, mod loader, combat
//                   and dungeon screens, front-end screens, animated display).
// CombatController  the player's choices while placing dice (combat screens: the fight
//                   screen's mouse input; tests and fight simulations script it).

// The Standins class: each call one small function doing the least its caller needs, its
// comment naming the subsystem whose own code replaces it.
class Standins {
public:
    // What the stand-ins answer; tests set and read it.
    // --- Game ---
};
