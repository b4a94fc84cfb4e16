#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

class Equipment;

// One card of the jester's deck: the piles hold cards, the fight shows and uses the card's
// equipment. A card can turn into other equipment for the rest of a turn and back.
class Card : public dyn::Reflected {
public:
    using EquipmentPtr = std::shared_ptr<Equipment>;

    // A deck card is always a large card: smaller equipment is resized.
    explicit Card(EquipmentPtr equipment);

    std::string name;
    EquipmentPtr equipment;
    EquipmentPtr reverttoequipment;
    bool revertafterturn = false;

    void changeto(EquipmentPtr newequipment);
    void revert();
    void dispose();
    // Plays the card's "delete" animation, then takes it out of the deck and deals again.
    // The host's own: scripts reach nothing named delete.
    void deletecard();
    std::string toString() const override { return name; }
    static const dyn::Class& reflection();
};

} // namespace elements
