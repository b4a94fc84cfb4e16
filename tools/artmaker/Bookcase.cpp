#include "Bookcase.h"

#include <algorithm>
#include <cmath>

#include "Depth.h"

namespace art {

namespace {

using P = Paint;

// A binding: a cloth of the palette or a leather, darker or lighter by the scatter.
Rgb bindingOf(std::uint32_t& s) {
    static const std::uint32_t cloths[] = {0xB83A3A, 0x3B6FD8, 0x4CAF50, 0xC8742A, 0x8E4FC8,
                                           0x6B3E1F, 0x8A5A2A, 0x2F6B4F, 0x7A2A3A};
    const Rgb c = P::hex(cloths[P::pick(s, 9)]);
    return P::mix(c, P::unit(s) < 0.6 ? P::ink() : P::hex(0xF4F1EA), 0.25 * P::unit(s));
}

// A spine from its foot at (x, foot), wide by tall, tilted by lean (radians, about its foot's
// right corner): its binding, gold bands across it now and then, a label on some.
void spine(cairo_t* cr, double x, double foot, double wide, double tall, double lean,
           std::uint32_t& s) {
    cairo_save(cr);
    cairo_translate(cr, x + wide, foot);
    cairo_rotate(cr, lean);
    cairo_rectangle(cr, -wide, -tall, wide, tall);
    const Rgb c = bindingOf(s);
    P::shadeflat(cr, c, false);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const Rgb gold = P::mix(P::hex(0xF2C230), c, 0.35);
    if (P::pick(s, 2) == 0)
        for (const double band : {0.12, 0.85}) {
            cairo_rectangle(cr, -wide + 3, -tall * band - 2, wide - 6, 4);
            P::set(cr, gold);
            cairo_fill(cr);
        }
    if (P::pick(s, 3) == 0) {
        cairo_rectangle(cr, -wide * 0.75, -tall * 0.6, wide * 0.5, tall * 0.2);
        P::set(cr, P::mix(P::hex(0xF4F1EA), c, 0.3));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A pile of books lying flat, from x along the shelf; returns its width.
double pile(cairo_t* cr, double x, double foot, double unit, std::uint32_t& s) {
    const int count = 2 + P::pick(s, 3);
    double y = foot, widest = 0;
    for (int i = 0; i < count; ++i) {
        const double bw = unit * (3 + 1.2 * P::unit(s)), bh = unit * (0.5 + 0.3 * P::unit(s));
        const double off = unit * 0.4 * P::unit(s);
        cairo_rectangle(cr, x + off, y - bh, bw, bh);
        P::shadeflat(cr, bindingOf(s), false);
        P::set(cr, P::ink());
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        y -= bh;
        widest = std::max(widest, bw + off);
    }
    return widest;
}

// A candle in its holder, its flame and glow; returns its width.
double candle(cairo_t* cr, const Bookcase::Tones& t, double x, double foot, double unit) {
    const double cx = x + unit;
    Depth::glow(cr, t.light, cx, foot - unit * 3.2, unit * 4, 0.35);
    P::ellipse(cr, cx, foot - unit * 0.2, unit * 0.9, unit * 0.25);
    P::shade(cr, P::hex(0xC8A040), 2.5);
    cairo_rectangle(cr, cx - unit * 0.3, foot - unit * 2.4, unit * 0.6, unit * 2.2);
    P::shade(cr, P::hex(0xF4E8C8), 2.5);
    P::ellipse(cr, cx, foot - unit * 2.8, unit * 0.2, unit * 0.4);
    P::set(cr, t.light);
    cairo_fill(cr);
    return unit * 2.2;
}

// A small globe on its stand; returns its width.
double globe(cairo_t* cr, double x, double foot, double unit) {
    const double cx = x + unit * 1.3, r = unit * 1.1;
    cairo_rectangle(cr, cx - unit * 0.7, foot - unit * 0.35, unit * 1.4, unit * 0.35);
    P::shade(cr, P::hex(0x6B3E1F), 2.5);
    cairo_arc(cr, cx, foot - unit * 0.5 - r, r, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0x3B8AC8), 2.5);
    P::ellipse(cr, cx - r * 0.2, foot - unit * 0.5 - r * 1.1, r * 0.45, r * 0.3);
    P::set(cr, P::hex(0x4CAF50));
    cairo_fill(cr);
    return unit * 2.6;
}

// One shelf's load from x0 to x1 standing on foot, books of about unit wide and up to tall.
void shelfload(cairo_t* cr, const Bookcase::Tones& t, double x0, double x1, double foot,
               double unit, double tall, std::uint32_t& s) {
    for (double x = x0; x < x1 - unit * 3;) {
        const int pick = P::pick(s, 40);
        if (pick == 0) {
            x += candle(cr, t, x, foot, unit) + unit * 0.5;
        } else if (pick == 1) {
            x += globe(cr, x, foot, unit) + unit * 0.5;
        } else if (pick < 5) {
            x += pile(cr, x, foot, unit, s) + unit * 0.3;
        } else {
            const double bw = unit * (0.8 + 0.9 * P::unit(s)), bh = tall * (0.7 + 0.3 * P::unit(s));
            // Now and then one leans on its neighbour, its foot set back.
            const bool leans = pick < 7 && x > x0 + unit;
            spine(cr, x, foot, bw, bh, leans ? -0.25 : 0, s);
            x += bw + (leans ? bh * 0.25 : 1.5);
        }
    }
}

// A pillar from x, wide by the picture's height: fluted, with a capital and a base.
void pillar(cairo_t* cr, const Bookcase::Tones& t, double x, double wide, int h) {
    cairo_rectangle(cr, x, -5, wide, h + 10);
    P::shadeflat(cr, t.far, false);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int f = 1; f < 5; ++f) { // the flutes
        const double fx = x + wide * f / 5.0;
        cairo_move_to(cr, fx, h * 0.1);
        cairo_line_to(cr, fx, h * 0.72);
    }
    P::set(cr, P::mix(t.far, P::ink(), 0.45));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (const double y : {0.06, 0.74}) { // the capital and the base
        P::rounded(cr, x - wide * 0.06, h * y, wide * 1.12, h * 0.04, 4);
        P::shade(cr, P::mix(t.far, t.light, 0.15), 4);
    }
}

} // namespace

void Bookcase::shelves(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    const double unit = w / 64.0;
    for (int r = 0; r < 4; ++r) {
        const double foot = h * (0.23 + 0.17 * r);
        shelfload(cr, t, w * 0.01, w * 0.99, foot, unit, h * 0.125, s);
        cairo_rectangle(cr, -5, foot, w + 10, 16); // the board, its lip lit
        P::shade(cr, t.mid, 4);
        cairo_move_to(cr, 0, foot + 4);
        cairo_line_to(cr, w, foot + 4);
        P::set(cr, P::mix(t.mid, t.light, 0.4), 0.6);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    pillar(cr, t, 0, w * 0.14, h);
    pillar(cr, t, w * 0.86, w * 0.14, h);
}

} // namespace art
