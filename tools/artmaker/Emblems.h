#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The pictures on equipment cards, one for each kind of thing a card is: weapons (sword, axe,
// dagger, bow, hammer, spear, fist, fang, cannon, laser, bomb), defences (shield, armour, wing),
// magic (book, star, flame, snowflake, bolt, poison, skull, horn, cloud, web, leaf), goods
// (potion, coin, heart, gear, dice, pie, wind) and the challenge cards' clock. The last part of
// the name picks the thing; each is outlined and cel-shaded, filling a square picture with a
// little room round it.
class Emblems {
public:
    static void draw(cairo_t* cr, const std::string& n, int w, int h);
    // The plate a card's title stands on, to be nine-sliced along its length.
    static void plate(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
