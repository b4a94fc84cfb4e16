#pragma once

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
// the slots on one row under it with each slot's limit right under the slot, the rules in
// the lower part where the card's size places them. A card drawn as its own size keeps the
// slots' places, where its dice are put.
class CardFace {
public:
    using Slots = std::vector<std::shared_ptr<utils::Point>>;

    // Whether the card is drawn as tall as a big card or taller.
    static bool tall(const elements::Equipment& e);
    // The slots' places as drawn, from the card's corner: on a card drawn taller than its
    // own size's face, its one row moved down to where a tall card's row stands.
    static Slots drawnslots(const elements::Equipment& e);
};

} // namespace displayobjects
