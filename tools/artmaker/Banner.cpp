#include "Banner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Paint.h"
#include "Words.h"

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

namespace {

// The ribbon, bowed a little upward, with its gold edges, over a w x h area.
void ribbon(cairo_t* cr, Rgb c, int w, int h, double line) {
    tail(cr, c, w, h, -1, line);
    tail(cr, c, w, h, 1, line);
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
}

// A word centred at (cx, cy) in its language's face, white with a thick ink outline, shrunk
// to fit a width.
void banner_word(cairo_t* cr, const Words::Written& word, double cx, double cy, double size,
                 double width, double line) {
    cairo_select_font_face(cr, word.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, word.text.c_str(), &e);
    if (e.x_advance > width) {
        size *= width / e.x_advance;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, word.text.c_str(), &e);
    }
    cairo_move_to(cr, cx - e.x_advance / 2, cy + size * 0.36);
    cairo_text_path(cr, word.text.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line * 2);
    cairo_stroke_preserve(cr);
    P::set(cr, P::hex(0xFFF6D8));
    cairo_fill(cr);
}

// The coin and the star hung below the ribbon's ends, clear of their tails, beside which the
// fight's gold and experience are counted on plates. The star is the gold of the experience
// panel's star: the same points. WinCombatAnimation places the counts by these figures.
void medallions(cairo_t* cr, int w, int h, double line) {
    const double r = h * 0.09, y = h * 0.76;
    cairo_arc(cr, w * 0.1, y, r, 0, 2 * M_PI);
    P::shaderound(cr, kGold, line);
    cairo_arc(cr, w * 0.1, y, r * 0.6, 0, 2 * M_PI);
    P::set(cr, P::mix(kGold, P::ink(), 0.3));
    cairo_set_line_width(cr, line * 0.6);
    cairo_stroke(cr);
    P::star(cr, w * 0.9, y, r * 1.2, 5, 0.5);
    P::shade(cr, kGold, line);
}

} // namespace

void Banner::draw(cairo_t* cr, const std::string& n, int w, int h) {
    const Rgb c = P::colourOf(n);
    // The fight's banner spans the screen: the ribbon with its word above, the coin and the
    // star below its ends.
    const bool wide = P::has(n, "win_combat");
    const int rh = wide ? h * 2 / 3 : h;
    const double line = std::max(3.0, rh * 0.03);
    ribbon(cr, c, w, rh, line);
    const double s = rh * 0.62;
    if (wide) {
        // Between the crossed swords at 30% and 70% of the width.
        banner_word(cr, Words::victory(Words::languageOf(n)), w / 2.0, rh * 0.45, rh * 0.34,
                    w * 0.3, line);
        for (double x : {w * 0.3, w * 0.7}) {
            swords(cr, x, rh * 0.44, s, line);
            P::star(cr, x, rh * 0.44, s * 0.16, 5);
            P::shade(cr, kGold, line * 0.5);
        }
        medallions(cr, w, h, line);
    } else if (P::has(n, "episode")) {
        crown(cr, w / 2.0, rh * 0.44, s, line);
    } else {
        swords(cr, w / 2.0, rh * 0.44, s, line);
        P::star(cr, w / 2.0, rh * 0.44, s * 0.16, 5);
        P::shade(cr, kGold, line * 0.5);
    }
    // The glint moves along the ribbon frame by frame.
    const double gx = w * (0.2 + 0.2 * (framenumber(n) % 4));
    cairo_move_to(cr, gx, rh * 0.22);
    cairo_line_to(cr, gx + rh * 0.12, rh * 0.22);
    cairo_line_to(cr, gx - rh * 0.06, rh * 0.7);
    cairo_line_to(cr, gx - rh * 0.18, rh * 0.7);
    cairo_close_path(cr);
    P::set(cr, P::hex(0xFFFFFF), 0.3);
    cairo_fill(cr);
}

} // namespace art
