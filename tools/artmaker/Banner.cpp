#include "Banner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Paint.h"

namespace art {

namespace {

using P = Paint;

const Rgb kGold = P::hex(0xF2C230);

int framenumber(const std::string& n) {
    std::size_t i = n.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(n[i - 1]))) --i;
    return i == n.size() ? 0 : std::stoi(n.substr(i, 9));
}

// A tail behind one end of the ribbon, notched, in the ribbon's shadow tone.
void tail(cairo_t* cr, Rgb c, int w, int h, int side, double line) {
    const double edge = side < 0 ? 0.02 * w : 0.98 * w, inner = side < 0 ? 0.2 * w : 0.8 * w;
    cairo_move_to(cr, inner, h * 0.36);
    cairo_line_to(cr, edge, h * 0.36);
    cairo_line_to(cr, edge + side * -0.06 * w, h * 0.6);
    cairo_line_to(cr, edge, h * 0.84);
    cairo_line_to(cr, inner, h * 0.84);
    cairo_close_path(cr);
    P::shade(cr, P::mix(c, P::ink(), 0.35), line);
}

void swords(cairo_t* cr, double cx, double cy, double s, double line) {
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, side * M_PI / 4);
        cairo_rectangle(cr, -s * 0.05, -s * 0.5, s * 0.1, s * 0.7);
        P::shade(cr, P::hex(0xD8DCE6), line * 0.6);
        cairo_rectangle(cr, -s * 0.18, s * 0.2, s * 0.36, s * 0.07);
        P::shade(cr, kGold, line * 0.6);
        cairo_restore(cr);
    }
}

void crown(cairo_t* cr, double cx, double cy, double s, double line) {
    const double pts[][2] = {{-0.4, 0.25}, {-0.4, -0.2}, {-0.2, 0.02}, {0, -0.35},
                             {0.2, 0.02},  {0.4, -0.2},  {0.4, 0.25}};
    for (const auto& p : pts) cairo_line_to(cr, cx + p[0] * s, cy + p[1] * s);
    cairo_close_path(cr);
    P::shade(cr, kGold, line * 0.7);
}

} // namespace

void Banner::draw(cairo_t* cr, const std::string& n, int w, int h) {
    const Rgb c = P::colourOf(n);
    const double line = std::max(3.0, h * 0.03);
    tail(cr, c, w, h, -1, line);
    tail(cr, c, w, h, 1, line);
    // The ribbon, bowed a little upward.
    cairo_move_to(cr, w * 0.12, h * 0.24);
    cairo_curve_to(cr, w * 0.4, h * 0.14, w * 0.6, h * 0.14, w * 0.88, h * 0.24);
    cairo_line_to(cr, w * 0.88, h * 0.74);
    cairo_curve_to(cr, w * 0.6, h * 0.64, w * 0.4, h * 0.64, w * 0.12, h * 0.74);
    cairo_close_path(cr);
    P::shade(cr, c, line);
    cairo_move_to(cr, w * 0.14, h * 0.3);
    cairo_curve_to(cr, w * 0.4, h * 0.21, w * 0.6, h * 0.21, w * 0.86, h * 0.3);
    cairo_move_to(cr, w * 0.14, h * 0.68);
    cairo_curve_to(cr, w * 0.4, h * 0.59, w * 0.6, h * 0.59, w * 0.86, h * 0.68);
    P::set(cr, kGold);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // The emblem: a shield with crossed swords, or the episode's crown.
    const double s = h * 0.62;
    if (P::has(n, "episode")) {
        crown(cr, w / 2.0, h * 0.44, s, line);
    } else {
        swords(cr, w / 2.0, h * 0.44, s, line);
        P::star(cr, w / 2.0, h * 0.44, s * 0.16, 5);
        P::shade(cr, kGold, line * 0.5);
    }
    // The glint moves along the ribbon frame by frame.
    const double gx = w * (0.2 + 0.2 * (framenumber(n) % 4));
    cairo_move_to(cr, gx, h * 0.22);
    cairo_line_to(cr, gx + w * 0.04, h * 0.22);
    cairo_line_to(cr, gx - w * 0.02, h * 0.7);
    cairo_line_to(cr, gx - w * 0.06, h * 0.7);
    cairo_close_path(cr);
    P::set(cr, P::hex(0xFFFFFF), 0.3);
    cairo_fill(cr);
}

} // namespace art
