#include "Crest.h"

#include <algorithm>
#include <cmath>

#include "Paint.h"

namespace art {

namespace {

using P = Paint;

// The shield's outline: a flat top with its corners cut, straight sides down to the waist,
// then two curves to the point.
void shield(cairo_t* cr, double x, double y, double w, double h) {
    const double cut = w * 0.08, waist = y + h * 0.52;
    cairo_new_path(cr);
    cairo_move_to(cr, x + cut, y);
    cairo_line_to(cr, x + w - cut, y);
    cairo_line_to(cr, x + w, y + cut);
    cairo_line_to(cr, x + w, waist);
    cairo_curve_to(cr, x + w, y + h * 0.8, x + w * 0.7, y + h * 0.92, x + w / 2, y + h);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.92, x, y + h * 0.8, x, waist);
    cairo_line_to(cr, x, y + cut);
    cairo_close_path(cr);
}

// The field's second tint over the shield (clipped to it): a chief, a bend, a chevron or
// a pale, as the pattern number says.
void partition(cairo_t* cr, int pattern, double x, double y, double w, double h) {
    cairo_new_path(cr);
    if (pattern == 0) {
        cairo_rectangle(cr, x, y, w, h * 0.26);
    } else if (pattern == 1) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w * 0.38, y);
        cairo_line_to(cr, x + w, y + h * 0.62);
        cairo_line_to(cr, x + w, y + h);
        cairo_line_to(cr, x + w * 0.62, y + h);
        cairo_line_to(cr, x, y + h * 0.38);
        cairo_close_path(cr);
    } else if (pattern == 2) {
        cairo_move_to(cr, x, y + h * 0.72);
        cairo_line_to(cr, x + w / 2, y + h * 0.34);
        cairo_line_to(cr, x + w, y + h * 0.72);
        cairo_line_to(cr, x + w, y + h * 0.95);
        cairo_line_to(cr, x + w / 2, y + h * 0.57);
        cairo_line_to(cr, x, y + h * 0.95);
        cairo_close_path(cr);
    } else {
        cairo_rectangle(cr, x + w / 2, y, w / 2, h);
    }
}

} // namespace

void Crest::draw(cairo_t* cr, const std::string& n, int w, int h) {
    const double s = std::min(w, h), line = s * 0.03, rim = s * 0.045;
    const double x = s * 0.1, y = s * 0.05, sw = w - 2 * x, sh = h - y - s * 0.07;
    const Rgb field = P::colourOf(n), gold = P::hex(0xF2C230);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A soft shadow under it, as the plates have.
    shield(cr, x + s * 0.02, y + s * 0.035, sw, sh);
    P::set(cr, P::ink(), 0.35);
    cairo_fill(cr);
    // The gold rim, then the field inside it in two tints.
    shield(cr, x, y, sw, sh);
    P::shade(cr, gold, line);
    const double ix = x + rim, iy = y + rim, iw = sw - 2 * rim, ih = sh - 2.2 * rim;
    shield(cr, ix, iy, iw, ih);
    P::shadeflat(cr, P::darker(field, 0.15));
    cairo_save(cr);
    shield(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    partition(cr, static_cast<int>(P::hashOf(n) % 4), ix, iy, iw, ih);
    P::set(cr, P::lighter(field, 0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    shield(cr, ix, iy, iw, ih);
    P::set(cr, P::ink(), 0.8);
    cairo_set_line_width(cr, line * 0.6);
    cairo_stroke(cr);
    // Three studs along the top, clear of the monogram.
    for (const double k : {0.3, 0.5, 0.7}) {
        cairo_arc(cr, x + sw * k, y + rim * 0.5, rim * 0.42, 0, 2 * M_PI);
        P::set(cr, P::lighter(gold, 0.5));
        cairo_fill_preserve(cr);
        P::set(cr, P::ink());
        cairo_set_line_width(cr, line * 0.4);
        cairo_stroke(cr);
    }
    // The medallion the monogram stands on: dark, so the letters read on any colour, ringed
    // in gold.
    const double cx = w / 2.0, cy = iy + ih * 0.47, r = iw * 0.36;
    cairo_arc(cr, cx + s * 0.01, cy + s * 0.015, r, 0, 2 * M_PI);
    P::set(cr, P::ink(), 0.4);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    P::setvertical(cr, cy - r, cy + r, {{0, P::hex(0x3A3048)}, {1, P::hex(0x221C2C)}});
    cairo_fill_preserve(cr);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - line * 1.4, 0, 2 * M_PI);
    P::set(cr, gold, 0.85);
    cairo_set_line_width(cr, line * 0.5);
    cairo_stroke(cr);
}

} // namespace art
