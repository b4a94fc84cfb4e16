#include "Masonry.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using P = Paint;

// A brick's box and how worn each of its four corners is (top left, top right, bottom right,
// bottom left), in pixels.
struct Stone {
    double x, y, w, h;
    double chip[4];
};

// The brick's outline with its corners knocked off unevenly.
void outline(cairo_t* cr, const Stone& s, double dx = 0, double dy = 0) {
    const double x0 = s.x + dx, y0 = s.y + dy, x1 = x0 + s.w, y1 = y0 + s.h;
    cairo_move_to(cr, x0 + s.chip[0], y0);
    cairo_line_to(cr, x1 - s.chip[1], y0);
    cairo_line_to(cr, x1, y0 + s.chip[1] * 0.7);
    cairo_line_to(cr, x1, y1 - s.chip[2] * 0.7);
    cairo_line_to(cr, x1 - s.chip[2], y1);
    cairo_line_to(cr, x0 + s.chip[3], y1);
    cairo_line_to(cr, x0, y1 - s.chip[3] * 0.7);
    cairo_line_to(cr, x0, y0 + s.chip[0] * 0.7);
    cairo_close_path(cr);
}

// A brick's face: its tone between the wall's two, now and then warmer or sunk in damp.
Rgb faceOf(const Masonry::Tones& t, std::uint32_t& s) {
    Rgb c = P::mix(t.mid, t.far, 0.85 * P::unit(s));
    const int kind = P::pick(s, 9);
    if (kind == 0) c = P::mix(c, P::hex(0x6A5A5E), 0.35); // a warmer stone
    if (kind == 1) c = P::mix(c, P::ink(), 0.22);         // a damp one
    if (kind == 2) c = P::mix(c, P::hex(0x8A90A8), 0.18); // a paler one
    return c;
}

