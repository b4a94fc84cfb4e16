/*
 * Defines the equipment categories and the names under which scripts see them.
 */
#pragma once

#include <array>
#include <string_view>

#include "elements/equipment/NamedEnum.h"

namespace elements {

// The categories of equipment, in index order.
enum class ItemCategory { MAGIC, WEAPON, SHIELD, ITEM, SKILLCARD, FINAL, BACKUP, MONSTERCARD };

struct ItemCategoryTraits {
    static constexpr std::string_view dotted = "elements.ItemCategory";
    // Entries must keep the enum's order, since NamedEnum converts between value and name by
    // index.
    static constexpr std::array<std::string_view, 8> names = {
        "MAGIC", "WEAPON", "SHIELD", "ITEM", "SKILLCARD", "FINAL", "BACKUP", "MONSTERCARD"};
};

using ItemCategories = NamedEnum<ItemCategory, ItemCategoryTraits>;

} // namespace elements
