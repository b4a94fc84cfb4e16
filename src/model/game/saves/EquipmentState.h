#pragma once

#include <memory>

#include "dyn/Value.h"
#include "elements/rewards/ItemContainer.h"

namespace elements {
class Equipment;
class Skill;
} // namespace elements

namespace utils {

// The run save's record of one card (equipped, in the backpack or in the deck), with its
// skill buttons and script variables; the card's kind is not saved, the restoring side
// remakes the card by name.
class EquipmentState {
public:
    static dyn::Value skill(const elements::Skill& skill);
    static dyn::Value fromEquipment(const elements::Equipment& card);
    static dyn::Value from(const elements::ItemContainer::Placed& entry);
    static void savegamevar(const elements::Equipment& card, const dyn::Value& record);
    // The saved variables overwrite the card's of the same names.
    static void copygamevar(const dyn::Value& record, elements::Equipment& card);
};

} // namespace utils
