#pragma once

#include <cairo.h>

#include <string>

#include "Paint.h"

namespace art {

// The robed spell casters: one cone of a robe under a pointed hat, each with what it casts
// with in hand (a star wand, a ring of keys, an upside-down star chart, sparks, a staff, a
// soup pot, a bubbling rod) and the bosses crowned or bearded to the floor. Drawn in the
// 100 x 100 monster box, ground at y 96.
class Casters {
public:
    static void draw(cairo_t* cr, const std::string& n, Rgb c);
};

} // namespace art
