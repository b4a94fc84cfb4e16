#include "Depth.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using P = Paint;

void linear(cairo_t* cr, double y0, double y1, Rgb a, double alphaA, Rgb b, double alphaB) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, alphaA);
    cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, alphaB);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

// A near piece's tones: its dark fill and the rim of light along its inner edge.
struct Near {
    Rgb dark, rim;
};

// Fills the current path dark with a rim of light along the side toward the scene's middle
// and strokes it in ink; each piece in turn, so that a nearer one covers the one behind.
void piece(cairo_t* cr, const Near& n) {
    cairo_path_t* path = cairo_copy_path(cr);
    P::set(cr, n.dark);
    cairo_fill(cr);
    Depth::rim(cr, path, n.rim, -8, 6, 1);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Floorboards running from the back edge toward the eye, spread out as they come nearer.
void boards(cairo_t* cr, Rgb seam, double top, int w, int h) {
    for (int i = -12; i <= 12; ++i) {
        const double x = w / 2.0 + i * w / 12.0;
        cairo_move_to(cr, w / 2.0 + (x - w / 2.0) * 0.45, top);
        cairo_line_to(cr, x, h);
    }
    for (int r = 0; r < 3; ++r) { // the boards' butt joints, nearer rows farther apart
        const double y = top + (h - top) * (0.2 + 0.3 * r + 0.02 * r * r);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    P::set(cr, seam, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Flagstones in rows that grow toward the eye, each row's joints set off from the last.
void flags(cairo_t* cr, Rgb seam, double top, int w, int h, std::uint32_t& s) {
    double y = top, rowh = (h - top) * 0.22;
    for (int r = 0; y < h; ++r) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        for (double x = (r % 2) * rowh; x < w; x += rowh * (1.6 + 0.8 * P::unit(s))) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + rowh);
        }
        y += rowh;
        rowh *= 1.35;
    }
    P::set(cr, seam, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void strokes(cairo_t* cr, Rgb seam, double top, int w, int h, std::uint32_t& s) {
    for (int i = 0; i < 70; ++i) {
        const double x = P::unit(s) * w, y = top + (h - top) * (0.08 + 0.9 * P::unit(s));
        const double len = (18 + 30 * P::unit(s)) * (0.6 + (y - top) / (h - top));
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
    }
    P::set(cr, seam, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Snow's glints: small four-pointed sparks of white over the ground.
void glints(cairo_t* cr, double top, int w, int h, std::uint32_t& s) {
    for (int i = 0; i < 40; ++i) {
        const double x = P::unit(s) * w, y = top + (h - top) * (0.1 + 0.85 * P::unit(s));
        P::star(cr, x, y, 5 + 5 * P::unit(s), 4, 0.25);
    }
    P::set(cr, P::hex(0xFFFFFF), 0.8);
    cairo_fill(cr);
}

// One side's near pieces, drawn for the top left corner and mirrored for the right: the
// bottom corners hold the screens' bars and buttons, and none reaches past a tenth of the
// width or a quarter of the height, where the fighters and the map's nodes begin.
void foliage(cairo_t* cr, const Near& n, int w, int h, std::uint32_t& s) {
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w * (0.004 + 0.013 * i), -h * 0.02);
        cairo_rotate(cr, 0.5 - 0.2 * i + 0.12 * P::unit(s));
        P::ellipse(cr, 0, h * 0.09, w * 0.014, h * (0.09 + 0.03 * P::unit(s)));
        cairo_restore(cr);
        piece(cr, n);
    }
}

// An overhang of rock: the mouth of the cave the scene is seen from.
void overhang(cairo_t* cr, const Near& n, int w, int h, std::uint32_t& s) {
    cairo_move_to(cr, -10, -10);
    cairo_line_to(cr, w * (0.08 + 0.02 * P::unit(s)), -10);
    for (int k = 1; k <= 5; ++k)
        cairo_line_to(cr, w * (0.08 - 0.016 * k) + w * 0.012 * P::unit(s),
                      h * (0.045 * k) + h * 0.02 * P::unit(s));
    cairo_line_to(cr, -10, h * 0.24);
    cairo_close_path(cr);
    piece(cr, n);
}

void icicles(cairo_t* cr, const Near& n, int w, int h, std::uint32_t& s) {
    cairo_move_to(cr, -10, -10);
    for (int i = 0; i <= 5; ++i) {
        const double x = w * 0.016 * i, len = h * (0.08 + 0.12 * P::unit(s)) * (1 - i / 7.0);
        cairo_line_to(cr, x, h * 0.025);
        cairo_line_to(cr, x + w * 0.008, len);
    }
    cairo_line_to(cr, w * 0.1, h * 0.025);
    cairo_line_to(cr, w * 0.1, -10);
    cairo_close_path(cr);
    piece(cr, n);
}

} // namespace

void Depth::rim(cairo_t* cr, const cairo_path_t* path, Rgb colour, double dx, double dy,
                double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    // What the shape covers and its moved copy does not, by the even-odd rule.
    cairo_append_path(cr, path);
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, path);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    P::set(cr, colour, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Depth::glow(cairo_t* cr, Rgb c, double x, double y, double r, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void Depth::sky(cairo_t* cr, Rgb top, Rgb low, Rgb light, Lamp lamp, int w, int h) {
    P::setvertical(cr, 0, h, {{0, top}, {0.42, P::mix(top, low, 0.55)}, {0.74, low}});
    cairo_paint(cr);
    glow(cr, light, lamp.x * w, lamp.y * h, lamp.reach * h * 2.6, 0.3);
    glow(cr, light, lamp.x * w, lamp.y * h, lamp.reach * h, 0.5);
}

void Depth::distance(cairo_t* cr, Rgb tone, Rgb air, double y, double amp, bool sharp, int w, int h,
                     std::uint32_t seed) {
    std::uint32_t s = seed;
    const int teeth = sharp ? 9 : 7;
    cairo_move_to(cr, -10, h + 10);
    double lastx = -10;
    for (int i = 0; i <= teeth; ++i) {
        const double x = w * i / static_cast<double>(teeth), top = y - amp * P::unit(s);
        if (sharp)
            cairo_line_to(cr, x, top);
        else
            cairo_curve_to(cr, (lastx + x) / 2, top, (lastx + x) / 2, top, x, top);
        lastx = x;
    }
    cairo_line_to(cr, w + 10, h + 10);
    cairo_close_path(cr);
    linear(cr, y - amp, h * Depth::GROUNDTOP, tone, 1, P::mix(tone, air, 0.5), 1);
    cairo_fill(cr);
    haze(cr, air, y + amp * 0.1, amp * 0.6, 0.55, w);
}

void Depth::haze(cairo_t* cr, Rgb air, double y, double depth, double alpha, int w) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - depth, 0, y + depth);
    cairo_pattern_add_color_stop_rgba(g, 0, air.r, air.g, air.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, air.r, air.g, air.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, air.r, air.g, air.b, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, y - depth, w, depth * 2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Depth::ground(cairo_t* cr, Rgb near, Rgb light, Lamp lamp, Floor floor, int w, int h,
                   double topshare) {
    const double top = h * topshare;
    cairo_rectangle(cr, -10, top, w + 20, h - top + 10);
    linear(cr, top, h, P::mix(near, light, 0.16), 1, P::mix(near, P::ink(), 0.4), 1);
    cairo_fill(cr);
    // The light's pool on the ground below it.
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, w, h - top);
    cairo_clip(cr);
    cairo_translate(cr, lamp.x * w, top + (h - top) * 0.3);
    cairo_scale(cr, 3.2, 1);
    glow(cr, light, 0, 0, (h - top) * 0.7, 0.22);
    cairo_restore(cr);
    const Rgb seam = P::mix(near, P::ink(), 0.45);
    std::uint32_t s = 7;
    switch (floor) {
    case Floor::BOARDS: boards(cr, seam, top, w, h); break;
    case Floor::FLAGS: flags(cr, seam, top, w, h, s); break;
    case Floor::SNOW: glints(cr, top, w, h, s); break;
    case Floor::STROKES: strokes(cr, seam, top, w, h, s); break;
    }
    // The back edge: a line of light where the ground meets what stands behind it, over the
    // ink line that parts them.
    cairo_rectangle(cr, -10, top, w + 20, 5);
    P::set(cr, P::ink());
    cairo_fill(cr);
    cairo_rectangle(cr, -10, top + 5, w + 20, 4);
    P::set(cr, P::mix(near, light, 0.6), 0.8);
    cairo_fill(cr);
    // Toward the eye the ground falls into shade.
    cairo_rectangle(cr, -10, h * 0.9, w + 20, h * 0.1 + 10);
    linear(cr, h * 0.9, h, P::ink(), 0, P::ink(), 0.35);
    cairo_fill(cr);
}

void Depth::edges(cairo_t* cr, Edge edge, Rgb tone, Rgb light, int w, int h, std::uint32_t seed,
                  double reach) {
    if (edge == Edge::NONE) return;
    std::uint32_t s = seed;
    const Near n{P::mix(tone, P::ink(), 0.55), P::mix(tone, light, 0.55)};
    for (int side : {0, 1}) {
        cairo_save(cr);
        if (side) { // the right side mirrors the left
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_scale(cr, reach, reach);
        switch (edge) {
        case Edge::FOLIAGE: foliage(cr, n, w, h, s); break;
        case Edge::ROCKS: overhang(cr, n, w, h, s); break;
        case Edge::ICICLES: icicles(cr, n, w, h, s); break;
        case Edge::NONE: break;
        }
        cairo_restore(cr);
    }
}

void Depth::rays(cairo_t* cr, Rgb light, Lamp lamp, double alpha, int w, int h) {
    const double x = lamp.x * w, y = lamp.y * h, len = h * 1.4;
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, len);
    cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, light.r, light.g, light.b, 0);
    // Fan the shafts toward the middle of the picture, whichever corner the light is in.
    const double toward = std::atan2(h * 0.6 - y, w * 0.5 - x);
    for (int i = 0; i < 5; ++i) {
        const double a = toward + (i - 2) * 0.22, spread = 0.035 + 0.02 * (i % 2);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len * std::cos(a - spread), y + len * std::sin(a - spread));
        cairo_line_to(cr, x + len * std::cos(a + spread), y + len * std::sin(a + spread));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Depth::shadeTop(cairo_t* cr, double strength, double depth, int w) {
    cairo_rectangle(cr, 0, 0, w, depth);
    linear(cr, 0, depth, P::ink(), strength, P::ink(), 0);
    cairo_fill(cr);
}

void Depth::grain(cairo_t* cr, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    for (int tone = 0; tone < 2; ++tone) {
        for (int i = 0; i < 2500; ++i) {
            const double size = 1.5 + 1.5 * P::unit(s);
            cairo_rectangle(cr, P::unit(s) * w, P::unit(s) * h, size, size);
        }
        P::set(cr, tone ? P::ink() : P::hex(0xFFFFFF), tone ? 0.12 : 0.07);
        cairo_fill(cr);
    }
}

void Depth::vignette(cairo_t* cr, double strength, int w, int h) {
    cairo_pattern_t* v =
        cairo_pattern_create_radial(w / 2.0, h * 0.48, h * 0.32, w / 2.0, h * 0.48, w * 0.72);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, strength);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

} // namespace art
