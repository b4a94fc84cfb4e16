#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace art {

struct Rgb {
    double r, g, b;
};

// The shared brushes of every painter: the palette, the ink outline and the cel shading that
// STYLE.md describes.
class Paint {
public:
    static Rgb hex(std::uint32_t v);
    // The UI colour named by the first palette word in the name's last part (then anywhere).
    static Rgb colourOf(const std::string& name);
    static Rgb mix(Rgb a, Rgb b, double t);
    static Rgb ink();
    static std::uint32_t hashOf(const std::string& s);
    static bool has(const std::string& name, const char* word);
    // The seeded scatter every painter draws its irregular things from, the same on every
    // run: the next step of seed, and that step as a share in [0, 1).
    static std::uint32_t next(std::uint32_t& seed);
    static double unit(std::uint32_t& seed);
    // What layer draws, drawn, or (not shown) thrown away, its steps of the scatter taken all
    // the same, so that what is drawn after it stands where it would.
    template <typename Layer>
    static void layer(cairo_t* cr, bool shown, Layer&& draw) {
        if (!shown) cairo_push_group(cr);
        draw();
        if (!shown) cairo_pattern_destroy(cairo_pop_group(cr));
    }
    // One of n choices from the step's high bits (the low bits of the step repeat quickly).
    static int pick(std::uint32_t& seed, int n);
    // The values in an order drawn from the scatter, so that each of n things draws its own.
    template <typename T, std::size_t N>
    static void shuffle(T (&v)[N], std::uint32_t& seed) {
        for (std::size_t i = N - 1; i > 0; --i)
            std::swap(v[i], v[pick(seed, static_cast<int>(i + 1))]);
    }

    static void set(cairo_t* cr, Rgb c, double a = 1.0);
    static void rounded(cairo_t* cr, double x, double y, double w, double h, double r);
    static void star(cairo_t* cr, double cx, double cy, double r, int points, double inner = 0.45);
    static void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
    // A trapezoid standing on its axis at x: half top wide at top, half foot wide at foot.
    static void trapezoid(cairo_t* cr, double x, double top, double halftop, double foot,
                          double halffoot);
    // The heart's path, s pixels across, centred at (cx, cy).
    static void heart(cairo_t* cr, double cx, double cy, double s);
    // Fills the current path in two tones (the base, and a shadow over its lower part), lays
    // the highlight inside its top-left and strokes it with the ink at line width.
    static void shade(cairo_t* cr, Rgb base, double line);
    // The same without the outline, for shapes inside an outlined one.
    static void shadeflat(cairo_t* cr, Rgb base, bool shine = true);
    // The face on the current path with shadeflat's shadow faded in down it, no edge: a box
    // that a nine-slice grid stretches, where a cut edge becomes a seam across it.
    static void shadesoft(cairo_t* cr, Rgb base);
    // The shadow's tone for a face's base colour.
    static Rgb shadowof(Rgb base);
    // Strokes the current path as a line of the colour inside a line of the ink: the way a
    // thin part (a string, a blade's edge) keeps its outline.
    static void inked(cairo_t* cr, Rgb c, double width);
    // The current path stroked as an outlined tube: the ink under, the colour over it.
    static void tube(cairo_t* cr, Rgb c, double width);
    // The colour toward the ink or toward white by the share t.
    static Rgb darker(Rgb c, double t = 0.3);
    static Rgb lighter(Rgb c, double t = 0.4);
    // Fills the current path (any number of overlapping parts) outlined once around its
    // outside: the ink first, wide, then the shaded fill over it, so the parts read as one mass.
    static void mass(cairo_t* cr, Rgb base, double line);
    // Shading for round shapes (heads, bellies): the shadow a crescent along the lower right.
    static void shaderound(cairo_t* cr, Rgb base, double line);
    // Makes the source a gradient from y0 down to y1 through the stops (share of the way,
    // colour).
    static void setvertical(cairo_t* cr, double y0, double y1,
                            std::initializer_list<std::pair<double, Rgb>> stops);
};

} // namespace art
