/*
 * Keeps equipment cards in a grid of cells and answers which cells are free, covered or able to
 * take a card. A card is stored in its top-left cell only, so the other cells it covers hold null
 * and are found by looking at the neighbours above and to the left. Adding goes through room,
 * which checks the whole footprint, then place, which writes the cell, the equipment's row and
 * column, the card's container and its screen position. These have to stay in step, because remove
 * finds a card by the row and column in its equipment.
 */
#include "elements/rewards/ItemContainer.h"

#include "elements/equipment/Equipment.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/RewardSceneryHooks.h"
#include "game/data/Rules.h"
#include "game/state/Inventory.h"
#include "kit/log/Log.h"
#include "lumenkit/Geom.h"
#include "lumenkit/S.h"
#include "lumenkit/Text.h"

namespace elements {

namespace {

double cellwidth() { return Inventory::state().slotwidth; }
double cellheight() { return Inventory::state().slotheight; }

// The equipment's name with its modifier is the same string removeequipment compares.
std::string cardname(const Collectible& item) {
    const auto& e = item.get_equipment();
    return e ? e->name + e->namemodifier : item.name;
}

void lognoroom(const Collectible& item) {
    kit::log::Log::trace("No room in the grid for \"" + cardname(item) + "\"");
}

} // namespace

ItemContainer::ItemContainer(double x_, double y_, double bgoffsetx_, double bgoffsety_,
                             std::int32_t kind)
    : type(kind), x(x_), y(y_), bgoffsetx(bgoffsetx_), bgoffsety(bgoffsety_) {
    // Another kind leaves a grid of 0 by 0 with no frame name, in which no cell is inside.
    const char* frame = nullptr;
    if (kind == 0) width = 4, height = 5, frame = "Largepanel";
    if (kind == 1) width = 3, height = 2, frame = "Smallpanel";
    // The hook sees the width and height already set, but contents still empty.
    if (const auto& make = RewardSceneryHooks::current().makegridbackground) make(*this, frame);
    // inside() tests against width and height, not the vectors, so contents must keep exactly
    // these dimensions.
    contents.assign(static_cast<std::size_t>(width),
                    std::vector<CardPtr>(static_cast<std::size_t>(height)));
    set_selected(nullptr);
}

bool ItemContainer::inside(std::int32_t c, std::int32_t r) const {
    return c >= 0 && c < width && r >= 0 && r < height;
}

// Null has three meanings here: outside the grid, empty, or covered by a card anchored in another
// cell.
ItemContainer::CardPtr ItemContainer::at(std::int32_t c, std::int32_t r) const {
    return inside(c, r) ? contents[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]
                        : nullptr;
}

bool ItemContainer::sizeat(std::int32_t c, std::int32_t r,
                           std::initializer_list<std::int32_t> sizes) const {
    // Compares the card's own size, not its equipment's, so the two must agree once a card is in
    // the grid. A neighbour outside the grid counts as no card.
    const auto card = at(c, r);
    if (!card) return false;
    for (std::int32_t s : sizes)
        if (card->size == s) return true;
    return false;
}

// Notices only a tall card reaching down from above; wide and big neighbours are left to slotfree2
// and getitem2.
bool ItemContainer::slotfree(std::int32_t c, std::int32_t r) const {
    return inside(c, r) && !at(c, r) && !sizeat(c, r - 1, {2});
}

// Counts cards of all four sizes but does not test the bounds: a cell outside the grid that no
// card reaches reads as free.
bool ItemContainer::slotfree2(std::int32_t c, std::int32_t r) const {
    return !at(c, r) && !sizeat(c, r - 1, {2, 4}) && !sizeat(c - 1, r - 1, {4}) &&
           !sizeat(c - 1, r, {3, 4});
}

// slotfree brings the bounds test and getitem2 the wide and big neighbours. With a wide card at
// (0, 0), slotfree passes (1, 0) but getitem2 finds the card there.
bool ItemContainer::open(std::int32_t c, std::int32_t r) const {
    return slotfree(c, r) && !getitem2(c, r);
}

// Every cell of the footprint free, wide and big neighbours counted too, so that no two
// cards ever share a cell.
bool ItemContainer::room(const Collectible& item, std::int32_t c, std::int32_t r) const {
    const auto& e = item.get_equipment();
    // The equipment's size wins, so a card whose own size is not yet set is still tested
    // correctly.
    const std::int32_t size = e ? e->size : item.size;
    if (!open(c, r)) return false;
    // The bounds come with open: in the backpack a wide card at column 3 asks for column 4 and is
    // refused. An unknown size fits nowhere.
    switch (size) {
    case 1: return true;
    case 2: return open(c, r + 1);
    case 3: return open(c + 1, r);
    case 4: return open(c + 1, r) && open(c, r + 1) && open(c + 1, r + 1);
    default: return false;
    }
}

bool ItemContainer::fitcheck(const Collectible& item, std::int32_t c, std::int32_t r) const {
    return room(item, c, r);
}

bool ItemContainer::add(const CardPtr& item, bool columnsfirst) {
    if (!item || !item->get_equipment()) return false;
    // Copied before the card is stored, because later checks work out the covered cells from the
    // card's size.
    if (const auto& e = item->get_equipment()) item->size = e->size;
    const std::int32_t outer = columnsfirst ? width : height;
    const std::int32_t inner = columnsfirst ? height : width;
    for (std::int32_t a = 0; a < outer; ++a)
        for (std::int32_t b = 0; b < inner; ++b) {
            // With a tall card at (0, 0), a single one lands at (0, 2) going down the columns, or
            // at (1, 0) going along the rows.
            const std::int32_t c = columnsfirst ? a : b, r = columnsfirst ? b : a;
            if (!room(*item, c, r)) continue;
            place(item, c, r);
            return true;
        }
    lognoroom(*item);
    return false;
}

// Needs a card with equipment. Unlike add it reports nothing: a row still at -1 afterwards means
// that no cell was found.
void ItemContainer::add2(const CardPtr& item) {
    auto& e = item->get_equipment();
    e->row = e->column = -1;
    item->size = e->size;
    // Setting the row ends both loops, so the card is stored once, in the first place along the
    // rows.
    for (std::int32_t r = 0; r < height && e->row == -1; ++r)
        for (std::int32_t c = 0; c < width && e->row == -1; ++c)
            if (room(*item, c, r)) {
                e->column = c;
                e->row = r;
                contents[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = item;
            }
    item->container = std::static_pointer_cast<ItemContainer>(shared_from_this());
    position(*item);
}

ItemContainer::CardPtr ItemContainer::create(const std::string& name, bool upgraded, bool weakened,
                                             std::int32_t rust) {
    auto e = Equipment::makeorreport(name, upgraded, weakened);
    if (!e) return nullptr;
    // The remaining uses are taken over only while this rule is on; otherwise the equipment keeps
    // the count it was made with.
    if (Rules::state().inventor_equipmentrust > 0) e->totalusesremaining = rust;
    std::string shown = name;
    if (e->upgraded) {
        // Moved in whole: GCC 12 takes a replace of the old text for an oversized copy.
        e->namemodifier = std::string(1, '+');
        // A name that already has its plus does not get a second one.
        if (!lumenkit::S::isinstring(shown, "+")) shown += "+";
    }
    auto item = std::make_shared<Collectible>(shown);
    // Read before the equipment is moved into the card, after which e is null.
    item->size = e->size;
    item->set_equipment(std::move(e));
    return item;
}

bool ItemContainer::addandcreate(const std::string& name, bool upgraded, std::int32_t rust,
                                 bool columnsfirst) {
    auto item = create(name, upgraded, false, rust);
    if (item && add(item, columnsfirst)) return true;
    // A card that found no place belongs to nobody else, so its equipment and text are released
    // here.
    if (item) item->dispose();
    return false;
}

// Takes the row before the column, while fitcheck and place take the column first. A returned card
// was made but need not hold a cell, as add may find no room.
ItemContainer::CardPtr ItemContainer::createandplace(const std::string& name, bool upgraded,
                                                     bool weakened, std::int32_t rust,
                                                     std::int32_t row, std::int32_t col) {
    auto item = create(name, upgraded, weakened, rust);
    if (!item) return nullptr;
    if (fitcheck(*item, col, row)) {
        place(item, col, row);
        return item;
    }
    kit::log::Log::trace("Saved cell (" + std::to_string(col) + ", " + std::to_string(row) +
                         ") does not hold \"" + cardname(*item) + "\": placed where it fits");
    add(item, false);
    return item;
}

// The card's size must be set first, since fixwidthheight derives its measures from it. With the
// grid at (100, 50) and cells of 120 by 80, column 2 and row 1 give (340, 130).
void ItemContainer::position(Collectible& item) const {
    const auto& e = item.get_equipment();
    item.x = x + cellwidth() * e->column;
    item.y = y + cellheight() * e->row;
    item.fixwidthheight();
}

// Tests the top-left cell only and overwrites what is there, so callers check room first. The size
// is not copied here either.
void ItemContainer::place(const CardPtr& item, std::int32_t c, std::int32_t r) {
    if (!item->get_equipment()) return;
    if (!inside(c, r)) {
        kit::log::Log::trace("Cell (" + std::to_string(c) + ", " + std::to_string(r) +
                             ") lies outside the grid: \"" + cardname(*item) + "\" not placed");
        return;
    }
    auto& e = item->get_equipment();
    e->column = c;
    e->row = r;
    contents[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = item;
    item->container = std::static_pointer_cast<ItemContainer>(shared_from_this());
    position(*item);
}

void ItemContainer::remove(const Collectible& item) {
    const auto& e = item.get_equipment();
    // Equipment keeps its last row and column after leaving the grid, so the cell is cleared only
    // if it still holds this very card; otherwise a later card there would be lost. Nothing is
    // disposed.
    if (!e || at(e->column, e->row).get() != &item) return;
    contents[static_cast<std::size_t>(e->column)][static_cast<std::size_t>(e->row)] = nullptr;
}

bool ItemContainer::removeequipment(const std::string& name) {
    // cards returns its own list of shared pointers, so clearing a cell inside the loop is
    // harmless. The modifier counts: "Sword" does not match "Sword+", and only the first match
    // goes.
    for (const auto& card : cards(false)) {
        const auto& e = card->get_equipment();
        if (!e || e->name + e->namemodifier != name) continue;
        card->dispose();
        remove(*card);
        return true;
    }
    return false;
}

// A tall card answers for both its cells, a wide or big one only for its top-left cell.
ItemContainer::CardPtr ItemContainer::getitem(std::int32_t c, std::int32_t r) const {
    if (!inside(c, r)) return nullptr;
    if (auto card = at(c, r)) return card;
    return sizeat(c, r - 1, {2}) ? at(c, r - 1) : nullptr;
}

// Finds the card covering a cell from any part of it: a big card at (1, 1) is found from (1, 2)
// above, from (2, 2) diagonally and from (2, 1) to the left.
ItemContainer::CardPtr ItemContainer::getitem2(std::int32_t c, std::int32_t r) const {
    if (auto card = at(c, r)) return card;
    if (sizeat(c, r - 1, {2, 4})) return at(c, r - 1);
    if (sizeat(c - 1, r - 1, {4})) return at(c - 1, r - 1);
    if (sizeat(c - 1, r, {3, 4})) return at(c - 1, r);
    return nullptr;
}

std::int32_t ItemContainer::cellsused() const {
    std::int32_t used = 0;
    // Asking cell by cell counts the cover directly: a tall card and a big one make six.
    for (std::int32_t r = 0; r < height; ++r)
        for (std::int32_t c = 0; c < width; ++c)
            if (getitem2(c, r)) ++used;
    return used;
}

// The outputs are untouched when it returns false. The cell found is sure to hold a single card,
// not a larger one.
bool ItemContainer::firstfreecell(std::int32_t& c, std::int32_t& r) const {
    for (std::int32_t row = 0; row < height; ++row)
        for (std::int32_t column = 0; column < width; ++column)
            if (!getitem2(column, row)) {
                c = column, r = row;
                return true;
            }
    return false;
}

std::vector<ItemContainer::CardPtr> ItemContainer::cards(bool columnsfirst) const {
    std::vector<CardPtr> out;
    const std::int32_t outer = columnsfirst ? width : height;
    const std::int32_t inner = columnsfirst ? height : width;
    // Only top-left cells hold a pointer, so a card of several cells is listed once.
    for (std::int32_t a = 0; a < outer; ++a)
        for (std::int32_t b = 0; b < inner; ++b)
            if (auto card = columnsfirst ? at(a, b) : at(b, a)) out.push_back(card);
    return out;
}

std::vector<ItemContainer::EquipmentPtr> ItemContainer::getlist(bool columnsfirst) const {
    std::vector<EquipmentPtr> out;
    for (const auto& card : cards(columnsfirst)) out.push_back(card->get_equipment());
    return out;
}

std::vector<std::int32_t> ItemContainer::getrustvalues(bool columnsfirst) const {
    std::vector<std::int32_t> out;
    // Missing equipment gives 0 instead of being skipped, so the values line up with getlist in
    // the same order.
    for (const auto& e : getlist(columnsfirst)) out.push_back(e ? e->totalusesremaining : 0);
    return out;
}

std::vector<ItemContainer::Placed> ItemContainer::getlistwithpositions() const {
    std::vector<Placed> out;
    for (std::int32_t r = 0; r < height; ++r)
        for (std::int32_t c = 0; c < width; ++c)
            if (auto card = at(c, r)) out.push_back({card->get_equipment(), r, c});
    return out;
}

// Lets go of the cards without disposing them; the selected card stays.
void ItemContainer::empty() {
    for (auto& column : contents)
        for (auto& cell : column) cell = nullptr;
}

void ItemContainer::dispose() {
    for (const auto& card : cards(false)) card->dispose();
    if (_selected) _selected->dispose();
}

const ItemContainer::CardPtr& ItemContainer::set_selected(CardPtr value) {
    // A held button selects the same card on each draw, and without this test it would dispose
    // itself. Null clears the selection.
    if (value == _selected) return _selected;
    if (_selected) _selected->dispose();
    _selected = std::move(value);
    return _selected;
}

void ItemContainer::draw(bool selectmode, bool upgrademode) {
    if (const auto& draw = RewardSceneryHooks::current().drawgrid)
        draw(*this, selectmode, upgrademode);
}

void ItemContainer::updatecontentsposition() {
    // Needed after the grid moves or the slot measures change, as cards store their position on
    // screen.
    for (const auto& card : cards(false)) position(*card);
}

std::string ItemContainer::padstring(const std::string& text, std::int32_t length) {
    // A negative length counts as 0 and gives an empty text. Lengths are in bytes: "abc" to 5
    // gains two spaces, and to 2 becomes "ab".
    const auto n = static_cast<std::size_t>(std::max(length, 0));
    if (text.size() > n) return text.substr(0, n);
    return text + std::string(n - text.size(), ' ');
}

std::vector<std::string> ItemContainer::debuglines() const {
    std::vector<std::string> lines;
    for (std::int32_t r = 0; r < height; ++r) {
        std::vector<std::string> cells;
        for (std::int32_t c = 0; c < width; ++c) {
            const auto card = at(c, r);
            // Covered cells also print "null", since only the top-left cell holds the card.
            cells.push_back(padstring(card ? card->name : "null", 12));
        }
        std::string line = "[";
        line += lumenkit::S::join(cells, ", ");
        line += "]";
        lines.push_back(std::move(line));
    }
    return lines;
}

void ItemContainer::debugdraw(double tx, double ty) const {
    const auto lines = debuglines();
    for (std::size_t r = 0; r < lines.size(); ++r)
        lumenkit::Text::display(tx, ty + 30.0 * static_cast<double>(r), lines[r]);
}

} // namespace elements
