#include "Dressing.h"

#include <cmath>
#include <cstdint>

#include "Depth.h"

namespace art {

namespace {

using P = Paint;

constexpr std::uint32_t kGold = 0xF2C230;

// A field of stars in the box (shares of the picture), each its own size, tone and glow.
void starfield(cairo_t* cr, double x0, double y0, double x1, double y1, int count, int w, int h,
               std::uint32_t& s) {
    for (int i = 0; i < count; ++i) {
        const double x = w * (x0 + (x1 - x0) * P::unit(s)), y = h * (y0 + (y1 - y0) * P::unit(s));
        const double r = 7 + 12 * P::unit(s);
        const Rgb tone = P::mix(P::hex(kGold), P::hex(0xFFF3D6), P::unit(s));
        Depth::glow(cr, tone, x, y, r * 3, 0.18);
        P::star(cr, x, y, r, 5, 0.45);
        P::set(cr, tone, 0.55 + 0.35 * P::unit(s));
        cairo_fill(cr);
    }
}

// The title's star cloth: a night-blue drop between the curtains and stars either side of
// the middle, clear of the logo at the top left, of the settings' column in the middle and of
// the buttons at the bottom right.
void starcloth(cairo_t* cr, int w, int h, std::uint32_t& s) {
    cairo_pattern_t* night = cairo_pattern_create_linear(0, 0, 0, h * 0.8);
    cairo_pattern_add_color_stop_rgb(night, 0, 0.06, 0.07, 0.2);
    cairo_pattern_add_color_stop_rgb(night, 1, 0.2, 0.16, 0.42);
    cairo_rectangle(cr, w * 0.15, 0, w * 0.7, h * 0.8);
    cairo_set_source(cr, night);
    cairo_fill(cr);
    cairo_pattern_destroy(night);
    starfield(cr, 0.2, 0.3, 0.35, 0.62, 14, w, h, s);
    starfield(cr, 0.67, 0.12, 0.8, 0.6, 14, w, h, s);
}

// A trophy cup on its plinth, size high, its foot at (x, y).
void trophy(cairo_t* cr, double x, double y, double size) {
    P::rounded(cr, x - size * 0.3, y - size * 0.14, size * 0.6, size * 0.14, 4);
    P::shade(cr, P::hex(0x6B3E1F), 3);
    cairo_rectangle(cr, x - size * 0.06, y - size * 0.36, size * 0.12, size * 0.22);
    P::shade(cr, P::hex(kGold), 3);
    cairo_move_to(cr, x - size * 0.34, y - size);
    cairo_line_to(cr, x + size * 0.34, y - size);
    cairo_curve_to(cr, x + size * 0.34, y - size * 0.5, x + size * 0.15, y - size * 0.36, x,
                   y - size * 0.36);
    cairo_curve_to(cr, x - size * 0.15, y - size * 0.36, x - size * 0.34, y - size * 0.5,
                   x - size * 0.34, y - size);
    cairo_close_path(cr);
    P::shade(cr, P::hex(kGold), 4);
    for (const int side : {-1, 1}) { // its handles
        cairo_arc(cr, x + side * size * 0.36, y - size * 0.8, size * 0.12, 0, 2 * M_PI);
        P::set(cr, P::ink());
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        cairo_arc(cr, x + side * size * 0.36, y - size * 0.8, size * 0.12, 0, 2 * M_PI);
        P::set(cr, P::hex(kGold));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

// The challenges' poster on the back wall right of the middle, where that screen sets
// nothing: a framed bill with a trophy and a row of stars, no words.
void poster(cairo_t* cr, int w, int h) {
    const double x = w * 0.57, y = h * 0.16, pw = w * 0.19, ph = h * 0.42;
    P::rounded(cr, x, y, pw, ph, 10);
    P::shade(cr, P::hex(0x8A5A2A), 5);
    P::rounded(cr, x + 16, y + 16, pw - 32, ph - 32, 6);
    P::shade(cr, P::hex(0xD8453B), 4);
    P::rounded(cr, x + 30, y + 30, pw - 60, ph - 60, 4);
    P::shade(cr, P::hex(0xF6E2B8), 3);
    trophy(cr, x + pw / 2, y + ph * 0.7, ph * 0.42);
    for (int i = 0; i < 3; ++i) {
        P::star(cr, x + pw * (0.3 + 0.2 * i), y + ph * 0.2, 16 + (i == 1 ? 6 : 0), 5, 0.45);
        P::shade(cr, P::hex(kGold), 3);
    }
}

// A gold cord gathering a curtain at its inner edge x (the curtain lies toward side), with
// its tassel.
void tieback(cairo_t* cr, double x, double side, int h) {
    const double y = h * 0.56;
    cairo_move_to(cr, x + side * 190, y - 60);
    cairo_curve_to(cr, x + side * 120, y + 20, x + side * 40, y + 24, x, y);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 22);
    cairo_stroke_preserve(cr);
    P::set(cr, P::hex(kGold));
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    const double tx = x + side * 26;
    cairo_move_to(cr, tx - 8, y + 10);
    cairo_line_to(cr, tx + 8, y + 10);
    cairo_line_to(cr, tx + 24, y + 100);
    cairo_line_to(cr, tx - 24, y + 100);
    cairo_close_path(cr);
    P::shade(cr, P::hex(kGold), 4);
    cairo_arc(cr, tx, y + 6, 15, 0, 2 * M_PI);
    P::shade(cr, P::hex(0xD89A20), 4);
}

// A gold fringe along the valance's lower edge.
void fringe(cairo_t* cr, int w, int h) {
    const double y = h * 0.08;
    for (double x = 0; x < w; x += 24) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 24, y);
        cairo_line_to(cr, x + 12, y + 14);
        cairo_close_path(cr);
    }
    P::shade(cr, P::hex(kGold), 2);
}

} // namespace

void Dressing::backwall(cairo_t* cr, const std::string& n, int w, int h) {
    std::uint32_t s = P::hashOf(n);
    if (P::has(n, "starcloth")) starcloth(cr, w, h, s);
    if (P::has(n, "poster")) poster(cr, w, h);
}

void Dressing::curtains(cairo_t* cr, const std::string& n, int w, int h) {
    if (!P::has(n, "tiebacks")) return;
    // the curtains' inner edges, where their five folds end
    tieback(cr, w * 0.175, -1, h);
    tieback(cr, w * 0.825, 1, h);
    fringe(cr, w, h);
}

} // namespace art
