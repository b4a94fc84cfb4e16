#include "Host.h"

#include <cmath>
#include <cstdint>

#include "Paint.h"

namespace art {

namespace {

using P = Paint;

constexpr std::uint32_t GLOVE = 0xF4F1EA, CUFF = 0x8E4FC8, GOLD = 0xF2C230, SEQUIN = 0xF07AB8;

// One glove over the rail at y: the back of the hand above it, four fingers curled over its
// front edge and the thumb along its side; mirrored for a right hand.
void glove(cairo_t* cr, double cx, double y, double size, bool right) {
    const double line = std::max(3.0, size * 0.026), side = right ? -1 : 1;
    // The piece of the lamp rig the hand grips.
    P::rounded(cr, cx - size * 0.75, y - size * 0.05, size * 1.5, size * 0.12, size * 0.05);
    P::shade(cr, P::hex(0x44505E), line);
    // The cuff and forearm reach up off the picture.
    cairo_move_to(cr, cx - size * 0.34 * side, y - size * 0.2);
    cairo_line_to(cr, cx - size * 0.5 * side, -line);
    cairo_line_to(cr, cx + size * 0.28 * side, -line);
    cairo_line_to(cr, cx + size * 0.34 * side, y - size * 0.2);
    cairo_close_path(cr);
    P::shade(cr, P::hex(CUFF), line);
    P::rounded(cr, cx - size * 0.42, y - size * 0.34, size * 0.84, size * 0.3, size * 0.08);
    P::shade(cr, P::hex(GOLD), line);
    // The back of the hand.
    P::ellipse(cr, cx, y - size * 0.02, size * 0.46, size * 0.2);
    P::shade(cr, P::hex(GLOVE), line);
    // Fingers over the rail's edge, each a rounded tip below it.
    for (int f = 0; f < 4; ++f) {
        const double fx = cx + (f - 1.5) * size * 0.21;
        P::rounded(cr, fx - size * 0.09, y - size * 0.04, size * 0.18, size * 0.3, size * 0.09);
        P::shade(cr, P::hex(GLOVE), line);
    }
    // The thumb along the side nearest her.
    P::ellipse(cr, cx + size * 0.5 * side, y + size * 0.02, size * 0.1, size * 0.16);
    P::shade(cr, P::hex(GLOVE), line);
    // Three stitched lines on the back, as stage gloves have.
    cairo_set_line_width(cr, line * 0.6);
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, cx + k * size * 0.12, y - size * 0.15);
        cairo_line_to(cr, cx + k * size * 0.1, y - size * 0.05);
    }
    P::set(cr, P::mix(P::hex(GLOVE), P::ink(), 0.35));
    cairo_stroke(cr);
}

// The gown's half width at a height t (0 at its top, 1 at its foot), as a share of the
// picture's width: a flared skirt.
double flare(double t) { return 0.22 + 0.26 * std::pow(t, 0.8); }

} // namespace

void Host::hands(cairo_t* cr, const std::string&, int w, int h) {
    const double rail = h * 0.62, size = std::min(h * 0.9, w * 0.16);
    glove(cr, w * 0.9, rail, size, true);
}

void Host::gown(cairo_t* cr, const std::string&, int w, int h) {
    std::uint32_t seed = P::hashOf("gown");
    const auto unit = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    // Folds: long soft strokes fanning out with the skirt.
    cairo_set_line_width(cr, std::max(4.0, w * 0.006));
    for (int i = -5; i <= 5; ++i) {
        const double top = w * (0.5 + i * flare(0.05) / 5.5),
                     foot = w * (0.5 + i * flare(0.95) / 5.5);
        cairo_move_to(cr, top, h * 0.05);
        cairo_curve_to(cr, top, h * 0.4, foot, h * 0.6, foot, h * 0.92);
        P::set(cr, P::hex(CUFF), 0.22);
        cairo_stroke(cr);
    }
    // Sequins: small stars scattered inside the silhouette, brighter toward its middle.
    for (int i = 0; i < 140; ++i) {
        const double t = 0.08 + 0.8 * unit(), half = flare(t) * 0.9;
        const double u = unit() * 2 - 1, x = w * (0.5 + u * half), y = h * t;
        const double r = w * (0.004 + 0.004 * unit());
        // Clear of the enemy's name and health, which stand over the gown's top at the
        // hero's view.
        if (t < 0.45 && x > w * 0.6 && x < w * 0.8) continue;
        P::star(cr, x, y, r, 4, 0.35);
        P::set(cr, P::hex(i % 3 ? SEQUIN : GOLD), 0.85 - 0.5 * std::abs(u));
        cairo_fill(cr);
    }
}

} // namespace art
