#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The monsters that were made rather than born: the folded paper knight and the gardener,
// a hedge clipped into a figure that carries its own shears. Drawn in the 100 x 100 monster
// box facing left, ground at y 96.
class Crafted {
public:
    // Draws the monster when its name is one of these; false leaves the box untouched.
    static bool draw(cairo_t* cr, const std::string& n);
};

} // namespace art
