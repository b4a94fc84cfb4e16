#pragma once

#include <string>

namespace elements {

class Fighter;

// The places of a two-row board that hold no card: a card standing alone on the board's foot
// line leaves a card's room over it, up to the block's top. Each such place shows a dark sunk
// plate of a card's shape, riveted as the board's other plates, solid so that no wall shows
// through it: a free place on the board, not a card gone missing. The plates follow their
// cards as the cards are dealt and taken away.
class BoardGaps {
public:
    static void show(const Fighter& f, const std::string& id);
    static void remove(const std::string& id);
};

} // namespace elements
