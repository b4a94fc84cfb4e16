/*
 * Names the kinds of map node and pairs each with its text form for NamedEnum. The enum and the
 * name table are tied by position alone: the value of an entry is its index in the table, so SHOP,
 * value 8, belongs to names[8].
 */
#pragma once

#include <array>
#include <string_view>

#include "elements/equipment/NamedEnum.h"

namespace elements {

// What a map node holds; the EDITOR_ kinds only mark slots in floor-template files.
enum class DungeonBlockType {
    // Add, remove or move an entry here and in the names below together, or the later kinds take
    // on each other's names.
    EMPTY,
    ENEMY,
    ITEM,
    BOOSTERPACK,
    HEALTH,
    STAIRS,
    UPGRADE,
    COPYSHOP,
    SHOP,
    TRADE,
    TEAMMATE,
    ZIZARAVA,
    INVISIBLE,
    // The editor kinds run from here, value 13, to the end at 23. EDITOR_STAIRS and STAIRS are
    // separate values, 23 and 5, so a test for one does not match the other.
    EDITOR_EMPTY,
    EDITOR_PLAYER,
    EDITOR_REQUIRED_ENEMY,
    EDITOR_POSSIBLE_ENEMY_EASY,
    EDITOR_POSSIBLE_ENEMY_HARD,
    EDITOR_REQUIRED_ITEM,
    EDITOR_POSSIBLE_ITEM_OK,
    EDITOR_POSSIBLE_ITEM_GREAT,
    EDITOR_OTHERSTUFF,
    EDITOR_OTHERSTUFF_GREAT,
    EDITOR_STAIRS
};

struct DungeonBlockTypeTraits {
    static constexpr std::string_view dotted = "elements.DungeonBlockType";
    // The size is fixed at 24: a name too many fails to compile, but one too few compiles and
    // leaves an empty name at the end, so the count must be raised along with the enum.
    static constexpr std::array<std::string_view, 24> names = {"EMPTY",
                                                               "ENEMY",
                                                               "ITEM",
                                                               "BOOSTERPACK",
                                                               "HEALTH",
                                                               "STAIRS",
                                                               "UPGRADE",
                                                               "COPYSHOP",
                                                               "SHOP",
                                                               "TRADE",
                                                               "TEAMMATE",
                                                               "ZIZARAVA",
                                                               "INVISIBLE",
                                                               "EDITOR_EMPTY",
                                                               "EDITOR_PLAYER",
                                                               "EDITOR_REQUIRED_ENEMY",
                                                               "EDITOR_POSSIBLE_ENEMY_EASY",
                                                               "EDITOR_POSSIBLE_ENEMY_HARD",
                                                               "EDITOR_REQUIRED_ITEM",
                                                               "EDITOR_POSSIBLE_ITEM_OK",
                                                               "EDITOR_POSSIBLE_ITEM_GREAT",
                                                               "EDITOR_OTHERSTUFF",
                                                               "EDITOR_OTHERSTUFF_GREAT",
                                                               "EDITOR_STAIRS"};
};

using DungeonBlockTypes = NamedEnum<DungeonBlockType, DungeonBlockTypeTraits>;

} // namespace elements
