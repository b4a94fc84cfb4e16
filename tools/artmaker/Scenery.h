#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The areas' backgrounds: each area its own palette and shapes, painted back to front in the
// layers a parallax would move (sky, far, middle, near ground). The name picks the area and
// the place (combat, equipment, map, shop).
class Scenery {
public:
    static void background(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
