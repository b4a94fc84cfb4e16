#include "Host.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "Creatures.h"
#include "Paint.h"

namespace art {

namespace {

using P = Paint;

constexpr std::uint32_t GLOVE = 0xF4F1EA, CUFF = 0x8E4FC8, GOLD = 0xF2C230, SEQUIN = 0xF07AB8;
// The host's hat tips this far (radians) toward the stage; tipped, its crown's high corner
// stands HATTOP units above her face's box, and a margin more, for the stroke and her breath.
constexpr double HATTILT = -0.17, HATTOP = -14;
// A glove's rail stands this share of its size in from the side its arm reaches from, its
// fingertips a quarter of its size further in.
constexpr double GRIPIN = 0.57;
// The rig hands over the host's words: their middle's height, as a share of the picture's,
// clear above her words' box, and their size as a share of the one glove they were.
constexpr double RIGHANDY = 0.34, RIGHANDSIZE = 0.52;
// The truss's lower chord, as a share of its picture's height, which the lamps hang from.
constexpr double RIGLOW = 0.36;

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

constexpr double HEM = 0.64; // the hem's height, as a share of the picture's

// The gown's half width at a height t (a share of the picture's), as a share of the
// picture's width: a skirt flaring from her waist, as wide there as her figure above it.
double flare(double t) { return 0.1 + 0.36 * std::pow(std::min(t, HEM) / HEM, 0.55); }

// The skirt's outline: down its left side, along a scalloped hem and up its right side.
void skirt(cairo_t* cr, int w, int h, double line) {
    const double left = w * (0.5 - flare(HEM)), right = w * (0.5 + flare(HEM));
    cairo_move_to(cr, w * (0.5 + flare(0)), -line);
    cairo_line_to(cr, w * (0.5 - flare(0)), -line);
    cairo_curve_to(cr, w * (0.5 - flare(0.3)), h * 0.3, w * (0.5 - flare(0.6)), h * 0.6, left,
                   h * HEM);
    const int scallops = 14;
    const double step = (right - left) / scallops;
    for (int i = 0; i < scallops; ++i) {
        const double x = left + i * step;
        cairo_curve_to(cr, x + step * 0.2, h * (HEM + 0.14), x + step * 0.8, h * (HEM + 0.14),
                       x + step, h * HEM);
    }
    cairo_curve_to(cr, w * (0.5 + flare(0.6)), h * 0.6, w * (0.5 + flare(0.3)), h * 0.3,
                   w * (0.5 + flare(0)), -line);
    cairo_close_path(cr);
}

// A glove of a size whose middle stands at y down the picture, its cuff toward the left or
// right side: the glove paints its cuff toward its picture's top, so turned a quarter that top
// is the side and her arm reaches in from beside the view, the rail it grips near that side so
// that the whole hand shows and only her sleeve is cut by the edge.
void grip(cairo_t* cr, int w, int h, double y, double size, bool right) {
    cairo_save(cr);
    if (right) {
        cairo_translate(cr, w, 0);
        cairo_rotate(cr, M_PI / 2);
    } else {
        cairo_translate(cr, 0, h);
        cairo_rotate(cr, -M_PI / 2);
    }
    glove(cr, right ? y : h - y, size * GRIPIN, size, right);
    cairo_restore(cr);
}

} // namespace

// Both her gloves, mirrored at one height, grip the rig beside her skirt's ends: her arms
// reach in from both sides, as at the hero's turn.
void Host::hands(cairo_t* cr, const std::string&, int w, int h) {
    const double size = std::min(h * 0.5, w * 0.16) * RIGHANDSIZE;
    for (const bool right : {false, true}) grip(cr, w, h, h * RIGHANDY, size, right);
}

void Host::gown(cairo_t* cr, const std::string&, int w, int h) {
    const double line = std::max(4.0, w * 0.003);
    // The skirt itself, lit in its middle and shadowed toward its sides, so that it reads as
    // cloth hanging round her and not as a flat band.
    skirt(cr, w, h, line);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(0, 0, w, 0);
    const Rgb dark = P::mix(P::hex(CUFF), P::ink(), 0.45), lit = P::hex(CUFF);
    for (const auto& [at, c] : {std::pair{0.0, dark}, std::pair{0.5, lit}, std::pair{1.0, dark}})
        cairo_pattern_add_color_stop_rgb(cloth, at, c.r, c.g, c.b);
    cairo_set_source(cr, cloth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cloth);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line * 2);
    cairo_stroke(cr);
    // Folds: long soft strokes fanning out with the skirt, shadow beside light, inside its
    // outline: the outer ones start wider than her waist and showed as ghost stripes there.
    cairo_save(cr);
    skirt(cr, w, h, line);
    cairo_clip(cr);
    for (int i = -5; i <= 5; ++i) {
        const double top = w * (0.5 + i * flare(0.05) / 5.5),
                     foot = w * (0.5 + i * flare(HEM) / 5.5);
        for (const auto& [dx, c, a] :
             {std::tuple{0.0, P::ink(), 0.3}, std::tuple{w * 0.008, P::hex(0xFFFFFF), 0.12}}) {
            cairo_move_to(cr, top + dx, 0);
            cairo_curve_to(cr, top + dx, h * 0.35, foot + dx, h * 0.5, foot + dx, h * HEM);
            cairo_set_line_width(cr, w * 0.006);
            P::set(cr, c, a);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // The gold trim along the hem, a row of beads over it.
    const double left = w * (0.5 - flare(HEM)), right = w * (0.5 + flare(HEM));
    cairo_move_to(cr, left + line, h * (HEM - 0.02));
    cairo_line_to(cr, right - line, h * (HEM - 0.02));
    cairo_set_line_width(cr, h * 0.05);
    P::set(cr, P::hex(GOLD));
    cairo_stroke(cr);
    for (double x = left + w * 0.02; x < right - w * 0.01; x += w * 0.025) {
        P::ellipse(cr, x, h * (HEM + 0.04), w * 0.006, w * 0.006);
        P::shade(cr, P::hex(GOLD), line * 0.6);
    }
    std::uint32_t seed = P::hashOf("gown");
    const auto unit = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    // Sequins: small stars scattered inside the silhouette, brighter toward its middle.
    for (int i = 0; i < 140; ++i) {
        const double t = 0.06 + 0.66 * unit(), half = flare(t) * 0.9;
        const double u = unit() * 2 - 1, x = w * (0.5 + u * half), y = h * t;
        const double r = w * (0.004 + 0.004 * unit());
        // None on the upper left and the upper middle right, so that her face and the
        // sparkle of her lights stand on plain cloth.
        if (t < 0.5 && (x < w * 0.54 || (x > w * 0.6 && x < w * 0.8))) continue;
        P::star(cr, x, y, r, 4, 0.35);
        P::set(cr, P::hex(i % 3 ? SEQUIN : GOLD), 0.85 - 0.5 * std::abs(u));
        cairo_fill(cr);
    }
}

void Host::face(cairo_t* cr, const std::string&, int w, int h) {
    // Drawn in her figure's 100-unit box, her chin at the picture's foot and her face as
    // large as leaves her whole hat, tip of the crown and all, inside the picture's top.
    const double s = std::min(w / 110.0, h / (94.0 - HATTOP));
    cairo_save(cr);
    cairo_translate(cr, w / 2.0 - 50 * s, h - 94 * s);
    cairo_scale(cr, s, s);
    const Rgb skin = P::hex(CUFF), hat = P::hex(0x2A1A3A);
    // Her figure's spikes fan out behind the face.
    for (int i = 0; i < 7; ++i) {
        const double a = M_PI * (0.05 + 0.9 * i / 6.0);
        cairo_move_to(cr, 50, 64);
        cairo_line_to(cr, 50 - std::cos(a) * 54, 64 - std::sin(a) * 40);
    }
    P::set(cr, P::mix(skin, P::ink(), 0.4));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    P::ellipse(cr, 50, 63, 44, 29);
    P::shaderound(cr, skin, 2.4);
    Creatures::eyes(cr, 50, 58, 15, 3, false);
    // The grin, wide and toothed, lifted at its corners.
    Creatures::teeth(cr, 50, 74, 20);
    for (const double side : {-1.0, 1.0}) {
        cairo_arc(cr, 50 + side * 22, 72, 2.4, 0, 2 * M_PI);
        P::set(cr, P::mix(skin, P::hex(0xF07AB8), 0.6));
        cairo_fill(cr);
    }
    // The top hat, tipped toward the stage: crown, gold band with her star on it, and brim.
    cairo_translate(cr, 50, 39);
    cairo_rotate(cr, HATTILT);
    cairo_translate(cr, -50, -39);
    P::rounded(cr, 30, -2, 40, 41, 3);
    P::shade(cr, hat, 2.4);
    cairo_rectangle(cr, 30, 27, 40, 7);
    P::shade(cr, P::hex(GOLD), 1.6);
    P::star(cr, 50, 30.5, 7, 5, 0.5);
    P::shade(cr, P::hex(GOLD), 1.6);
    P::ellipse(cr, 50, 39, 40, 5);
    P::shade(cr, hat, 2.4);
    P::ellipse(cr, 40, 37.8, 16, 1.2); // the brim's sheen
    P::set(cr, P::hex(0xFFFFFF), 0.25);
    cairo_fill(cr);
    P::rounded(cr, 34, 2, 6, 22, 3); // the crown's sheen
    P::set(cr, P::hex(0xFFFFFF), 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Host::reach(cairo_t* cr, const std::string& n, int w, int h) {
    grip(cr, w, h, h / 2.0, std::min(h * 0.62, w * 0.7), P::has(n, "right"));
}

void Host::lamps(cairo_t* cr, const std::string&, int w, int h) {
    const double line = std::max(3.0, h * 0.025), low = h * RIGLOW;
    // Hung under the truss; their beams fall soft toward the stage.
    const int lamps = 9;
    for (int i = 0; i < lamps; ++i) {
        const double x = w * (i + 0.5) / lamps, tilt = (i - (lamps - 1) / 2.0) * -0.06;
        cairo_move_to(cr, x - h * 0.08, low + h * 0.3);
        cairo_line_to(cr, x + h * 0.08, low + h * 0.3);
        cairo_line_to(cr, x + h * 0.4 + tilt * h * 3, h);
        cairo_line_to(cr, x - h * 0.4 + tilt * h * 3, h);
        cairo_close_path(cr);
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, low, 0, h);
        cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.95, 0.69, 0.2);
        cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.95, 0.69, 0);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
        cairo_save(cr);
        cairo_translate(cr, x, low);
        cairo_rotate(cr, tilt);
        P::rounded(cr, -h * 0.03, 0, h * 0.06, h * 0.1, h * 0.02); // the clamp
        P::shade(cr, P::hex(0x44505E), line);
        P::rounded(cr, -h * 0.1, h * 0.06, h * 0.2, h * 0.22, h * 0.05); // the can
        P::shade(cr, P::hex(0x2A2838), line);
        P::ellipse(cr, 0, h * 0.28, h * 0.08, h * 0.03); // its lit lens
        P::shadeflat(cr, P::hex(i % 2 ? 0xF07AB8 : 0xFFF3B0));
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

void Host::rig(cairo_t* cr, const std::string&, int w, int h) {
    const double line = std::max(3.0, h * 0.025), top = h * 0.08, low = h * RIGLOW;
    // The truss: two chords and the zigzag between them, in the rig's grey.
    const Rgb steel = P::hex(0x5A5E78);
    for (const double y : {top, low - h * 0.04}) {
        cairo_rectangle(cr, -line, y, w + 2 * line, h * 0.04);
        P::shade(cr, steel, line);
    }
    cairo_set_line_width(cr, line * 1.6);
    const double bay = (low - top) * 1.1;
    for (double x = 0; x < w + bay; x += bay) {
        cairo_move_to(cr, x, top + h * 0.04);
        cairo_line_to(cr, x + bay / 2, low - h * 0.04);
        cairo_line_to(cr, x + bay, top + h * 0.04);
    }
    P::set(cr, P::mix(steel, P::ink(), 0.3));
    cairo_stroke(cr);
}

} // namespace art
