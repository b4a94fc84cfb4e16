#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Value.h"
#include "elements/dungeon/Floor.h"

namespace displayobjects {
class AnimatedBackground;
class ISprite;
class OverworldGrid;
} // namespace displayobjects

namespace states {

// The floor screen's statics: the run's dungeon (floors, shuffled styles, the standard
// enemy lists) and the walk's shared state. The screen itself comes with the dungeon
// screens' own work.
class Dungeon {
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
        void reset() { *this = State(); }
    };
    static State& state();

    // A level's list (1 to 6); an empty list outside that range.
    static dyn::ArrayPtr levelenemies(std::int32_t level);
    // Empties the dungeon for a new run and draws its styles and enemy lists.
    static void resetfornewplayer();
    // The floor being walked; null before the first floor or past the list.
    static FloorPtr currentfloor();
    static std::string getatmosphereeventname(std::int32_t style);
    // Leaves the current floor for the next: the player on its start node, the colours its
    // own and, when start is set, the floor uncovered by a circle on the player; after the
    // last floor the episode ends and the index stays on that floor. Raises
    // a dyn::Error when the generator made no floors, too few or empty ones.
    static void descend(bool start = true, std::optional<std::int32_t> seed = std::nullopt);

    // --- what the run rules do to the built dungeon (DungeonRules.cpp) ---
    // Unvisited chests and shop stock of the name take the replacement (an empty one
    // empties the chest); "upgrade" turns every anvil into a copy shop.
    static void substitute(const std::string& from, const std::string& to);
    // At most one level-2 and one level-3 enemy become the super form of a lower-level
    // enemy that the dungeon does not hold yet.
    static void addsuperenemies();
};

} // namespace states
