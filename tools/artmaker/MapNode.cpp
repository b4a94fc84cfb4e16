#include "MapNode.h"

#include <cmath>
#include <cstdint>

#include "Paint.h"
#include "Scenery.h"

namespace art {

namespace {

using P = Paint;

// The top face's box: its middle and half sizes, and how deep its side shows below it.
struct Face {
    double cx, cy, rx, ry, depth;
};

// What a node is made of: its top and side tones, a detail tone, whether its edge is rough
// (a broken stone) or round (a cut disc), and the marks on its face.
struct Stuff {
    const char* word;
    std::uint32_t top, side, detail;
    bool rough;
    void (*marks)(cairo_t*, const Face&, const Stuff&, std::uint32_t&);
};

// The face's outline, a little up or down by dy: an oval, or for rough stuff an oval whose
// edge the scatter has chipped.
void outline(cairo_t* cr, const Face& f, const Stuff& k, double dy, std::uint32_t seed) {
    if (!k.rough) return P::ellipse(cr, f.cx, f.cy + dy, f.rx, f.ry);
    std::uint32_t s = seed;
    const int corners = 11;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * M_PI * i / corners, r = 0.9 + 0.1 * P::unit(s);
        const double x = f.cx + cos(a) * f.rx * r, y = f.cy + dy + sin(a) * f.ry * r;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void stroke(cairo_t* cr, Rgb c, double width, double alpha = 1) {
    P::set(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A crack from near the edge toward the middle.
void crack(cairo_t* cr, const Face& f, Rgb c, std::uint32_t& s) {
    const double a = 2 * M_PI * P::unit(s);
    cairo_move_to(cr, f.cx + cos(a) * f.rx * 0.9, f.cy + sin(a) * f.ry * 0.9);
    cairo_line_to(cr, f.cx + cos(a + 0.3) * f.rx * 0.55, f.cy + sin(a + 0.3) * f.ry * 0.5);
    cairo_line_to(cr, f.cx + cos(a - 0.1) * f.rx * 0.3, f.cy + sin(a - 0.1) * f.ry * 0.3);
    stroke(cr, c, 3);
}

void flagstone(cairo_t* cr, const Face& f, const Stuff& k, std::uint32_t& s) {
    crack(cr, f, P::hex(k.detail), s);
    for (int i = 0; i < 5; ++i) { // pits
        cairo_arc(cr, f.cx + f.rx * (P::unit(s) - 0.5) * 1.4, f.cy + f.ry * (P::unit(s) - 0.5),
                  2 + 2 * P::unit(s), 0, 2 * M_PI);
        P::set(cr, P::hex(k.detail), 0.7);
        cairo_fill(cr);
    }
}

void carvedRing(cairo_t* cr, const Face& f, const Stuff& k, std::uint32_t&) {
    P::ellipse(cr, f.cx, f.cy, f.rx * 0.72, f.ry * 0.7);
    stroke(cr, P::hex(k.detail), 4);
    for (int i = 0; i < 4; ++i) { // the ring's notches, as on a cut paving stone
        const double a = M_PI / 4 + M_PI / 2 * i;
        cairo_move_to(cr, f.cx + cos(a) * f.rx * 0.72, f.cy + sin(a) * f.ry * 0.7);
        cairo_line_to(cr, f.cx + cos(a) * f.rx * 0.95, f.cy + sin(a) * f.ry * 0.93);
    }
    stroke(cr, P::hex(k.detail), 3);
}

void treeRings(cairo_t* cr, const Face& f, const Stuff& k, std::uint32_t& s) {
    for (double r = 0.2; r < 0.85; r += 0.16 + 0.06 * P::unit(s)) {
        P::ellipse(cr, f.cx + f.rx * 0.05, f.cy, f.rx * r, f.ry * r);
        stroke(cr, P::hex(k.detail), 2.5, 0.8);
    }
    crack(cr, f, P::hex(k.detail), s);
}

void crystalRim(cairo_t* cr, const Face& f, const Stuff& k, std::uint32_t& s) {
    for (int i = 0; i < 3; ++i) { // crystals along the back edge
        const double x = f.cx + f.rx * (-0.6 + 0.55 * i + 0.1 * P::unit(s)), y = f.cy - f.ry * 0.6;
        cairo_move_to(cr, x - 7, y + 6);
        cairo_line_to(cr, x + (P::unit(s) - 0.5) * 8, y - 14 - 10 * P::unit(s));
        cairo_line_to(cr, x + 7, y + 6);
        cairo_close_path(cr);
        P::shade(cr, P::hex(k.detail), 2);
    }
    crack(cr, f, P::mix(P::hex(k.top), P::ink(), 0.5), s);
}

void leafVeins(cairo_t* cr, const Face& f, const Stuff& k, std::uint32_t&) {
    // A lily pad: veins from the middle, the notch cut toward the eye.
    for (int i = 0; i < 7; ++i) {
        const double a = M_PI * 0.5 + 0.45 + (2 * M_PI - 0.9) * i / 6.0;
        cairo_move_to(cr, f.cx, f.cy);
        cairo_line_to(cr, f.cx + cos(a) * f.rx * 0.85, f.cy + sin(a) * f.ry * 0.85);
    }
    stroke(cr, P::hex(k.detail), 2.5, 0.8);
    cairo_move_to(cr, f.cx, f.cy + f.ry * 0.4); // short of the middle, where the icons stand
    cairo_line_to(cr, f.cx - f.rx * 0.16, f.cy + f.ry * 1.05);
    cairo_line_to(cr, f.cx + f.rx * 0.16, f.cy + f.ry * 1.05);
    cairo_close_path(cr);
    P::set(cr, P::mix(P::hex(k.side), P::ink(), 0.3));
    cairo_fill(cr);
}

void snowCap(cairo_t* cr, const Face& f, const Stuff& k, std::uint32_t& s) {
    cairo_move_to(cr, f.cx - f.rx * 0.95, f.cy - f.ry * 0.1);
    for (int i = 1; i <= 6; ++i)
        cairo_line_to(cr, f.cx - f.rx * 0.95 + f.rx * 1.9 * i / 6.0,
                      f.cy - f.ry * (i % 2 ? 0.35 : 0.05) + 4 * P::unit(s));
    cairo_curve_to(cr, f.cx + f.rx, f.cy - f.ry * 1.2, f.cx - f.rx, f.cy - f.ry * 1.2,
                   f.cx - f.rx * 0.95, f.cy - f.ry * 0.1);
    cairo_close_path(cr);
    P::shadeflat(cr, P::hex(k.detail), false);
    cairo_new_path(cr);
}

void inlay(cairo_t* cr, const Face& f, const Stuff& k, std::uint32_t&) {
    P::ellipse(cr, f.cx, f.cy, f.rx * 0.8, f.ry * 0.78);
    stroke(cr, P::hex(k.detail), 5);
    P::ellipse(cr, f.cx, f.cy, f.rx * 0.66, f.ry * 0.64);
    stroke(cr, P::hex(k.detail), 2, 0.8);
}

void facets(cairo_t* cr, const Face& f, const Stuff& k, std::uint32_t&) {
    cairo_move_to(cr, f.cx - f.rx * 0.5, f.cy - f.ry * 0.55);
    cairo_line_to(cr, f.cx + f.rx * 0.1, f.cy + f.ry * 0.2);
    cairo_line_to(cr, f.cx + f.rx * 0.65, f.cy - f.ry * 0.3);
    cairo_move_to(cr, f.cx + f.rx * 0.1, f.cy + f.ry * 0.2);
    cairo_line_to(cr, f.cx, f.cy + f.ry * 0.8);
    stroke(cr, P::hex(k.detail), 3, 0.8);
    P::star(cr, f.cx - f.rx * 0.55, f.cy - f.ry * 0.3, 9, 4, 0.3); // a glint
    P::set(cr, P::hex(0xFFFFFF));
    cairo_fill(cr);
}

void glowingCracks(cairo_t* cr, const Face& f, const Stuff& k, std::uint32_t& s) {
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        crack(cr, f, P::hex(k.detail), s);
        cairo_restore(cr);
    }
    cairo_arc(cr, f.cx, f.cy, f.ry * 0.18, 0, 2 * M_PI);
    P::set(cr, P::hex(k.detail), 0.8);
    cairo_fill(cr);
}

void podium(cairo_t* cr, const Face& f, const Stuff& k, std::uint32_t&) {
    P::ellipse(cr, f.cx, f.cy, f.rx * 0.85, f.ry * 0.83);
    stroke(cr, P::hex(k.detail), 5);
    for (int i = 0; i < 9; ++i) { // bulbs round its side
        const double a = M_PI * (0.1 + 0.8 * i / 8.0);
        cairo_arc(cr, f.cx + cos(a) * f.rx, f.cy + sin(a) * f.ry + f.depth * 0.55, 3.5, 0,
                  2 * M_PI);
        P::set(cr, P::hex(0xFFF3B0));
        cairo_fill(cr);
    }
}

// clang-format off
const Stuff kStuff[] = {
    {"dungeon", 0x6A6E88, 0x3A3E58, 0x3A3040, true, flagstone},
    {"castle", 0xC8BCA8, 0x8A7E74, 0x6A5E58, false, carvedRing},
    {"forest", 0x9A7A52, 0x4A3424, 0x6B4A2E, false, treeRings},
    {"grotto", 0x3A607E, 0x1E3A52, 0x7FF3FF, true, crystalRim},
    {"jungle", 0x5AAA4A, 0x2E6A2E, 0x2E7A3A, false, leafVeins},
    {"mountain", 0x8A96AA, 0x56607A, 0xF4F8FF, true, snowCap},
    {"library", 0x9A5A3A, 0x5A3424, 0xE0B060, false, inlay},
    {"ice", 0xBEE4F8, 0x6AA8D0, 0x8AC4E8, false, facets},
    {"volcano", 0x4A3432, 0x2A1A18, 0xFF8A30, true, glowingCracks},
    {"gameshow", 0xB8323A, 0x6A1A2A, 0xF2C230, false, podium},
};
// clang-format on

const Stuff& stuffOf(const std::string& n) {
    for (const Stuff& k : kStuff)
        if (P::has(n, k.word)) return k;
    return kStuff[0];
}

// The soft shadow the node casts down and to the right of it.
void shadow(cairo_t* cr, const Face& f, Rgb tone) {
    cairo_save(cr);
    cairo_translate(cr, f.cx + 4, f.cy + f.depth + 6);
    cairo_scale(cr, 1, (f.ry + 8) / (f.rx + 10));
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, f.rx + 10);
    cairo_pattern_add_color_stop_rgba(g, 0, tone.r, tone.g, tone.b, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0.75, tone.r, tone.g, tone.b, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, tone.r, tone.g, tone.b, 0);
    cairo_arc(cr, 0, 0, f.rx + 10, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// The node itself: its side, then its face with its marks, and the ink round both; lit, its
// face brightened toward the area's light, with a ring of that light round its edge and a
// heavier outline.
void node(cairo_t* cr, const Face& f, const Stuff& k, bool lit, Rgb light, std::uint32_t seed) {
    outline(cr, f, k, f.depth, seed);
    P::set(cr, P::hex(k.side));
    cairo_fill(cr);
    cairo_rectangle(cr, f.cx - f.rx * (k.rough ? 0.93 : 1), f.cy, f.rx * (k.rough ? 1.86 : 2),
                    f.depth);
    cairo_fill(cr);
    outline(cr, f, k, 0, seed);
    cairo_path_t* face = cairo_copy_path(cr);
    P::shadeflat(cr, lit ? P::mix(P::hex(k.top), light, 0.35) : P::hex(k.top));
    cairo_save(cr);
    cairo_clip(cr);
    std::uint32_t s = seed + 7;
    k.marks(cr, f, k, s);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The ink round the whole: the side's oval below and the face's over it.
    outline(cr, f, k, f.depth, seed);
    stroke(cr, P::ink(), lit ? 9 : 5);
    cairo_append_path(cr, face);
    if (lit) {
        P::set(cr, P::mix(light, P::hex(0xFFFFFF), 0.2));
        cairo_set_line_width(cr, 10);
        cairo_stroke_preserve(cr);
    }
    stroke(cr, P::ink(), lit ? 4 : 5);
    cairo_path_destroy(face);
}

} // namespace

void MapNode::paint(cairo_t* cr, const std::string& n, int w, int h) {
    const Stuff& k = stuffOf(n);
    const Face f{w / 2.0, h / 2.0 - 6, w / 2.0 - 24, h / 2.0 - 20, 12};
    const Scenery::MapTones tones = Scenery::maptones(n);
    if (P::has(n, "spot2")) return shadow(cr, f, tones.under);
    node(cr, f, k, P::has(n, "spothighlight"), tones.lit, P::hashOf(k.word));
}

} // namespace art
