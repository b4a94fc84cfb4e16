#pragma once

#include <cairo.h>

#include <cstdint>

#include "Paint.h"

namespace art {

// The growing things of the outdoor areas, each drawn on its own from the scatter: no two
// trees or plants the same in size, hue or shape.
class Flora {
public:
    // An area's greens: the far and middle leaf tones, the light on them and the mist
    // between the rows.
    struct Tones {
        Rgb far, mid, light, mist;
    };
    // Two rows of trees, round-crowned and pointed, the farther row in the mist.
    static void woods(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed);
    // A row of pines along y (a share of the height), each its own height, width and hue.
    static void pines(cairo_t* cr, const Tones& t, double y, int w, int h, std::uint32_t seed);
    // Clumps of leaves growing from the ground's back edge, and vines hanging from the top.
    // Without vines, none hangs from the top; the plants stand where they would with them.
    // The vines hang their length times reach.
    static void undergrowth(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed,
                            bool vines = true, double reach = 1.0);
};

} // namespace art
