#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "states/frontend/GameScreen.h"
#include "dyn/Value.h"
#include "elements/dungeon/DungeonRun.h"

namespace dyn {
class Class;
}
namespace utils {
class ContinueSave;
}

namespace states {

// The floor screen: the map walked with its scenery, figure, status bar and the two
// buttons; it shows the run's dungeon, whose statics it shares by name.
class Dungeon : public GameScreen<Dungeon>, public elements::DungeonRun {
public:
    // "states.Dungeon": the scene operations, descending and the dungeon's statics by name.
    static const dyn::Class& reflection();

    static constexpr double ARROWFADE = 0.15;
    // The button pair's row above the bottom edge, the left button's x and the rules
    // button's.
    static constexpr double BUTTONRISE = 192, BUTTONX = 2350, RULESX = 1650;

    // --- the screen (DungeonScreen.cpp) ---
    static void init();
    // Builds the screen; in the test-fight mode goes straight back to the editor.
    static void reset();
    static void screeninit();
    static void update();
    static void decompose();
    static void changescene(const dyn::Class& next);
    // A style change while walking: the connector lines and the screen's objects anew.
    static void rebuildscreen();
    // The left button's label for the run: "Party", "Spellbook", "Deck" or "Equipment".
    static std::string buttonlabel();
    // The location arrow's timer for one frame of dt seconds; its opacity, 0 when hidden.
    static double steparrow(double dt, bool moving);

    // Frees the map's picture and leaves fight mode, as a new dungeon is built.
    static void clearscreen();
    // clearscreen, then the dungeon emptied for a new run.
    static void resetfornewplayer();
    // The run-save record of the run under way (Game.continuesave), or null.
    static std::shared_ptr<utils::ContinueSave> runsave();
    static std::string getatmosphereeventname(std::int32_t style);
    // Leaves the current floor for the next: the player on its start node, the colours its
    // own and, when start is set, the floor uncovered by a circle on the player; after the
    // last floor the episode ends and the index stays on that floor. Raises
    // a dyn::Error when the generator made no floors, too few or empty ones.
    static void descend(bool start = true, std::optional<std::int32_t> seed = std::nullopt);
    // The floor's sounds once loaded, its music when the style changed, a circle fade-in
    // on the player.
    static void descend_startnextfloor();
    // The boss floor's sounds and the boss's own music; the title card's fade is descend's.
    static void descend_dramaticbossfloor();
    // Back from the rule-change screen: the floor screen again, and the floor starts as
    // descend would have started it (the boss floor on its title card).
    static void continueafterremix();
    // The current floor's start: the boss's title card, or the floor uncovered on the player.
    static void startfloor(bool bosscard);
    // The boss: the template of the last floor's first enemy node; null when it has none.
    using TemplatePtr = decltype(elements::GraphNode::enemytemplate);
    static TemplatePtr bosstemplate();
};

} // namespace states
