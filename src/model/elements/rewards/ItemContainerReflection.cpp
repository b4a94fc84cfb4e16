/*
 * Describes the grid class to the dyn layer and adapts its calls to values that may be null. Plain
 * members are bound directly, while lambdas stand where a null card, an omitted flag or a nested
 * list needs handling first. The two helpers turn the cells and the placed cards into dyn arrays
 * and objects. The description is built once, on the first call of reflection(), and shared
 * afterwards.
 */
#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "elements/equipment/Equipment.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/RewardSceneryHooks.h"

namespace elements {

namespace {

using C = ItemContainer;

// Builds new arrays on each read, indexed by column and then row like contents itself. Adding to
// or reordering them does not change the grid, and the field has no setter.
dyn::Value contentsvalue(const C& grid) {
    dyn::Value columns = dyn::Value::array();
    for (const auto& column : grid.contents) {
        dyn::Value cells = dyn::Value::array();
        for (const auto& cell : column)
            cells.asArray().push_back(dyn::Convert<C::CardPtr>::to(cell));
        columns.asArray().push_back(cells);
    }
    return columns;
}

// One record for each card, row by row, carrying the top-left cell; the other cells a card covers
// do not appear.
dyn::Value positionsvalue(const C& grid) {
    dyn::Value out = dyn::Value::array();
    for (const auto& p : grid.getlistwithpositions()) {
        dyn::Value record = dyn::Value::object();
        auto& d = record.asDict();
        d.set("equipment", dyn::Convert<C::EquipmentPtr>::to(p.equipment));
        d.set("row", dyn::Value(p.row));
        d.set("col", dyn::Value(p.col));
        out.asArray().push_back(record);
    }
    return out;
}

} // namespace

const dyn::Class& ItemContainer::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<C> b("elements.ItemContainer");
        b.constructor<double, double, double, double, std::int32_t>()
            .field("contents", [](C& g) { return contentsvalue(g); })
            .field("type", &C::type)
            .field("x", &C::x)
            .field("y", &C::y)
            .field("width", &C::width)
            .field("height", &C::height)
            .field("bgoffsetx", &C::bgoffsetx)
            .field("bgoffsety", &C::bgoffsety);
        // Looked up during the first call only, so a hook installed later adds nothing to the
        // description.
        if (const auto& panel = RewardSceneryHooks::current().reflectgridbackground) panel(b);
        // Assigning the selected field goes through set_selected, so it disposes the card selected
        // before, just as the method does.
        return b
            .field(
                "selected", [](C& g) { return g.get_selected(); },
                [](C& g, CardPtr v) { g.set_selected(std::move(v)); })
            .field("active", &C::active)
            .method("slotfree", &C::slotfree)
            .method("slotfree2", &C::slotfree2)
            .method("fitcheck", [](C& g, CardPtr item, std::int32_t c,
                                   std::int32_t r) { return item && g.fitcheck(*item, c, r); })
            .method("add",
                    [](C& g, CardPtr item, dyn::Value columnsfirst) {
                        // An omitted flag arrives as null and counts as true, matching the C++
                        // default of add. getlist and getrustvalues, whose default is false, use
                        // truth() alone.
                        return g.add(item, columnsfirst.isNull() || columnsfirst.truth());
                    })
            .method("add2",
                    [](C& g, CardPtr item) {
                        // add2 reads the card and its equipment without testing them, so a null of
                        // either kind is stopped here and the call does nothing.
                        if (item && item->get_equipment()) g.add2(item);
                    })
            .method("addandcreate",
                    [](C& g, std::string name, bool upgraded, std::int32_t rust,
                       dyn::Value columnsfirst) {
                        // The same reading of an omitted flag as for add: the search goes down the
                        // columns unless told otherwise.
                        return g.addandcreate(name, upgraded, rust,
                                              columnsfirst.isNull() || columnsfirst.truth());
                    })
            .method("createandplace", &C::createandplace)
            .method("place",
                    [](C& g, CardPtr item, std::int32_t c, std::int32_t r) {
                        // place tests the equipment but not the card pointer itself, so a null
                        // card has to be caught before the call.
                        if (item && item->get_equipment()) g.place(item, c, r);
                    })
            .method("remove",
                    [](C& g, CardPtr item) {
                        // remove takes a reference, so null must be filtered before it is
                        // dereferenced.
                        if (item) g.remove(*item);
                    })
            .method("removeequipment", &C::removeequipment)
            .method("getitem", &C::getitem)
            .method("getitem2",
                    [](C& g, std::int32_t c, std::int32_t r) {
                        // The C++ method leaves the bounds of the cell itself untested; here a
                        // cell outside the grid gives null before any neighbour is looked at.
                        return c >= 0 && r >= 0 && c < g.width && r < g.height ? g.getitem2(c, r)
                                                                               : nullptr;
                    })
            .method("getlist", [](C& g, dyn::Value cf) { return g.getlist(cf.truth()); })
            .method("getrustvalues",
                    [](C& g, dyn::Value cf) { return g.getrustvalues(cf.truth()); })
            .method("getlistwithpositions", [](C& g) { return positionsvalue(g); })
            .method("empty", &C::empty)
            .method("dispose", &C::dispose)
            .method("draw", &C::draw)
            .method("updatecontentsposition", &C::updatecontentsposition)
            .method("debugdraw", &C::debugdraw)
            .method("padstring",
                    [](C&, std::string t, std::int32_t n) { return C::padstring(t, n); })
            .method("get_selected", [](C& g) { return g.get_selected(); })
            .method("set_selected", [](C& g, CardPtr v) { return g.set_selected(std::move(v)); })
            .build();
    }();
    return cls;
}

} // namespace elements
