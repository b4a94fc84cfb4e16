/*
 * Takes a snapshot of one card's name and countdown, copying the values so that it holds no link
 * to the card afterwards.
 */
#include "elements/special/MonstercardEquipmentMemory.h"

#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"

namespace elements {

MonstercardEquipmentMemory::MonstercardEquipmentMemory(const Equipment* card) {
    if (!card) return;
    name = card->name;
    // The flag comes from the card's full countdown, the value from what is left of it: a
    // countdown of 10 with 4 remaining gives true and 4.
    iscountdown = card->countdown > 0;
    countdownvalue = card->remainingcountdown;
}

MonstercardEquipmentMemory::Ptr MonstercardEquipmentMemory::make(const Equipment* card) {
    return std::make_shared<MonstercardEquipmentMemory>(card);
}

const dyn::Class& MonstercardEquipmentMemory::reflection() {
    using M = MonstercardEquipmentMemory;
    static const dyn::Class& cls = dyn::ClassBuilder<M>("elements.MonstercardEquipmentMemory")
                                       .factory([](std::span<const dyn::Value> a) {
                                           const dyn::InstancePtr card =
                                               a.empty() ? nullptr : a[0].instancePtr();
                                           // A missing argument, a null instance or an object that
                                           // is not an Equipment all reach make() as null and give
                                           // an empty memory.
                                           return make(dynamic_cast<const Equipment*>(card.get()));
                                       })
                                       .field("name", &M::name)
                                       .field("iscountdown", &M::iscountdown)
                                       .field("countdownvalue", &M::countdownvalue)
                                       .build();
    return cls;
}

} // namespace elements
