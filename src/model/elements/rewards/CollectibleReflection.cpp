/*
 * Describes the card class to the dyn layer, so that its fields and methods can be reached by
 * name. The description is built once, on the first call of reflection(), and shared afterwards.
 * Writing the equipment field goes through set_equipment and so disposes the equipment held
 * before, while container has no setter and reads as null once the grid is gone.
 */
#include "dyn/ClassBuilder.h"
#include "elements/equipment/Equipment.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/RewardSceneryHooks.h"

namespace elements {

const dyn::Class& Collectible::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using C = Collectible;
        dyn::ClassBuilder<C> b("elements.Collectible");
        b.constructor<std::string>()
            .field("name", &C::name)
            .field("type", &C::type)
            .field("size", &C::size)
            .field("slotselected", &C::slotselected)
            .field("x", &C::x)
            .field("y", &C::y)
            .field("initialx", &C::initialx)
            .field("initialy", &C::initialy)
            .field("width", &C::width)
            .field("height", &C::height)
            .field("basecol", &C::basecol)
            .field("drawcol", &C::drawcol)
            .field("bgoffsetx", &C::bgoffsetx)
            .field("bgoffsety", &C::bgoffsety)
            .field("container",
                   [](C& c) { return std::shared_ptr<ItemContainer>(c.container.lock()); })
            .field(
                "equipment", [](C& c) { return c.get_equipment(); },
                [](C& c, EquipmentPtr e) { c.set_equipment(std::move(e)); });
        // The hook adds its entries before build() closes the list. It is looked up only during
        // that first call, so it has to be installed earlier.
        if (const auto& widgets = RewardSceneryHooks::current().reflectcardwidgets) widgets(b);
        return b.method("fixwidthheight", &C::fixwidthheight)
            .method("draw", &C::draw)
            .method("redraw", &C::redraw)
            .method("redrawselected", &C::redrawselected)
            .method("snapback", &C::snapback)
            .method("dispose", &C::dispose)
            .method("get_equipment", [](C& c) { return c.get_equipment(); })
            .method("set_equipment",
                    [](C& c, EquipmentPtr e) { return c.set_equipment(std::move(e)); })
            .build();
    }();
    return cls;
}

} // namespace elements
