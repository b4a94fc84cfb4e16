#include "elements/display/BoardGaps.h"

#include <algorithm>
#include <limits>

#include "displayobjects/widgets/BackingPlate.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"

namespace elements {

namespace {

// The board's cards: dealt to a cell this turn.
bool onboard(const Equipment& c) { return c.ready && c.column >= 0 && c.finalpos; }

double blocktop(const Fighter& f) {
    double top = std::numeric_limits<double>::max();
    for (const auto& c : f.equipment)
        if (c && onboard(*c)) top = std::min(top, c->finalpos->y);
    return top;
}

// Another card of the board stands over part of this card's width.
bool covered(const Fighter& f, const Equipment& card) {
    for (const auto& c : f.equipment) {
        if (!c || c.get() == &card || !onboard(*c) || c->finalpos->y >= card.finalpos->y) continue;
        const double left = c->finalpos->x, right = left + c->width;
        if (left < card.finalpos->x + card.width && right > card.finalpos->x) return true;
    }
    return false;
}

std::string plateid(const std::string& id, std::size_t n) {
    return id + "boardgap" + std::to_string(n);
}

// The darkest of the panels, darker than any card face beside it.
constexpr const char* SUNKPLATE = "ui/panels/small_black";

// As many as a board has columns.
constexpr std::size_t MOSTGAPS = 4;

} // namespace

void BoardGaps::show(const Fighter& f, const std::string& id) {
    // The spellbook's and the deck's cards stand by rules of their own.
    if (f.layout != EquipmentLayout::EQUIPMENT) return remove(id);
    const double top = blocktop(f);
    std::size_t n = 0;
    for (const auto& c : f.equipment) {
        // A card that fills its column in the grid leaves no free place, however tall it is.
        if (n >= MOSTGAPS || !c || !onboard(*c) || c->size == 2 || c->size == 4) continue;
        // A card's room over it: the block's top stands a card's height and more above it.
        const double over = c->finalpos->y - top;
        if (over < c->height || covered(f, *c)) continue;
        auto& plate = Art::getplate(plateid(id, n++));
        plate.setimage(SUNKPLATE);
        plate.show(c->x, c->y - over, c->width, c->height);
    }
    for (; n < MOSTGAPS; ++n) Art::getplate(plateid(id, n)).remove();
}

void BoardGaps::remove(const std::string& id) {
    for (std::size_t n = 0; n < MOSTGAPS; ++n) Art::getplate(plateid(id, n)).remove();
}

} // namespace elements
