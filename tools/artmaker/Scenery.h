#pragma once

#include <cairo.h>

#include <string>

#include "Paint.h"

namespace art {

// The areas' backgrounds: each area its own palette and shapes, painted back to front in the
// layers a parallax would move (sky, far, middle, near ground). The name picks the area and
// the place (combat, equipment, map, shop).
class Scenery {
public:
    static void background(cairo_t* cr, const std::string& n, int w, int h);
    // A layer that hangs over an area's scenery (its top band, the finale's set pieces): a
    // beam in the area's near tone casting a soft shadow, with pennants of its light and
    // middle tones along it.
    static void band(cairo_t* cr, const std::string& n, int w, int h);
    // The area's valance bulbs between the shares from and to of the width, without the
    // valance: what a picture over a banner-clear stage lays back where no banner hangs.
    static void bulbrow(cairo_t* cr, const std::string& n, int w, int h, double from, double to);

    // What the map lays over an area's scenery, in the area's own tones: the shadow under a
    // node and the light round the hovered one.
    struct MapTones {
        Rgb under, lit;
    };
    static MapTones maptones(const std::string& n);
};

} // namespace art
