#include "displayobjects/cards/CardFace.h"

#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "utils/Point.h"

namespace displayobjects {

namespace {

// A big card's own height; a small card's.
constexpr double TALL = 900, SMALL = 612;

double ownheight(const elements::Equipment& e) { return e.size % 2 == 0 ? TALL : SMALL; }

// The row a tall card's size gives its slots, as arrangeslots lays them.
double tallrow(const elements::Equipment& e) {
    const bool total = e.needstotal > 0 || e.conditionalslots;
    return (e.height - 240) * 0.5 - (total || e.needsdoubles ? 5 : 0) - 27;
}

} // namespace

bool CardFace::tall(const elements::Equipment& e) { return e.height >= TALL; }

CardFace::Slots CardFace::drawnslots(const elements::Equipment& e) {
    const auto& places = e.slotpositions;
    const bool onerow =
        !places.empty() && std::all_of(places.begin(), places.end(), [&](const auto& p) {
            return p && p->y == places.front()->y;
        });
    if (!onerow || e.height <= ownheight(e)) return places;
    const double drop = tallrow(e) - places.front()->y;
    Slots drawn;
    for (const auto& p : places) drawn.push_back(utils::Point::make(p->x, p->y + drop));
    return drawn;
}

} // namespace displayobjects
