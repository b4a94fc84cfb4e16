#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace elements {
class Equipment;
}
namespace utils {
class Point;
}

namespace displayobjects {

// The structure of a tall card's face (a big card, or any card a shelf draws as tall as a
// big one), the same on every such card: the picture of what it is under the title plate,
// the slots on one row under it with each slot's limit right under the slot, and the rules
// set in the band between that row and the card's foot. A small card keeps
// the places its size gives, where its dice are put.
class CardFace {
public:
    using Slots = std::vector<std::shared_ptr<utils::Point>>;

    // Whether the card is drawn as tall as a big card or taller.
    static bool tall(const elements::Equipment& e);
    // The slots' places as drawn, from the card's corner: on a card drawn taller than its
    // own size's face, its one row moved down to where a tall card's row stands.
    static Slots drawnslots(const elements::Equipment& e);
    // The y of the first of L rules lines a step apart on a tall face, from the card's top:
    // the block a little above the middle of the band under the slots' row and their limits.
    static double rulestop(const elements::Equipment& e, std::size_t lines, double step);
    // The top of that band, from the card's top.
    static double bandtop(const elements::Equipment& e);
    // How much lower than its size's place a small face sets its rules: clear of the limits
    // under its slots, in the room over its foot.
    static double smallclearance(const elements::Equipment& e);
    // The rules' line step on a tall face, in logical units.
    static constexpr double STEP = 72;
};

} // namespace displayobjects
