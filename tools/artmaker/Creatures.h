#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The deeper dungeon's monsters (slimes, mushrooms, skeletons, serpents, spiders, golems,
// floating eyes, wisps, steeds, scarecrows and dragons), and the eyes and teeth every monster
// shares. Drawn in the 100 x 100 monster box, ground at y 96.
class Creatures {
public:
    // Draws the monster when its name is one of these kinds; false leaves the box untouched.
    static bool draw(cairo_t* cr, const std::string& n);
    static void eyes(cairo_t* cr, double cx, double cy, double r, int count, bool angry);
    static void teeth(cairo_t* cr, double cx, double cy, double wide);
    // A gold crown for the bosses of a kind.
    static void crown(cairo_t* cr, double cx, double cy, double r);
};

} // namespace art
