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
// audio::SettingsStandin  the list of sounds heard, newest first (options overlay:
//                   Settings.fullaudiohistory).
// lumenkit::Sound's gameupdate hook  runs audio.AudioControl.update from the library's
//                   update while no screen brackets its frames with Screen.startupdate,
//                   which calls it (front-end, dungeon and combat screens).
// TestFightStandin  the loading screen's command-line test fight: the Warrior of episode 1
//                   with four copies of a card against the enemy testenemy= names, or
//                   --quickstart's character with its own cards against --testfight's enemy
//                   (front-end screens: states.LoadStuff).
// EquipmentStandin  what cards, dice and skills call elsewhere, recorded in order: the
//                   fight screen's repeats and countdown records (combat screens), particles
//                   and panels
//                   (combat display), the party's switches left (finale party mode).
// CombatController  the player's choices while placing dice (combat screens: the fight
//                   screen's mouse input; tests and fight simulations script it).
// MapScreenStandin  the screens a map node opens: each visit recorded, a fight won at once,
//                   the node emptied (combat screens: states.Combat; the finale form of
//                   Shopstate).
// MechanicsStandin  calls of the script vocabulary recorded in order: the fight's repeat
//                   of the last action (combat screens).

// The Standins class: each call one small function doing the least its caller needs, its
// comment naming the subsystem whose own code replaces it.
class Standins {
public:
    // What the stand-ins answer; tests set and read it.
    // --- Main.init ---
    // front-end screens: states.LoadStuff's preloading of the graphics, here only the image
    // symbols' pictures, which must be in the image library before the first font is made
    static void preloadsymbolimages();

    // --- Game ---
};
