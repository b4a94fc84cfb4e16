#include "Wares.h"

#include <cmath>

#include "Depth.h"

namespace art {

namespace {

using P = Paint;

const Rgb kPlank = P::hex(0x7A4A26), kIron = P::hex(0x3A3640), kBrass = P::hex(0xC8962E);

// One ware on a shelf at x, foot, about unit wide; returns its width.
double ware(cairo_t* cr, double x, double foot, double unit, std::uint32_t& s) {
    static const std::uint32_t glazes[] = {0x3B8AC8, 0xD8453B, 0x4CAF50, 0xE0B040, 0x8E4FC8};
    const Rgb glaze = P::hex(glazes[P::pick(s, 5)]);
    switch (P::pick(s, 3)) {
    case 0: { // a round-bellied pot with a lip
        const double r = unit * (0.9 + 0.3 * P::unit(s));
        cairo_arc(cr, x + r, foot - r, r, 0, 2 * M_PI);
        P::shaderound(cr, glaze, 3);
        P::rounded(cr, x + r * 0.5, foot - r * 2.3, r, r * 0.45, r * 0.15);
        P::shade(cr, glaze, 3);
        return r * 2;
    }
    case 1: { // a jar with a cork
        const double jw = unit * 1.3, jh = unit * (1.8 + 0.6 * P::unit(s));
        P::rounded(cr, x, foot - jh, jw, jh, unit * 0.3);
        P::shade(cr, P::mix(glaze, P::hex(0xF4F1EA), 0.35), 3);
        cairo_rectangle(cr, x + jw * 0.25, foot - jh - unit * 0.4, jw * 0.5, unit * 0.45);
        P::shade(cr, P::hex(0xC8A070), 2.5);
        return jw;
    }
    default: { // a rolled rug standing on end, banded
        const double rw = unit * 1.1, rh = unit * (3.2 + P::unit(s));
        P::rounded(cr, x, foot - rh, rw, rh, rw * 0.45);
        P::shade(cr, glaze, 3);
        for (const double b : {0.25, 0.7}) {
            cairo_rectangle(cr, x + 2, foot - rh * b, rw - 4, unit * 0.25);
            P::set(cr, P::hex(0xF2C230));
            cairo_fill(cr);
        }
        return rw;
    }
    }
}

// A plank shelf on two brackets from x0 to x1 at y, loaded with wares.
void shelf(cairo_t* cr, double x0, double x1, double y, double unit, std::uint32_t& s) {
    for (double x = x0 + unit * 0.5; x < x1 - unit * 2.6;)
        x += ware(cr, x, y, unit, s) + unit * (0.4 + 0.4 * P::unit(s));
    cairo_rectangle(cr, x0, y, x1 - x0, unit * 0.45);
    P::shade(cr, kPlank, 3);
    for (const double bx : {x0 + unit, x1 - unit * 1.6}) {
        cairo_move_to(cr, bx, y + unit * 0.45);
        cairo_line_to(cr, bx + unit * 0.6, y + unit * 0.45);
        cairo_line_to(cr, bx, y + unit * 1.5);
        cairo_close_path(cr);
        P::shade(cr, P::mix(kPlank, P::ink(), 0.3), 2.5);
    }
}

// A lantern hanging by its cord from the top to y: iron frame, brass cap, its flame's glow.
void lantern(cairo_t* cr, const Wares::Tones& t, double x, double y, double unit) {
    Depth::glow(cr, t.light, x, y + unit * 1.6, unit * 6, 0.4);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, y);
    P::inked(cr, P::hex(0x8A6A40), 3);
    P::rounded(cr, x - unit * 0.9, y + unit * 0.6, unit * 1.8, unit * 2.2, unit * 0.3);
    P::set(cr, t.light);
    cairo_fill_preserve(cr);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (const double side : {-0.5, 0.5}) {
        cairo_move_to(cr, x + side * unit * 1.8, y + unit * 0.6);
        cairo_line_to(cr, x + side * unit * 1.8, y + unit * 2.8);
    }
    cairo_move_to(cr, x, y + unit * 0.6);
    cairo_line_to(cr, x, y + unit * 2.8);
    P::set(cr, kIron);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, x - unit * 1.2, y + unit * 0.7);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + unit * 1.2, y + unit * 0.7);
    cairo_close_path(cr);
    P::shade(cr, kBrass, 3);
    P::rounded(cr, x - unit * 1.1, y + unit * 2.8, unit * 2.2, unit * 0.45, unit * 0.15);
    P::shade(cr, kBrass, 3);
}

