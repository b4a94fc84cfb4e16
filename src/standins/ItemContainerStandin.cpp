/*
 * Keeps items on a small grid, each stored once with its top-left cell. No cell map exists:
 * whether a cell is free is worked out from the footprints of the placed items. Additions go
 * through place, which scans for a spot with fitcheck, and the card lists are sorted copies of the
 * store.
 */
#include "standins/ItemContainerStandin.h"

#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "game/data/Rules.h"
#include "game/state/Inventory.h"
#include "lumenkit/S.h"
#include "standins/CollectibleStandin.h"

namespace {

// Together with heightof this gives width x height: size 1 is 1 x 1, 2 is 1 x 2, 3 is 2 x 1 and 4
// is 2 x 2.
std::int32_t widthof(std::int32_t size) { return size >= 3 ? 2 : 1; }
std::int32_t heightof(std::int32_t size) { return size == 2 || size == 4 ? 2 : 1; }

bool covers(const ItemContainerStandin::Placed& p, std::int32_t c, std::int32_t r) {
    // The far edges are excluded: a size 4 item at column 1, row 2 covers columns 1 and 2 and rows
    // 2 and 3.
    return c >= p.column && c < p.column + widthof(p.item->size) && r >= p.row &&
           r < p.row + heightof(p.item->size);
}

} // namespace

ItemContainerStandin::ItemContainerStandin(double x_, double y_, double bgoffsetx, double bgoffsety,
                                           std::int32_t kind)
    : x(x_), y(y_), backgroundx(x_ + 4 - bgoffsetx), backgroundy(y_ + 4 - bgoffsety),
      columns(kind == 0 ? 4 : 3), rows(kind == 0 ? 5 : 2),
      panel(kind == 0 ? "Largepanel" : "Smallpanel") {}

bool ItemContainerStandin::fitcheck(const CollectibleStandin& item, std::int32_t column,
                                    std::int32_t row) const {
    const std::int32_t w = widthof(item.size), h = heightof(item.size);
    // The whole footprint must fit, so on a grid 4 wide an item 2 wide can start no further right
    // than column 2.
    if (column < 0 || row < 0 || column + w > columns || row + h > rows) return false;
    for (std::int32_t c = column; c < column + w; ++c)
        for (std::int32_t r = row; r < row + h; ++r)
            if (std::any_of(_items.begin(), _items.end(),
                            [&](const Placed& p) { return covers(p, c, r); }))
                return false;
    return true;
}

bool ItemContainerStandin::place(const ItemPtr& item, bool columnfirst) {
    const std::int32_t outer = columnfirst ? columns : rows;
    const std::int32_t inner = columnfirst ? rows : columns;
    for (std::int32_t a = 0; a < outer; ++a)
        for (std::int32_t b = 0; b < inner; ++b) {
            // The inner loop moves fastest: with columnfirst the scan goes down column 0 before
            // column 1, otherwise along row 0 before row 1.
            const std::int32_t c = columnfirst ? a : b, r = columnfirst ? b : a;
            if (!fitcheck(*item, c, r)) continue;
            _items.push_back({item, c, r});
            return true;
        }
    return false;
}

// The flag has no effect here, and a null item is refused before place dereferences it.
bool ItemContainerStandin::add(const ItemPtr& item, bool) { return item && place(item, false); }

bool ItemContainerStandin::addandcreate(const std::string& name, bool upgraded, std::int32_t uses,
                                        bool columnfirst) {
    auto card = elements::Equipment::makeorreport(name, upgraded);
    if (!card) return false;
    // While rust is off, uses is ignored and the card keeps the count it was made with.
    if (Rules::state().inventor_equipmentrust > 0) card->totalusesremaining = uses;
    auto item = std::make_shared<CollectibleStandin>(name);
    item->set_equipment(card);
    if (place(item, columnfirst)) return true;
    // With no room the new item was never stored, so it is disposed here before the call fails.
    item->dispose();
    return false;
}

bool ItemContainerStandin::removeequipment(const std::string& name) {
    const std::string want = lumenkit::S::lowercase(name);
    // The search follows the order of placing, not the grid order; items without a card are passed
    // over.
    auto at = std::find_if(_items.begin(), _items.end(), [&](const Placed& p) {
        const auto& card = p.item->get_equipment();
        return card && lumenkit::S::lowercase(card->name) == want;
    });
    if (at == _items.end()) return false;
    // Disposed before the erase, which invalidates the iterator.
    at->item->dispose();
    _items.erase(at);
    return true;
}

void ItemContainerStandin::empty() {
    for (const Placed& p : _items) p.item->dispose();
    _items.clear();
}

std::vector<ItemContainerStandin::Placed> ItemContainerStandin::ordered(bool columnorder) const {
    auto out = _items;
    // Sorts a copy, so the stored order, which removeequipment searches, stays as it was.
    std::stable_sort(out.begin(), out.end(), [columnorder](const Placed& a, const Placed& b) {
        return columnorder ? std::pair(a.column, a.row) < std::pair(b.column, b.row)
                           : std::pair(a.row, a.column) < std::pair(b.row, b.column);
    });
    return out;
}

std::vector<ItemContainerStandin::CardPtr> ItemContainerStandin::getlist(bool columnorder) const {
    std::vector<CardPtr> out;
    // An item without a card leaves a null entry, so callers must check each pointer.
    for (const Placed& p : ordered(columnorder)) out.push_back(p.item->get_equipment());
    return out;
}

std::vector<std::int32_t> ItemContainerStandin::getrustvalues(bool columnorder) const {
    std::vector<std::int32_t> out;
    // A null card gives 0 instead of being skipped, so the values line up with getlist for the
    // same flag.
    for (const CardPtr& c : getlist(columnorder)) out.push_back(c ? c->totalusesremaining : 0);
    return out;
}

void ItemContainerStandin::draw() {
    highlightcolumn = highlightrow = -1;
    const auto& inv = Inventory::state();
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < columns; ++c) {
            const bool lit =
                Inventory::drawequipmentslot(x + c * inv.slotwidth, y + r * inv.slotheight, c, r);
            // The loop goes on after the first lit slot because the same call also draws the
            // remaining slots.
            if (lit && highlightcolumn < 0) highlightcolumn = c, highlightrow = r;
        }
}