// The marks of age on a brick: pits, now and then a crack from its top edge.
void wear(cairo_t* cr, const Stone& b, Rgb face, std::uint32_t& s) {
    const Rgb dark = P::mix(face, P::ink(), 0.5);
    const int pits = P::pick(s, 4);
    for (int i = 0; i < pits; ++i) {
        cairo_arc(cr, b.x + b.w * (0.15 + 0.7 * P::unit(s)), b.y + b.h * (0.3 + 0.5 * P::unit(s)),
                  1.5 + 2.5 * P::unit(s), 0, 2 * M_PI);
        P::set(cr, dark, 0.6);
        cairo_fill(cr);
    }
    if (P::pick(s, 6) != 0) return;
    const double cx = b.x + b.w * (0.2 + 0.6 * P::unit(s));
    cairo_move_to(cr, cx, b.y + 2);
    cairo_line_to(cr, cx + b.w * 0.06, b.y + b.h * 0.45);
    cairo_line_to(cr, cx - b.w * 0.03, b.y + b.h * (0.7 + 0.25 * P::unit(s)));
    P::set(cr, dark, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// One brick: its shadow on the mortar below right, its face, the light along its top and
// the shade along its bottom, then its wear.
void brick(cairo_t* cr, const Masonry::Tones& t, const Stone& b, std::uint32_t& s) {
    outline(cr, b, 3, 4);
    P::set(cr, P::ink(), 0.45);
    cairo_fill(cr);
    const Rgb face = faceOf(t, s);
    outline(cr, b);
    P::set(cr, face);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, b.x + b.chip[0] + 2, b.y + 2);
    cairo_line_to(cr, b.x + b.w - b.chip[1] - 2, b.y + 2);
    P::set(cr, P::mix(face, t.light, 0.35), 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, b.x + b.chip[3] + 2, b.y + b.h - 2);
    cairo_line_to(cr, b.x + b.w - b.chip[2] - 2, b.y + b.h - 2);
    P::set(cr, P::ink(), 0.35);
    cairo_stroke(cr);
    wear(cr, b, face, s);
}

// The mortar behind the bricks, darker toward the top where the ceiling's shade falls.
void mortar(cairo_t* cr, const Masonry::Tones& t, double bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, bottom);
    const Rgb top = P::mix(t.far, P::ink(), 0.6), low = P::mix(t.far, P::ink(), 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
    cairo_rectangle(cr, 0, 0, 1e5, bottom);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Courses of bricks over the box from (0, 0) to (w, bottom), a brick about unitw by unith.
void courses(cairo_t* cr, const Masonry::Tones& t, double w, double bottom, double unitw,
             double unith, std::uint32_t& s) {
    const double joint = std::max(4.0, unith / 13.0);
    for (double y = 0; y < bottom;) {
        const double rowh = unith * (0.8 + 0.4 * P::unit(s));
        for (double x = -unitw * P::unit(s); x < w;) {
            const double bw = unitw * (0.55 + 0.9 * P::unit(s));
            Stone b{x + joint / 2, y + joint / 2, bw - joint, rowh - joint, {}};
            for (double& c : b.chip) c = 2 + 10 * P::unit(s) * P::unit(s);
            brick(cr, t, b, s);
            x += bw;
        }
        y += rowh;
    }
}

} // namespace

void Masonry::wall(cairo_t* cr, const Tones& t, double bottom, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    mortar(cr, t, h * bottom);
    courses(cr, t, w, h * bottom, w / 16.0, h / 14.0, s);
}

void Masonry::arch(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    const double cx = w * 0.5, spring = h * 0.47, r = w * 0.105, foot = h * 0.79;
    // The opening, walled up with smaller, darker stones.
    cairo_move_to(cr, cx - r, foot);
    cairo_arc(cr, cx, spring, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + r, foot);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const Tones dark{P::mix(t.mid, P::ink(), 0.45), P::mix(t.far, P::ink(), 0.55), t.light};
    mortar(cr, dark, foot);
    courses(cr, dark, w, foot, w / 30.0, h / 24.0, s);
    cairo_restore(cr);
    // The voussoirs round its head and the jambs down its sides.
    const int wedges = 9;
    for (int i = 0; i < wedges; ++i) {
        const double a0 = M_PI + M_PI * i / wedges + 0.02,
                     a1 = M_PI + M_PI * (i + 1) / wedges - 0.02;
        const double outer = r * (1.32 + (i == wedges / 2 ? 0.1 : 0));
        cairo_arc(cr, cx, spring, outer, a0, a1);
        cairo_arc_negative(cr, cx, spring, r, a1, a0);
        cairo_close_path(cr);
        P::shade(cr, P::mix(faceOf(t, s), t.light, 0.12), 3);
    }
    for (const double side : {-1.0, 1.0})
        for (double y = spring; y < foot - 4; y += h * 0.075) {
            const double x = side < 0 ? cx - r * 1.3 : cx + r;
            P::rounded(cr, x, y + 3, r * 0.3, std::min(h * 0.07, foot - y - 4), 4);
            P::shade(cr, P::mix(faceOf(t, s), t.light, 0.12), 3);
        }
}

void Masonry::banners(cairo_t* cr, const Tones& t, int w, int h) {
    // One house's cloth on both sides: a red and a blue one told of two sides that no fight
    // has.
    static const std::uint32_t cloths[] = {0x8E2A34, 0x8E2A34};
    for (int i = 0; i < 2; ++i) {
        const double cx = i ? w * 0.93 : w * 0.07, top = h * 0.49, bw = w * 0.045, len = h * 0.15;
        cairo_rectangle(cr, cx - bw * 0.7, top - 8, bw * 1.4, 10); // the pole
        P::shade(cr, P::hex(0x6B3E1F), 3);
        cairo_move_to(cr, cx - bw / 2, top);
        cairo_line_to(cr, cx + bw / 2, top);
        cairo_line_to(cr, cx + bw / 2, top + len);
        cairo_line_to(cr, cx, top + len * 0.85);
        cairo_line_to(cr, cx - bw / 2, top + len);
        cairo_close_path(cr);
        P::shade(cr, P::hex(cloths[i]), 4);
        // Its device, a gold die face, and the gold hem along its foot.
        P::rounded(cr, cx - bw * 0.25, top + len * 0.3, bw * 0.5, bw * 0.5, bw * 0.1);
        P::shade(cr, P::hex(0xF2C230), 2.5);
        cairo_arc(cr, cx, top + len * 0.3 + bw * 0.25, bw * 0.07, 0, 2 * M_PI);
        P::set(cr, P::ink());
        cairo_fill(cr);
        cairo_move_to(cr, cx - bw / 2 + 4, top + len - 10);
        cairo_line_to(cr, cx, top + len * 0.85 - 10);
        cairo_line_to(cr, cx + bw / 2 - 4, top + len - 10);
        P::set(cr, P::mix(P::hex(0xF2C230), t.far, 0.2));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

void Masonry::bracket(cairo_t* cr, double x, double y, double size) {
    // A plate behind the sconce, no lower than its cup, so that nothing of it reaches down
    // beside the win banner's counts.
    P::rounded(cr, x - size * 0.3, y, size * 0.6, size, size * 0.1);
    P::shade(cr, P::hex(0x3A3A46), 3);
    for (const double dy : {0.18, 0.82}) { // rivets
        cairo_arc(cr, x, y + size * dy, size * 0.07, 0, 2 * M_PI);
        P::set(cr, P::hex(0x9AA6B8));
        cairo_fill(cr);
    }
}

} // namespace art
