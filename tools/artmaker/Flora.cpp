#include "Flora.h"

#include <cmath>

namespace art {

namespace {

using P = Paint;

// A green drawn toward a yellower or a bluer one by the scatter, a little lighter or darker.
Rgb hueOf(Rgb base, std::uint32_t& s) {
    const Rgb warm = P::hex(0x8AA83A), cool = P::hex(0x2A6A6A);
    Rgb c = P::mix(base, P::unit(s) < 0.5 ? warm : cool, 0.3 * P::unit(s));
    return P::mix(c, P::unit(s) < 0.5 ? P::ink() : P::hex(0xFFFFFF), 0.12 * P::unit(s));
}

void trunk(cairo_t* cr, double x, double top, double half, double foot, Rgb c) {
    P::trapezoid(cr, x, top, half * 0.7, foot, half * 1.3);
    P::shadeflat(cr, c, false); // a trunk is too narrow for a highlight
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// A round crown of overlapping circles about r across, centred at (x, y).
void roundCrown(cairo_t* cr, double x, double y, double r, Rgb c, std::uint32_t& s) {
    const int lobes = 4 + P::pick(s, 4);
    for (int i = 0; i < lobes; ++i) {
        const double a = 2 * M_PI * i / lobes + P::unit(s);
        const double lr = r * (0.45 + 0.25 * P::unit(s));
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + cos(a) * r * 0.5, y + sin(a) * r * 0.35, lr, 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
    P::mass(cr, c, 2.5);
}

// A pointed crown of stacked tiers from y down, tall high and r wide at its foot, which lies
// a tenth of its height above y + tall.
void pointedCrown(cairo_t* cr, double x, double y, double r, double tall, Rgb c, std::uint32_t& s) {
    const int tiers = 3 + P::pick(s, 2);
    for (int i = 0; i < tiers; ++i) {
        const double top = y + tall * i / (tiers + 1.0),
                     foot = y + tall * (i + 1.6) / (tiers + 1.0);
        const double half = r * (0.45 + 0.55 * (i + 1.0) / tiers);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half, foot);
        cairo_line_to(cr, x - half, foot);
        cairo_close_path(cr);
    }
    P::mass(cr, c, 2.5);
}

// One leaf from the origin along the negative y axis, long by wide, with its midrib.
void leaf(cairo_t* cr, double len, double wide, Rgb c) {
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, wide, -len * 0.25, wide * 0.8, -len * 0.8, 0, -len);
    cairo_curve_to(cr, -wide * 0.8, -len * 0.8, -wide, -len * 0.25, 0, 0);
    cairo_close_path(cr);
    P::shade(cr, c, 3.5);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -len * 0.92);
    P::set(cr, P::mix(c, P::ink(), 0.45), 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A clump at (x, y): three to six leaves fanning from it, each its own length, width and hue.
void clump(cairo_t* cr, const Flora::Tones& t, double x, double y, double size, std::uint32_t& s) {
    const int count = 3 + P::pick(s, 4);
    const double narrow = 0.12 + 0.22 * P::unit(s); // blades to broad paddles
    for (int i = 0; i < count; ++i) {
        const double spread = count > 1 ? (i / (count - 1.0) - 0.5) : 0;
        const double len = size * (0.6 + 0.5 * P::unit(s));
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, spread * 2.2 + (P::unit(s) - 0.5) * 0.3);
        leaf(cr, len, len * narrow * (0.8 + 0.4 * P::unit(s)), hueOf(t.mid, s));
        cairo_restore(cr);
    }
}

void vine(cairo_t* cr, const Flora::Tones& t, double x, double len, std::uint32_t& s) {
    const double sway = 20 + 30 * P::unit(s);
    cairo_move_to(cr, x, -5);
    cairo_curve_to(cr, x + sway, len * 0.4, x - sway, len * 0.7, x + sway * 0.3, len);
    P::set(cr, hueOf(t.mid, s));
    cairo_set_line_width(cr, 6 + 6 * P::unit(s));
    cairo_stroke(cr);
    for (double f = 0.3; f < 0.95; f += 0.2 + 0.15 * P::unit(s)) { // small leaves along it
        cairo_save(cr);
        cairo_translate(cr, x + sway * (f < 0.55 ? 0.4 : -0.2), len * f);
        cairo_rotate(cr, (P::pick(s, 2) ? 1 : -1) * (1.6 + 0.5 * P::unit(s)));
        leaf(cr, 26 + 16 * P::unit(s), 10, hueOf(t.mid, s));
        cairo_restore(cr);
    }
}

} // namespace

void Flora::woods(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    for (int row = 0; row < 2; ++row) {
        if (row) { // the night's mist between the rows
            P::set(cr, t.mist, 0.35);
            cairo_paint(cr);
        }
        const int count = row ? 8 : 11;
        for (int i = 0; i < count; ++i) {
            const double size = (row ? 1.0 : 0.7) * (0.75 + 0.5 * P::unit(s));
            const double x = w * (i + 0.2 + 0.6 * P::unit(s)) / count;
            const double r = w * 0.075 * size, top = h * (row ? 0.2 : 0.14) + h * 0.12 * P::unit(s);
            const Rgb leaves = hueOf(row ? t.mid : t.far, s);
            trunk(cr, x, top, w * 0.012 * size + 4, h, P::mix(leaves, P::hex(0x3A2A1A), 0.45));
            if (P::pick(s, 3) == 0)
                pointedCrown(cr, x, top - r * 0.8, r, r * (2.2 + 0.8 * P::unit(s)), leaves, s);
            else
                roundCrown(cr, x, top, r, leaves, s);
        }
    }
}

void Flora::pines(cairo_t* cr, const Tones& t, double y, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    for (int i = 0; i < 12; ++i) {
        const double x = w * (i + 0.2 + 0.6 * P::unit(s)) / 12, r = h * (0.03 + 0.025 * P::unit(s));
        const double tall = r * (3 + 1.5 * P::unit(s)), top = h * y - r * 0.5 - tall * 0.9;
        trunk(cr, x, h * y - r, r * 0.18 + 2, h * y, P::hex(0x4A3424));
        pointedCrown(cr, x, top, r, tall, hueOf(t.mid, s), s);
    }
}

void Flora::undergrowth(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed, bool vines,
                        double reach) {
    std::uint32_t s = seed;
    P::layer(cr, vines, [&] {
        for (int i = 0; i < 6; ++i) // hanging vines, each its own length and sway
            vine(cr, t, w * (0.08 + 0.16 * i + 0.05 * P::unit(s)),
                 h * (0.22 + 0.14 * P::unit(s)) * reach, s);
    });
    for (int i = 0; i < 9; ++i) {
        const double x = w * (i + 0.15 + 0.7 * P::unit(s)) / 9, y = h * (0.72 + 0.07 * P::unit(s));
        clump(cr, t, x, y, h * (0.14 + 0.14 * P::unit(s)), s);
    }
}

} // namespace art
