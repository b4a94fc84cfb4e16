#pragma once

#include <cairo.h>

#include <string>

#include "Paint.h"

namespace art {

// The winged and the floating among the monsters that need more than the flyer's egg with
// wings: the shouting bird, the moth, the gargoyle, the banshee, the queen bee, the clockwork owl
// and the storm harpy. Drawn in the 100 x 100
// monster box facing left, ground at y 96.
class Fliers {
public:
    // Draws the monster when its name is one of these; false leaves the box untouched.
    static bool draw(cairo_t* cr, const std::string& n, Rgb c);
};

} // namespace art
