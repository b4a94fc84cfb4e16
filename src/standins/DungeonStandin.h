#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dyn/Value.h"

class DungeonFloorStandin;

// The dungeon's share of building a run's floors, until the dungeon screens and the map
// exist: the floor list, the style list and the standard enemy lists of the dungeon
// screen's statics, and the node content descriptions of the map's node data.
class DungeonStandin {
public:
    struct State {
        // The dungeon's floors in order (states.Dungeon.floor).
        std::vector<std::shared_ptr<DungeonFloorStandin>> floor;
        // Floor styles still to hand out; odd floors take the last one.
        std::vector<std::int32_t> stylelist;
        // The standard enemies of levels 1 to 6; null until first asked for.
        std::array<dyn::ArrayPtr, 6> levelenemies;
        void reset() { *this = State(); }
    };
    static State& state();

    // The standard enemy names of a level (1 to 6): unless set, the fighters of that
    // level in the fighter table that are neither bosses nor rare.
    static dyn::ArrayPtr levelenemies(std::int32_t level);

    // Node content: a record with the node's type and name ("health", "copyshop",
    // "upgrade"), with the stock of a shop, the offer of a trade or a teammate's name.
    static dyn::Value node(const std::string& type);
    static dyn::Value teammatenode(const std::string& name);
    // An enemy node's record; the build switch debug_setallenemiesto names every enemy.
    static dyn::Value createenemy(const std::string& name);
    static dyn::Value createitem(const std::string& name);
    static dyn::Value shopnode(const std::vector<std::string>& items,
                               const std::optional<std::vector<std::int32_t>>& prices);
    static dyn::Value tradenode(const std::vector<std::string>& wanted,
                                const std::vector<std::string>& offered, std::int32_t price);

    // The first enemy the last floor must hold; null without floors or enemies.
    static dyn::Value finalboss();
};
