#pragma once

#include <array>
#include <string_view>

#include "elements/equipment/NamedEnum.h"

namespace elements {

// How a fighter's cards are laid out in combat.
enum class EquipmentLayout { EQUIPMENT, SPELLBOOK, DECK };

struct EquipmentLayoutTraits {
    static constexpr std::string_view dotted = "elements.EquipmentLayout";
    static constexpr std::array<std::string_view, 3> names = {"EQUIPMENT", "SPELLBOOK", "DECK"};
};

using EquipmentLayouts = NamedEnum<EquipmentLayout, EquipmentLayoutTraits>;

} // namespace elements
