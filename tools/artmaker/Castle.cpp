#include "Castle.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using P = Paint;

// How a tower ends at its top.
enum class Cap { CONE, BATTLEMENT, FLAGGED };

struct Tower {
    double x, width, top;
    Cap cap;
};

// The highest a roof's point or a flag reaches (a share of the height): the fights' and the
// map's lines stand above it.
constexpr double kHighest = 0.13;

// A tower's stone: between the far and middle tones, now and then warmer, paler or darker.
Rgb stoneOf(const Castle::Tones& t, std::uint32_t& s) {
    Rgb c = P::mix(t.mid, t.far, 0.5 * P::unit(s));
    static const std::uint32_t kinds[] = {0x9A7A6A, 0xA8A8B8, 0x4A4058};
    return P::mix(c, P::hex(kinds[P::pick(s, 3)]), 0.15 + 0.2 * P::unit(s));
}

Rgb roofOf(std::uint32_t& s) {
    static const std::uint32_t roofs[] = {0xB83A3A, 0x9A3448, 0xC8583A, 0x7A3A5A, 0xA8443A};
    return P::mix(P::hex(roofs[P::pick(s, 5)]), P::ink(), 0.15 * P::unit(s));
}

// The courses of the tower's stone: bed joints of uneven spacing, a head joint or two on each.
void courses(cairo_t* cr, const Tower& t, Rgb stone, int h, std::uint32_t& s) {
    const Rgb joint = P::mix(stone, P::ink(), 0.45);
    for (double y = t.top + 14 + 10 * P::unit(s); y < h * 0.8; y += 22 + 18 * P::unit(s)) {
        cairo_move_to(cr, t.x + 3, y);
        cairo_line_to(cr, t.x + t.width - 3, y);
        const double head = t.x + t.width * (0.2 + 0.6 * P::unit(s));
        cairo_move_to(cr, head, y);
        cairo_line_to(cr, head, y + 14);
    }
    P::set(cr, joint, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The marks of age: a crack down from a course and a few pits.
void wear(cairo_t* cr, const Tower& t, Rgb stone, int h, std::uint32_t& s) {
    const Rgb dark = P::mix(stone, P::ink(), 0.55);
    for (int i = P::pick(s, 5); i > 0; --i) {
        cairo_arc(cr, t.x + t.width * (0.15 + 0.7 * P::unit(s)),
                  t.top + (h * 0.75 - t.top) * P::unit(s), 2 + 3 * P::unit(s), 0, 2 * M_PI);
        P::set(cr, dark, 0.6);
        cairo_fill(cr);
    }
    if (P::pick(s, 2)) return;
    const double x = t.x + t.width * (0.25 + 0.5 * P::unit(s)),
                 y = t.top + (h * 0.7 - t.top) * P::unit(s);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 8, y + 24);
    cairo_line_to(cr, x - 4, y + 46 + 30 * P::unit(s));
    P::set(cr, dark, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// One to three windows down the tower: lit arches, or dark arrow slits.
void windows(cairo_t* cr, const Tower& t, const Castle::Tones& c, int h, std::uint32_t& s) {
    const int count = 1 + P::pick(s, 3);
    double y = t.top + h * (0.04 + 0.03 * P::unit(s));
    for (int i = 0; i < count && y < h * 0.6; ++i) {
        const bool lit = P::pick(s, 3) != 0;
        const double ww = lit ? t.width * (0.22 + 0.14 * P::unit(s)) : 10, wh = lit ? ww * 1.7 : 34;
        const double x = t.x + t.width * (0.3 + 0.4 * P::unit(s)) - ww / 2;
        cairo_move_to(cr, x, y + wh);
        cairo_line_to(cr, x, y + ww / 2);
        cairo_arc(cr, x + ww / 2, y + ww / 2, ww / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + ww, y + wh);
        cairo_close_path(cr);
        P::set(cr, lit ? P::mix(c.light, P::hex(0xF08A24), 0.3 * P::unit(s)) : P::ink(), 0.9);
        cairo_fill_preserve(cr);
        P::set(cr, P::ink(), 0.8);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        y += wh + h * (0.05 + 0.06 * P::unit(s));
    }
}

// A cone roof over the tower's top, its pitch and eaves its own, clipped below the top band.
double cone(cairo_t* cr, const Tower& t, int h, std::uint32_t& s) {
    const double eave = 6 + 12 * P::unit(s);
    const double tall = std::min(t.width * (0.8 + 0.7 * P::unit(s)), t.top - h * kHighest);
    cairo_move_to(cr, t.x - eave, t.top);
    cairo_line_to(cr, t.x + t.width / 2, t.top - tall);
    cairo_line_to(cr, t.x + t.width + eave, t.top);
    cairo_close_path(cr);
    P::shade(cr, roofOf(s), 5);
    // The roof's tiles: a few rows across its cone.
    for (double f = 0.3 + 0.15 * P::unit(s); f < 0.95; f += 0.22 + 0.1 * P::unit(s)) {
        const double y = t.top - tall * (1 - f), half = (t.width / 2 + eave) * f;
        cairo_move_to(cr, t.x + t.width / 2 - half + 4, y);
        cairo_line_to(cr, t.x + t.width / 2 + half - 4, y);
    }
    P::set(cr, P::ink(), 0.3);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return t.top - tall;
}

// A crenellated top on a corbelled ledge a little wider than the tower; now and then a merlon
// has fallen.
void battlement(cairo_t* cr, const Tower& t, Rgb stone, int h, std::uint32_t& s) {
    const double ledge = 8, crenel = h * 0.035, x0 = t.x - ledge, width = t.width + 2 * ledge;
    const int merlons = 3 + P::pick(s, 2), lost = P::pick(s, merlons + 2);
    const double step = width / (2 * merlons - 1);
    cairo_move_to(cr, x0, t.top + 18);
    cairo_line_to(cr, x0, t.top);
    for (int i = 0; i < merlons; ++i) {
        const double left = x0 + 2 * i * step, top = t.top - crenel * (i == lost ? 0.3 : 1.0);
        cairo_line_to(cr, left, top);
        cairo_line_to(cr, left + step, top);
        cairo_line_to(cr, left + step, t.top);
        if (i + 1 < merlons) cairo_line_to(cr, left + 2 * step, t.top);
    }
    cairo_line_to(cr, x0 + width, t.top + 18);
    cairo_close_path(cr);
    P::shade(cr, P::mix(stone, P::ink(), 0.1), 4);
}

void flag(cairo_t* cr, double x, double apex, int h, std::uint32_t& s) {
    const double top = std::max(h * kHighest, apex - h * 0.06);
    cairo_move_to(cr, x, apex);
    cairo_line_to(cr, x, top);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const double reach = 36 + 14 * P::unit(s);
    cairo_move_to(cr, x, top);
    cairo_curve_to(cr, x + reach * 0.5, top - 6, x + reach * 0.6, top + 12, x + reach, top + 6);
    cairo_line_to(cr, x + reach * 0.8, top + 14);
    cairo_curve_to(cr, x + reach * 0.5, top + 22, x + reach * 0.3, top + 14, x, top + 22);
    cairo_close_path(cr);
    P::shade(cr, P::hex(P::pick(s, 2) ? 0xF2C230 : 0x3B6FD8), 3);
}

void tower(cairo_t* cr, const Tower& t, const Castle::Tones& c, int h, std::uint32_t& s) {
    const Rgb stone = stoneOf(c, s);
    cairo_rectangle(cr, t.x, t.top, t.width, h);
    P::shade(cr, stone, 5);
    courses(cr, t, stone, h, s);
    wear(cr, t, stone, h, s);
    windows(cr, t, c, h, s);
    if (t.cap == Cap::BATTLEMENT) {
        battlement(cr, t, stone, h, s);
        return;
    }
    const double apex = cone(cr, t, h, s);
    if (t.cap == Cap::FLAGGED) flag(cr, t.x + t.width / 2, apex, h, s);
}

// The curtain wall behind the towers, its merlons of uneven width with gaps where some fell.
void curtain(cairo_t* cr, const Castle::Tones& c, int w, int h, std::uint32_t& s) {
    const double top = h * 0.55, crenel = h * 0.028;
    cairo_move_to(cr, -10, h + 10);
    cairo_line_to(cr, -10, top);
    for (double x = -10; x < w + 10;) {
        const double merlon = 34 + 26 * P::unit(s), gap = 22 + 14 * P::unit(s);
        const double up = P::pick(s, 7) == 0 ? crenel * 0.4 : crenel;
        cairo_line_to(cr, x, top - up);
        cairo_line_to(cr, x + merlon, top - up);
        cairo_line_to(cr, x + merlon, top);
        cairo_line_to(cr, x + merlon + gap, top);
        x += merlon + gap;
    }
    cairo_line_to(cr, w + 10, top);
    cairo_line_to(cr, w + 10, h + 10);
    cairo_close_path(cr);
    P::shade(cr, P::mix(c.far, c.mid, 0.35), 5);
}

} // namespace

void Castle::towers(cairo_t* cr, const Tones& c, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    curtain(cr, c, w, h, s);
    double widths[] = {0.052, 0.064, 0.077, 0.09, 0.104};
    double tops[] = {0.2, 0.25, 0.3, 0.35, 0.4};
    Cap caps[] = {Cap::CONE, Cap::BATTLEMENT, Cap::FLAGGED, Cap::CONE, Cap::CONE};
    P::shuffle(widths, s);
    P::shuffle(tops, s);
    P::shuffle(caps, s);
    for (int i = 0; i < 5; ++i) {
        const double tw = w * widths[i], cx = w * (0.155 + 0.19 * i + 0.05 * (P::unit(s) - 0.5));
        // a flag needs room above its roof
        const Cap cap = caps[i] == Cap::FLAGGED && tops[i] < 0.26 ? Cap::CONE : caps[i];
        tower(cr, {cx - tw / 2, tw, h * (tops[i] + 0.02 * P::unit(s)), cap}, c, h, s);
    }
}

} // namespace art
