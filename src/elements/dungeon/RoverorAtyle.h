#pragma once

namespace elements {

// A floor's visual style, by its index: pictures, music and colours follow it.
enum class RoverorAtyle {
    DUNGEON,
    CASTLE,
    DARKFOREST,
    GROTTO,
    JUNGLE,
    MOUNTAIN,
    LIBRARY,
    GAMESHOW,
    ICE,
    VOLCANO,
    FINALE,
    BOSS,
    EMPTY
};

} // namespace elements
