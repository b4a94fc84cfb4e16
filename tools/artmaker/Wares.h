#pragma once

#include <cairo.h>

#include <cstdint>

#include "Paint.h"

namespace art {

// The trading post's goods about its tent: a shelf of jars, rolled rugs and pots on each side,
// two lanterns hanging from the ridge, the post's sign of two swapped arrows between them and
// crates stacked in the corner. Laid out around the screen's middle, where the offer's cards
// stand, so that the dressing shows beside and above them.
class Wares {
public:
    // The tent's tones: its canvas (far), the shelves' wood (mid) and the lanterns' light.
    struct Tones {
        Rgb far, mid, light;
    };
    static void dress(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed);
};

} // namespace art
