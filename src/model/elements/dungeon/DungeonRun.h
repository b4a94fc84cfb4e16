#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Value.h"
#include "elements/dungeon/Floor.h"

namespace elements {

// The run's dungeon: its floors, the styles and standard enemies still to hand out and the
// player's place; it outlives every visit to another screen. Its pictures are the floor
// screen's own.
class DungeonRun {
public:
    using FloorPtr = Floor::Ptr;
    using NodePtr = Floor::NodePtr;

    struct State {
        std::vector<FloorPtr> floor;
        // Regular styles still to hand out; the generator takes them off the end.
        std::vector<std::int32_t> stylelist;
        // The standard enemies of levels 1 to 6, names taken off the end; the generator
        // scripts see these lists themselves.
        std::array<dyn::ArrayPtr, 6> levelenemies;
        // The boss floor's boss, set aside when the lists are drawn so that no earlier floor
        // meets it; empty when none fits.
        std::string boss;
        // 0: the player figure; 1: the party-mode figure named below.
        std::int32_t spritemode = 0;
        std::string monstermode_playerspritename;
        double monstermode_playersprite_xoff = 0, monstermode_playersprite_yoff = 0;
        NodePtr playerposition, playerposition_beforecombat;
        bool disableinput = false, disablebutton = false;
        bool dontrestartmusic = false, descendingfromcontinue = false;
        bool locationarrow = false;
        // Seconds the location arrow stays hidden; it shows while below the floor screen's
        // ARROWFADE.
        double locationarrow_delay = 0;
        // Set by changescene: the rest of the frame is skipped.
        bool forcescenechange = false;
        void reset() { *this = State(); }
    };
    static State& state();

    // A level's list (1 to 6); an empty list outside that range.
    static dyn::ArrayPtr levelenemies(std::int32_t level);
    // Empties the floors for a new run and draws its styles and enemy lists; the screen's
    // pictures are the floor screen's to free.
    static void resetfornewplayer();
    // Takes the last name of a level's list that is a boss (or is not); empty when none is.
    static std::string takelast(std::int32_t level, bool boss);
    // Takes the boss that fits the episode in play off the lists: the last of the highest
    // level at most one above the episode's, else of the lowest level above it with one.
    static std::string takefittingboss();
    // The floor being walked; null before the first floor or past the list.
    static FloorPtr currentfloor();

    // --- what the run rules do to the built dungeon (DungeonRunRules.cpp) ---
    // Unvisited chests and shop stock of the name take the replacement (an empty one
    // empties the chest); "upgrade" turns every anvil into a copy shop.
    static void substitute(const std::string& from, const std::string& to);
    // At most one level-2 and one level-3 enemy become the super form of a lower-level
    // enemy that the dungeon does not hold yet.
    static void addsuperenemies();
    // Every chest of every floor is emptied and cleared, but those holding the stake.
    static void clearitemnodes();
};

} // namespace elements
