#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dyn/Value.h"
#include "standins/RulesWorldStandin.h"

namespace dyn {
class Class;
}

// Stand-ins for subsystems that do not exist yet, one entry each with what replaces it.
//
// Standins          the calls of the start-up chain and the game state into subsystems not
//                   built yet (below: the run save, special enemies, mod loader, combat
//                   and dungeon screens, front-end screens, animated display).
// UiServicesStandin what the logical screen calls: the F2 style change of the current floor
//                   (dungeon screens: states.Dungeon.floor).
// audio::LoadStuffSoundsStandin  the loading screen's part in sound: the sound folder, its
//                   tables and the decoding of preloaded files (front-end screens:
//                   states.LoadStuff).
// audio::SettingsStandin  the list of sounds heard, newest first (options overlay:
//                   Settings.fullaudiohistory).
// lumenkit::Sound's gameupdate hook  runs audio.AudioControl.update from the library's
//                   update while no screen brackets its frames with Screen.startupdate,
//                   which calls it (front-end, dungeon and combat screens).
// TestFightStandin  the loading screen's command-line test fight: the Warrior of episode 1
//                   with four copies of a card against the enemy testenemy= names
//                   (front-end screens: states.LoadStuff).
// RulesWorldStandin what the run rules do to the dungeon and cards (dungeon map, run set-up
//                   screens' active episode).
// EquipmentStandin  what cards, dice and skills call elsewhere, recorded in order: the
//                   fight screen's repeats and countdown records (combat screens), particles
//                   and panels
//                   (combat display), the party's switches left (finale party mode).
// CombatController  the player's choices while placing dice (combat screens: the fight
//                   screen's mouse input; tests and fight simulations script it).
// MapScreenStandin  the screens a map node opens: each visit recorded, a fight won at once,
//                   the node emptied (combat screens: states.Combat, PickupEquipment; shop
//                   screens: the party's Shopstate, Copyshop, Blacksmith, Barterstate;
//                   viewers: ViewDeck, ViewParty).
// MechanicsStandin  calls of the script vocabulary recorded in order: the fight's repeat
//                   of the last action (combat screens).
// ScriptStandins    what game scripts call in the finale and the final boss (special
//                   enemies).
// MonstermodeStandin the finale party's size, switches and current member, a party member's
//                   card template and the switch card's face (finale party mode:
//                   Monstermode.cardlist, createmonstercard, drawskillcard).
// ViewCutsceneStandin the cutscene viewer's stage, drawing, test mode, introduction (the first
//                   floor at once) and way out by scene change (viewer screens:
//                   states.ViewCutscene).
// FinaleStandin     the final boss's state, lines and moods and the finale party's first
//                   words and members (special enemies: ZizaRavaEnemy, Monstermode,
//                   Game.changezizarava).

// The Standins class: each call one small function doing the least its caller needs, its
// comment naming the subsystem whose own code replaces it.
class Standins {
public:
    // What the stand-ins answer; tests set and read it.
    struct State {
        // Game operations still to come that were called, each told once.
        std::set<std::string> pendingcalled;
        void reset() { *this = State(); }
    };
    static State& state();

    // --- Main.init ---
    // front-end screens: states.LoadStuff's preloading of the graphics, here only the image
    // symbols' pictures, which must be in the image library before the first font is made
    static void preloadsymbolimages();

    // --- Game ---
    // saves: utils.ContinueSave.load; found false means there is no save file.
    static dyn::InstancePtr loadcontinuesave(bool& found, std::string& error);

    // Game's operations whose behaviour comes with later work (tables, fighters, equipment,
    // UI, dungeon): reachable by name now, they log once and give null. GameReflection.cpp
    // marks each such name with pending().
    static dyn::Value gameoperation(const std::string& name);
};
