#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace elements {
class Equipment;
}

// An item of the backpack's grids, carrying one card (rewards and the backpack:
// elements.Collectible): its footprint comes from the card's size.
class CollectibleStandin : public dyn::Reflected {
public:
    explicit CollectibleStandin(std::string itemname) : name(std::move(itemname)) {}

    std::string name;
    // 1 one slot, 2 two stacked, 3 two side by side, 4 two by two.
    std::int32_t size = 1;
    // For a size-2 card, below 2 while its upper half is held.
    std::int32_t slotselected = 0;

    const std::shared_ptr<elements::Equipment>& get_equipment() const { return _equipment; }
    // Disposes the card held before; the footprint follows the new card.
    void set_equipment(std::shared_ptr<elements::Equipment> card);
    void dispose();

private:
    std::shared_ptr<elements::Equipment> _equipment;
};
