#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "elements/dungeon/Floor.h"

namespace dyn {
class Class;
}
namespace displayobjects {
class AnimatedBackground;
class ISprite;
class OverworldGrid;
class RemixBar;
class Statusbar;
} // namespace displayobjects

namespace utils {
class ContinueSave;
}

namespace states {

// The floor screen: the map walked with its scenery, figure, status bar and the two
// buttons; its statics also hold the run's dungeon (floors, shuffled styles, the standard
// enemy lists) and the walk's shared state, which outlive every visit to another screen.
class Dungeon : public dyn::Reflected {
public:
    using FloorPtr = elements::Floor::Ptr;
    using NodePtr = elements::Floor::NodePtr;

    struct State {
        std::vector<FloorPtr> floor;
        // Regular styles still to hand out; the generator takes them off the end.
        std::vector<std::int32_t> stylelist;
        // The standard enemies of levels 1 to 6, names taken off the end; the generator
        // scripts see these lists themselves.
        std::array<dyn::ArrayPtr, 6> levelenemies;
        std::shared_ptr<displayobjects::OverworldGrid> overworldgrid;
        // The floor's scenery; Ziza Rava's entrance switches its layers.
        std::shared_ptr<displayobjects::AnimatedBackground> background;
        std::shared_ptr<displayobjects::ISprite> playersprite;
        // 0: the player figure; 1: the party-mode figure named below.
        std::int32_t spritemode = 0;
        std::string monstermode_playerspritename;
        double monstermode_playersprite_xoff = 0, monstermode_playersprite_yoff = 0;
        NodePtr playerposition, playerposition_beforecombat;
        bool disableinput = false, disablebutton = false;
        bool dontrestartmusic = false, descendingfromcontinue = false;
        bool locationarrow = false;
        // Seconds the location arrow stays hidden; it shows while below ARROWFADE.
        double locationarrow_delay = 0;
        // Set by changescene: the rest of the frame is skipped.
        bool forcescenechange = false;
        std::shared_ptr<displayobjects::Statusbar> statusbar;
        // The run's rule changes, read when the screen is built; drawn while they are on.
        std::shared_ptr<displayobjects::RemixBar> remixbar;
        void reset() { *this = State(); }
    };
    static State& state();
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
    static void localresize() {}
    static void decompose();
    static void changescene(const dyn::Class& next);
    // A style change while walking: the connector lines and the screen's objects anew.
    static void rebuildscreen();
    // The left button's label for the run: "Party", "Spellbook", "Deck" or "Equipment".
    static std::string buttonlabel();
    // The location arrow's timer for one frame of dt seconds; its opacity, 0 when hidden.
    static double steparrow(double dt, bool moving);

    // A level's list (1 to 6); an empty list outside that range.
    static dyn::ArrayPtr levelenemies(std::int32_t level);
    // Empties the dungeon for a new run and draws its styles and enemy lists.
    static void resetfornewplayer();
    // The run-save record of the run under way (Game.continuesave), or null.
    static std::shared_ptr<utils::ContinueSave> runsave();
    // The floor being walked; null before the first floor or past the list.
    static FloorPtr currentfloor();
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

    // --- what the run rules do to the built dungeon (DungeonRules.cpp) ---
    // Unvisited chests and shop stock of the name take the replacement (an empty one
    // empties the chest); "upgrade" turns every anvil into a copy shop.
    static void substitute(const std::string& from, const std::string& to);
    // At most one level-2 and one level-3 enemy become the super form of a lower-level
    // enemy that the dungeon does not hold yet.
    static void addsuperenemies();
    // Every chest of every floor is emptied and cleared, but those holding the stake.
    static void clearitemnodes();
};

} // namespace states
