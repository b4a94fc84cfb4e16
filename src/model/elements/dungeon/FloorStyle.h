#pragma once

#include <array>
#include <string_view>

#include "elements/equipment/NamedEnum.h"

namespace elements {

// A floor's visual style, by its index: pictures, music and colours follow it.
enum class FloorStyle {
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

struct FloorStyleTraits {
    static constexpr std::string_view dotted = "elements.RoverorAtyle";
    static constexpr std::array<std::string_view, 13> names = {
        "DUNGEON",  "CASTLE", "DARKFOREST", "GROTTO", "JUNGLE", "MOUNTAIN", "LIBRARY",
        "GAMESHOW", "ICE",    "VOLCANO",    "FINALE", "BOSS",   "EMPTY"};
};

using FloorStyles = NamedEnum<FloorStyle, FloorStyleTraits>;

} // namespace elements
