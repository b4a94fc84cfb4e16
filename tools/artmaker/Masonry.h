#pragma once

#include <cairo.h>

#include <cstdint>

#include "Paint.h"

namespace art {

// A wall of hand-laid stone: bricks of uneven length and height, each its own tone, worn at
// the corners, set in mortar that lies in their shadow; and what hangs on such a wall in a
// fight (a walled-up arch, banners, the torches' iron brackets), clear of the top band and the
// corners where the screens write.
class Masonry {
public:
    // A wall's tones: its bricks between mid and far, lit and dark edges from the light.
    struct Tones {
        Rgb mid, far, light;
    };
    // The wall from the top down to bottom (a share of the height).
    static void wall(cairo_t* cr, const Tones& t, double bottom, int w, int h, std::uint32_t seed);
    // The walled-up arch in the middle of the wall, behind where the fight's middle card sits
    // and wide enough that the win banner's lines under it stand on its dark inside.
    static void arch(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed);
    // Two banners low on the sides, below the win banner's gold and stars and their counts
    // and above the bars, their feet clear above the hero's portrait frame in the corner.
    static void banners(cairo_t* cr, const Tones& t, int w, int h);
    // A torch's iron plate on the wall, size high from y.
    static void bracket(cairo_t* cr, double x, double y, double size);
};

} // namespace art
