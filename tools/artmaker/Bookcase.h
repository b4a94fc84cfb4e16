#pragma once

#include <cairo.h>

#include <cstdint>

#include "Paint.h"

namespace art {

// The library's wall of shelves: books of many sizes and bindings, now upright, now leaning,
// now lying in a pile, with a candle or a globe in a gap; framed by fluted pillars.
class Bookcase {
public:
    // The room's tones: the pillars' far tone, the shelves' middle tone and the candles' light.
    struct Tones {
        Rgb far, mid, light;
    };
    static void shelves(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed);
};

} // namespace art
