#pragma once

namespace elements {

// What a map node holds; the EDITOR_ kinds only mark slots in floor-template files.
enum class DungeonBlockType {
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

} // namespace elements
