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
// Where in the band's room the rules' block stands, from its top.
constexpr double RISE = 0.4;
// A small face's rules under its slots' limits: this much lower, of the room over its foot.
constexpr double LIMITCLEAR = 21;

double ownheight(const elements::Equipment& e) { return e.size % 2 == 0 ? TALL : SMALL; }

// Whether a caption stands on the line under the row rather than under each slot.
bool captioned(const elements::Equipment& e) {
    return e.needstotal > 0 || e.conditionalslots || e.needsdoubles;
}

// Whether a slot shows its limit under it ("MAX 3", "EVEN").
bool limited(const elements::Equipment& e) {
    using K = elements::DiceSlotType;
    return std::any_of(e.slots.begin(), e.slots.end(), [](K k) {
        const int i = static_cast<int>(k);
        return (i >= static_cast<int>(K::MAX1) && i <= static_cast<int>(K::ODD)) ||
               (i >= static_cast<int>(K::RANGE23) && i <= static_cast<int>(K::RANGE45));
    });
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
    const double row = captioned(e) ? CAPTIONFOOT : FRAME + (limited(e) ? LIMITFOOT : 0);
    return lowest + row + BANDGAP;
}

double CardFace::smallclearance(const elements::Equipment& e) {
    return limited(e) ? LIMITCLEAR : 0;
}

double CardFace::rulestop(const elements::Equipment& e, std::size_t lines, double step) {
    const double top = bandtop(e), foot = e.height - FOOT;
    const double block = step * static_cast<double>(lines);
    // A little above the band's middle: nearer the row the rules are about.
    return std::max(top, top + RISE * (foot - top - block));
}

} // namespace displayobjects
