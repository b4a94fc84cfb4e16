// "Inventory" by name: the slot size and the grid operations.
#include "dyn/ClassBuilder.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "game/state/Inventory.h"

const dyn::Class& Inventory::reflection() {
    auto& s = state();
    // Built once, on the first call. The fields are bound by address to the state current at that
    // moment, and State::reset assigns in place, so those addresses still name the same members
    // after a reset.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Inventory>("Inventory")
            .staticField("backpack", &s.backpack)
            .staticField("equipmentslots", &s.equipmentslots)
            .staticField("slotwidth", &s.slotwidth)
            .staticField("slotheight", &s.slotheight)
            .staticMethod("prepare", &Inventory::prepare)
            .staticMethod("reset", &Inventory::reset)
            .staticMethod("reequipplayer", &Inventory::reequipplayer)
            .staticMethod("drawequipmentslot", &Inventory::drawequipmentslot)
            .staticMethod("dispose", &Inventory::dispose)
            .staticMethod("spacein",
                          [](const std::shared_ptr<elements::ItemContainer>& grid,
                             const std::shared_ptr<elements::Collectible>& item) {
                              // A script may hand over a null grid or item; the answer is then
                              // false, and the pointers are followed only when both are set.
                              return grid && item && spacein(*grid, *item);
                          })
            .build();
    return cls;
}