// The post's sign: a board on two cords, a gold arrow each way on it (one good for another).
void sign(cairo_t* cr, double x, double y, double unit) {
    const double bw = unit * 9, bh = unit * 3.4;
    for (const double side : {-0.35, 0.35}) {
        cairo_move_to(cr, x + side * bw, 0);
        cairo_line_to(cr, x + side * bw, y);
        P::inked(cr, P::hex(0x8A6A40), 3);
    }
    P::rounded(cr, x - bw / 2, y, bw, bh, unit * 0.5);
    P::shade(cr, kPlank, 4);
    for (const int way : {-1, 1}) {
        const double ay = y + bh * (way < 0 ? 0.33 : 0.67), tip = x + way * bw * 0.32;
        cairo_move_to(cr, x - way * bw * 0.3, ay - unit * 0.22);
        cairo_line_to(cr, tip - way * unit * 0.9, ay - unit * 0.22);
        cairo_line_to(cr, tip - way * unit * 0.9, ay - unit * 0.6);
        cairo_line_to(cr, tip, ay);
        cairo_line_to(cr, tip - way * unit * 0.9, ay + unit * 0.6);
        cairo_line_to(cr, tip - way * unit * 0.9, ay + unit * 0.22);
        cairo_line_to(cr, x - way * bw * 0.3, ay + unit * 0.22);
        cairo_close_path(cr);
        P::shade(cr, P::hex(way < 0 ? 0xF2C230 : 0xE8E4DC), 2.5);
    }
}

// A crate of planks with a cross brace, its foot at y.
void crate(cairo_t* cr, double x, double foot, double side) {
    cairo_rectangle(cr, x, foot - side, side, side);
    P::shade(cr, P::hex(0xA86A38), 4);
    cairo_move_to(cr, x + side * 0.1, foot - side * 0.1);
    cairo_line_to(cr, x + side * 0.9, foot - side * 0.9);
    P::set(cr, P::mix(P::hex(0xA86A38), P::ink(), 0.4));
    cairo_set_line_width(cr, side * 0.08);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + side * 0.04, foot - side * 0.96, side * 0.92, side * 0.92);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

} // namespace

void Wares::dress(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    const double unit = h * 0.022;
    // The keeper stands on the left between two lengths of shelf, which run at her waist so
    // that her words' tail comes down to her hat over the bare wall; the wall behind her stays
    // bare, where the bottles of one long shelf ran behind her head and beside her face. The
    // right one shows past the last card.
    shelf(cr, 0, w * 0.1, h * 0.6, unit, s);
    shelf(cr, w * 0.23, w * 0.34, h * 0.6, unit, s);
    shelf(cr, w * 0.9, w, h * 0.44, unit, s);
    shelf(cr, w * 0.9, w, h * 0.22, unit, s);
    lantern(cr, t, w * 0.33, h * 0.1, unit);
    lantern(cr, t, w * 0.67, h * 0.1, unit);
    sign(cr, w * 0.5, h * 0.06, unit);
    const double floor = h * 0.8, big = h * 0.13;
    crate(cr, w - big * 1.1, floor, big);
    crate(cr, w - big * 2.05, floor, big * 0.85);
    crate(cr, w - big * 0.95, floor - big, big * 0.8);
}

} // namespace art
