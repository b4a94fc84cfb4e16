#pragma once

#include <optional>
#include <string>
#include <vector>

#include "elements/equipment/ItemCategory.h"

// The equipment the tables define, listed by category as the editor's catalogue and the
// unused-equipment trace see it.
class EquipmentCatalogue {
public:
    using Names = std::vector<std::string>;

    // Equipment template names of the category (every one without), leaving out variants,
    // the characters' mechanism cards, skill cards and, unless asked, the specials.
    static Names getequipmentbycategory(std::optional<elements::ItemCategory> category,
                                        bool sort = false, bool includespecial = false);
    // The names in the game's alphabetical order.
    static Names sortednames(Names names);
};
