#include "displayobjects/cards/CardFace.h"

#include <algorithm>

#include "elements/equipment/Equipment.h"
#include "utils/Point.h"

namespace displayobjects {

namespace {

// A big card's own height; a small card's.
constexpr double TALL = 900, SMALL = 612;
// A slot's frame, from its place, and how far below it a limit's line ends; the line a
// doubles, needs or total caption sits on, lower, ends this far under the frame's top.
constexpr double FRAME = 140, LIMITFOOT = 84, CAPTIONFOOT = 320;
// What the rules keep clear of the row above and of the card's foot with its frame.
constexpr double BANDGAP = 18, FOOT = 84;

double ownheight(const elements::Equipment& e) { return e.size % 2 == 0 ? TALL : SMALL; }

// Whether a caption stands on the line under the row rather than under each slot.
bool captioned(const elements::Equipment& e) {
    return e.needstotal > 0 || e.conditionalslots || e.needsdoubles;
}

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

double CardFace::bandtop(const elements::Equipment& e) {
    const Slots slots = drawnslots(e);
    if (slots.empty()) return 0;
    double lowest = slots.front()->y;
    for (const auto& p : slots) lowest = std::max(lowest, p->y);
    const double row = captioned(e) ? CAPTIONFOOT : FRAME + LIMITFOOT;
    return lowest + row + BANDGAP;
}

double CardFace::rulestop(const elements::Equipment& e, std::size_t lines, double step) {
    const double top = bandtop(e), foot = e.height - FOOT;
    const double block = step * static_cast<double>(lines);
    return std::max(top, top + 0.5 * (foot - top - block));
}

} // namespace displayobjects
