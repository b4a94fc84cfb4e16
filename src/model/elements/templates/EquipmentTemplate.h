/*
 * Plain record of a card type: texts, numbers, flags and scripts held as strings. Every field is
 * held by value, with no pointers, so an ordinary copy is already independent of its source. As
 * cards in play share one record, a change made to it shows on all of them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"
#include "elements/equipment/DiceSlotType.h"
#include "elements/equipment/ItemCategory.h"

namespace dyn {
class Class;
}

namespace elements::templates {

// One equipment card type, shared by every card in play made from it.
class EquipmentTemplate : public dyn::Reflected {
public:
    static std::shared_ptr<EquipmentTemplate> alloc() {
        return std::make_shared<EquipmentTemplate>();
    }

    std::string name;
    // A new record is not all zeros: size is 2, castdirection 1 and equipmentcol -1. Whoever fills
    // it in gets these for whatever is left unset.
    std::int32_t size = 2;
    std::string fulldescription;
    // Order counts, since scripts see the slots as a list in this order. Empty by default.
    std::vector<DiceSlotType> slots;
    ItemCategory category = ItemCategory::ITEM;
    std::int32_t castdirection = 1;
    std::string upgradetype;
    std::string weakentype;
    std::string alternatestatustrigger;
    std::int32_t needstotal = 0;
    std::int32_t equipmentcol = -1;
    std::int32_t reuseable = 0;
    bool onceperbattle = false;
    bool hidereuseable = false;
    bool special = false;
    bool paralleluniverse = false;
    std::int32_t witchspell = 0;
    std::string gadget;
    bool immunetoerrors = false;
    bool showgold = false;
    bool appearsforparts = false;
    std::string sfxoverride;
    std::string playersound;
    std::string enemysound;
    std::string script;
    std::string scriptbeforeexecute;
    std::string scriptbeforestartturn;
    std::string scriptonstartturn;
    std::string scriptendturn;
    std::string scriptbeforecombat;
    std::string scriptaftercombat;
    std::string scriptonanyequipmentuse;
    std::string scriptonsnap;
    std::string scriptiffury;

    std::string toString() const override;
    // Scripts reach the fields through this class description, under the same names as the members
    // here.
    static const dyn::Class& reflection();
};

} // namespace elements::templates
