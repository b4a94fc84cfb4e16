#pragma once

#include <array>
#include <string_view>

#include "elements/equipment/NamedEnum.h"

namespace elements {

// Which screen an area's animated background is drawn for.
enum class DungeonPlace { OVERWORLD, COMBAT, EQUIPMENT, OTHER };

struct DungeonPlaceTraits {
    static constexpr std::string_view dotted = "elements.DungeonPlace";
    static constexpr std::array<std::string_view, 4> names = {"OVERWORLD", "COMBAT", "EQUIPMENT",
                                                              "OTHER"};
};

using DungeonPlaces = NamedEnum<DungeonPlace, DungeonPlaceTraits>;

} // namespace elements
