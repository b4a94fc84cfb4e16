#pragma once

#include <cairo.h>

#include <cstdint>

#include "Paint.h"

namespace art {

// The castle seen from its yard: a curtain wall with its merlons and, before it, towers that
// were each built in their own time, no two alike in width, height, stone, roof or windows.
// Their tops keep below the screens' top band.
class Castle {
public:
    // The castle's tones: the far and middle stone, the light in its windows and on its
    // edges.
    struct Tones {
        Rgb far, mid, light;
    };
    static void towers(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed);
};

} // namespace art
