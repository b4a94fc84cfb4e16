#pragma once

#include <string>

namespace elements {
class Equipment;
}

namespace displayobjects {

// The picture an equipment card's face shows of what the card is, read from the card's own
// data so that a mod's card gets one by the same rule: the last word of its English name
// (a variant's "_" or "@" mark left off) that names a thing with a picture (an axe, a
// potion, a skull), else what its sound says
// (the sfx column: "arrow" a bow, "bubble" a potion), else the first symbol of its
// description ("[shield]"), else its category (a weapon a sword, magic a book). A card the
// rule finds nothing for, and the characters' own cards, show none ("").
class CardEmblem {
public:
    // The picture's name under data/graphics, "ui/emblems/NAME", or "".
    static std::string of(const elements::Equipment& card);
    // The thing alone (the NAME of the picture), or "".
    static std::string thing(const elements::Equipment& card);
};

} // namespace displayobjects
