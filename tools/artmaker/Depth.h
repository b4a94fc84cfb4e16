#pragma once

#include <cairo.h>

#include <cstdint>

#include "Paint.h"

namespace art {

// What gives a backdrop its depth beside its motif: the light and the air between its layers,
// a ground that catches the light, the dark pieces nearest the eye that frame the scene, a
// fine grain and the vignette. Sizes are shares of the picture, so both sets match.
class Depth {
public:
    // Where an area's light stands (shares of the width and height) and how far it reaches
    // (a share of the height).
    struct Lamp {
        double x, y, reach;
    };
    // The ground's texture: short strokes, floorboards running to the middle, flagstones,
    // or snow with glints.
    enum class Floor { STROKES, BOARDS, FLAGS, SNOW };
    // The pieces nearest the eye, in the picture's top corners and clear of its middle.
    enum class Edge { NONE, FOLIAGE, ROCKS, ICICLES };

    // The sky in three stops and the glow of the light in it.
    static void sky(cairo_t* cr, Rgb top, Rgb low, Rgb light, Lamp lamp, int w, int h);
    // Lays a rim of colour inside the shape of path along the side that moving it by (dx, dy)
    // uncovers: a light's edge on a ridge or a stone.
    static void rim(cairo_t* cr, const cairo_path_t* path, Rgb colour, double dx, double dy,
                    double alpha);
    // A soft round light of colour fading out from its middle.
    static void glow(cairo_t* cr, Rgb colour, double x, double y, double r, double alpha);
    // The farthest range: a silhouette without outline in a tone near the sky's, rough by amp
    // from y, and the haze that lies along its foot.
    static void distance(cairo_t* cr, Rgb tone, Rgb air, double y, double amp, bool sharp, int w,
                         int h, std::uint32_t seed);
    // The air between the motif and the ground: a band of colour along y, strongest there.
    static void haze(cairo_t* cr, Rgb air, double y, double depth, double alpha, int w);
    // Where every area's ground begins, a share of the height: the fighters stand on it. A
    // map's starts lower, under its nodes' bottom row, which floats over the scene.
    static constexpr double GROUNDTOP = 0.78, MAPGROUNDTOP = 0.85;
    // The ground from its top share down: lit along its edge, darker toward the eye, textured.
    static void ground(cairo_t* cr, Rgb near, Rgb light, Lamp lamp, Floor floor, int w, int h,
                       double topshare = GROUNDTOP);
    // The near pieces in the top corners, dark and flat with a rim of the light on their inner
    // edge; a reach under 1 draws them that much smaller into their corners.
    static void edges(cairo_t* cr, Edge edge, Rgb near, Rgb light, int w, int h, std::uint32_t seed,
                      double reach = 1);
    // Shafts of the light falling from the lamp across the scene.
    static void rays(cairo_t* cr, Rgb light, Lamp lamp, double alpha, int w, int h);
    // The top of the picture shaded toward ink by strength, fading out depth down.
    static void shadeTop(cairo_t* cr, double strength, double depth, int w);
    // A fine grain of light and dark specks over everything.
    static void grain(cairo_t* cr, int w, int h, std::uint32_t seed);
    // The corners darkened toward ink by strength, the middle untouched.
    static void vignette(cairo_t* cr, double strength, int w, int h);
};

} // namespace art
