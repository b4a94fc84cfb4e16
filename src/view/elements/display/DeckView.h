#pragma once

namespace elements {

// The faint backings under the hand's cards, one per card of the hand size, built when
// first shown and slid by the deck's offsets.
class DeckView {
public:
    static void showcardslots();
    static void disposecardslots();
};

} // namespace elements
