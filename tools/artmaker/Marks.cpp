#include "Marks.h"

#include <algorithm>
#include <cmath>

#include "Paint.h"

namespace art {

using P = Paint;

void Marks::sign(cairo_t* cr, const std::string& n, int w, int h) {
    const double left = w * 0.16, right = w * 0.84, top = h * 0.25, bottom = h * 0.97;
    const double line = std::max(3.0, w * 0.008);
    // The ropes from the top edge to the board's corners.
    for (double x : {left + w * 0.1, right - w * 0.1}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, top + line);
    }
    P::set(cr, P::hex(0x6B4A2B));
    cairo_set_line_width(cr, line * 2.2);
    cairo_stroke(cr);
    // The frame, then the cream face inside it with a faint edge in the name's colour.
    P::rounded(cr, left, top, right - left, bottom - top, w * 0.04);
    P::shade(cr, P::hex(0x9A6434), line);
    const double inset = w * 0.035;
    P::rounded(cr, left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset,
               w * 0.025);
    P::set(cr, P::hex(0xF6E7C8));
    cairo_fill_preserve(cr);
    P::set(cr, P::colourOf(n), 0.35);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // Nail heads at the ropes' ends.
    for (double x : {left + w * 0.1, right - w * 0.1}) {
        cairo_arc(cr, x, top + inset * 0.5, line * 1.6, 0, 2 * M_PI);
        P::set(cr, P::hex(0xC8C8C8));
        cairo_fill(cr);
    }
}

void Marks::arrow(cairo_t* cr, const std::string& n, int w, int h) {
    const double line = std::max(2.0, std::min(w, h) * 0.05);
    const bool up = P::has(n, "uparrow"), down = P::has(n, "downarrow");
    // The flee arrow leads back: the viewers' "previous", pointing left.
    const bool back = P::has(n, "fleearrow") || P::has(n, "leftarrow");
    const bool turned = up || down;
    cairo_translate(cr, w / 2.0, h / 2.0);
    if (turned) cairo_rotate(cr, up ? -M_PI / 2 : M_PI / 2);
    if (back) cairo_scale(cr, -1, 1);
    // Pointing along x in the turned frame: half its length, half its height. The character
    // select's arrows are shorter, toward their tips, to keep off the signs beside them.
    const double shorter = P::has(n, "charselect") ? 0.7 : 1.0;
    cairo_translate(cr, (turned ? h : w) * (1 - shorter) / 2, 0);
    const double half = ((turned ? h : w) / 2.0 - line * 2) * shorter;
    const double tall = (turned ? w : h) / 2.0 - line * 2, shaft = tall * 0.34;
    cairo_move_to(cr, -half, -shaft);
    cairo_line_to(cr, 0, -shaft);
    cairo_line_to(cr, 0, -tall);
    cairo_line_to(cr, half, 0);
    cairo_line_to(cr, 0, tall);
    cairo_line_to(cr, 0, shaft);
    cairo_line_to(cr, -half, shaft);
    cairo_close_path(cr);
    P::shade(cr, P::colourOf(n), line);
}

void Marks::cursor(cairo_t* cr, const std::string& n, int w, int h) {
    const double line = std::max(2.0, std::min(w, h) * 0.09), arm = std::min(w, h) * 0.32;
    const double l = line, t = line, r = w - line, b = h - line;
    // Each corner: from the end of one arm to the corner and along the other.
    const double corners[4][6] = {{l, t + arm, l, t, l + arm, t},
                                  {r - arm, t, r, t, r, t + arm},
                                  {r, b - arm, r, b, r - arm, b},
                                  {l + arm, b, l, b, l, b - arm}};
    for (const auto& c : corners) {
        cairo_move_to(cr, c[0], c[1]);
        cairo_line_to(cr, c[2], c[3]);
        cairo_line_to(cr, c[4], c[5]);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line * 1.8);
    cairo_stroke_preserve(cr);
    P::set(cr, P::colourOf(n));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

} // namespace art
