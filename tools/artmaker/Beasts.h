#pragma once

#include <cairo.h>

#include <string>

#include "Paint.h"

namespace art {

// The animals among the monsters (the frog, the wolves, the rat, the cat, the dust bunny,
// the bear and the wingless drake), each its own silhouette so that no two read as one creature
// recoloured. Drawn in the 100 x 100 monster box facing left, ground at y 96.
class Beasts {
public:
    static void draw(cairo_t* cr, const std::string& n, Rgb c);
};

} // namespace art
