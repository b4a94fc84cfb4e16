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

// The challenges' bunting under the valance, between the curtains: their panels fill the
// back wall below it, so the dressing hangs above them, a sagging cord of pennants.
void bunting(cairo_t* cr, int w, int h) {
    const double x0 = w * 0.195, x1 = w * 0.823, y0 = h * 0.085, sag = h * 0.012;
    const auto cordy = [&](double x) {
        const double t = (x - x0) / (x1 - x0);
        return y0 + sag * 4 * t * (1 - t);
    };
    const std::uint32_t tones[] = {kGold, 0xD8453B, 0xF6E2B8};
    constexpr double FLAG = 58, DROP = 66, PITCH = 62;
    int k = 0;
    for (double x = x0 + PITCH / 2; x + FLAG / 2 < x1; x += PITCH, ++k) {
        const double ya = cordy(x - FLAG / 2), yb = cordy(x + FLAG / 2);
        cairo_move_to(cr, x - FLAG / 2, ya);
        cairo_line_to(cr, x + FLAG / 2, yb);
        cairo_line_to(cr, x, (ya + yb) / 2 + DROP);
        cairo_close_path(cr);
        P::shade(cr, P::hex(tones[k % 3]), 3);
    }
    cairo_move_to(cr, x0, y0);
    for (double x = x0; x <= x1; x += 8) cairo_line_to(cr, x, cordy(x));
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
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
    if (P::has(n, "bunting")) bunting(cr, w, h);
}

void Dressing::curtains(cairo_t* cr, const std::string& n, int w, int h) {
    const bool tied = P::has(n, "tiebacks");
    if (!tied && !P::has(n, "fringe")) return;
    // the curtains' inner edges, where their five folds end
    if (tied) tieback(cr, w * 0.175, -1, h);
    if (tied) tieback(cr, w * 0.825, 1, h);
    fringe(cr, w, h);
}

} // namespace art
