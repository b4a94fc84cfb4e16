#pragma once

#include <cairo.h>

#include <cstdint>

#include "Paint.h"

namespace art {

// What grows or lies on a cave's floor: clusters of glowing crystals and blocks of ice, each
// drawn on its own from the scatter, no two alike in size, tone, shape or wear.
class Minerals {
public:
    // An area's tones: the far and middle rock or ice and the light in it.
    struct Tones {
        Rgb far, mid, light;
    };
    // Clusters of crystals along the ground's back edge, each shard its own length, width,
    // lean and hue, some with a broken tip.
    static void crystals(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed);
    // Blocks of ice on the ground's back edge: slanted, peaked or chipped, now and then one
    // fallen against another, each its own tone with its own cuts and cracks.
    static void ice(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed);
};

} // namespace art
