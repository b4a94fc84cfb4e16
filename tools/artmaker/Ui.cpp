#include "Ui.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Paint.h"
#include "Symbols.h"

namespace art {

namespace {

using P = Paint;

const Rgb kWhite = {1, 1, 1};

// The number at the end of a name (a frame or a face), or -1.
int trailing(const std::string& n) {
    std::size_t i = n.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(n[i - 1]))) --i;
    return i == n.size() ? -1 : std::stoi(n.substr(i, 9));
}

// The frame language: ink outline, a band of the colour's dark tone and the face inside with a
// top highlight and a bottom shadow line.
void frame(cairo_t* cr, Rgb c, double x, double y, double w, double h, double band, double r,
           bool shine, bool soft = false) {
    const double line = std::max(3.0, band * 0.35);
    P::rounded(cr, x, y, w, h, r);
    P::set(cr, P::mix(c, P::ink(), 0.45));
    cairo_fill_preserve(cr);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    const double i = band;
    P::rounded(cr, x + i, y + i, w - 2 * i, h - 2 * i, std::max(2.0, r - i * 0.6));
    if (soft)
        P::shadesoft(cr, c);
    else
        P::shadeflat(cr, c, shine);
    cairo_new_path(cr);
    // Rivets in the band's corners.
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, x + (k % 2 ? w - band / 2 - 2 : band / 2 + 2),
                  y + (k / 2 ? h - band / 2 - 2 : band / 2 + 2), band * 0.18, 0, 2 * M_PI);
        P::set(cr, P::mix(c, kWhite, 0.5));
        cairo_fill(cr);
    }
}

// The face's pattern: fine diagonal hatching at low alpha.
void hatch(cairo_t* cr, double x, double y, double w, double h, Rgb c, double step) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (double d = -h; d < w; d += step) {
        cairo_move_to(cr, x + d, y + h);
        cairo_line_to(cr, x + d + h, y);
    }
    P::set(cr, c, 0.12);
    cairo_set_line_width(cr, step * 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

const Rgb kPlum = {0.29, 0.13, 0.28};

// The soft shadow under a button's plate: layers widening and fading.
void platshadow(cairo_t* cr, double x, double y, double w, double h, double r, double drop) {
    for (int k = 4; k >= 1; --k) {
        const double grow = k * h * 0.035;
        P::rounded(cr, x - grow * 0.5, y + drop + grow * 0.3, w + grow, h, r + grow * 0.5);
        P::set(cr, P::hex(0x0B0610), 0.16);
        cairo_fill(cr);
    }
}

// The warm light along the inside of the rim of a button under the pointer.
void platglow(cairo_t* cr, double x, double y, double w, double h, double r, double rim) {
    cairo_save(cr);
    P::rounded(cr, x, y, w, h, r);
    cairo_clip_preserve(cr);
    P::set(cr, P::hex(0xFFD45C), 0.2);
    for (const double width : {rim * 5.0, rim * 3.4, rim * 2.2}) {
        cairo_set_line_width(cr, width);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

// The plate's face on the current path: the tone lit from above, a grain of faint wavy lines
// (the same on every look of one kind of button) and a soft sheen over its upper part.
void platface(cairo_t* cr, Rgb tone, double y, double h, std::uint32_t seed) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_save(cr);
    cairo_clip(cr);
    P::setvertical(
        cr, y, y + h,
        {{0, P::mix(tone, kWhite, 0.14)}, {0.55, tone}, {1, P::mix(tone, P::ink(), 0.38)}});
    cairo_paint(cr);
    for (int line = 0; line < 7; ++line) {
        const double ly = y + h * (0.12 + 0.13 * line) + h * 0.04 * (P::unit(seed) - 0.5);
        const double phase = P::unit(seed) * 2 * M_PI, wave = h * (0.02 + 0.03 * P::unit(seed));
        cairo_move_to(cr, x0, ly);
        for (double lx = x0; lx <= x1; lx += h * 0.1)
            cairo_line_to(cr, lx, ly + wave * std::sin(phase + (lx - x0) / (h * 0.9)));
        P::set(cr, line % 2 ? P::ink() : kWhite, line % 2 ? 0.12 : 0.05);
        cairo_set_line_width(cr, h * (0.015 + 0.02 * P::unit(seed)));
        cairo_stroke(cr);
    }
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.14);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
    cairo_set_source(cr, sheen);
    cairo_rectangle(cr, x0, y, x1 - x0, h * 0.5);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    cairo_new_path(cr);
}

// The plate's rim: a metal band graded from its light top to its dark foot between an ink
// line outside and a dark line inside.
void platrim(cairo_t* cr, double x, double y, double w, double h, double r, double rim, Rgb light,
             Rgb dark) {
    P::rounded(cr, x - rim * 0.6, y - rim * 0.6, w + rim * 1.2, h + rim * 1.2, r + rim * 0.6);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, rim * 0.35);
    cairo_stroke(cr);
    P::rounded(cr, x, y, w, h, r);
    P::setvertical(cr, y - rim, y + h + rim,
                   {{0, light}, {0.5, P::mix(light, dark, 0.45)}, {1, dark}});
    cairo_set_line_width(cr, rim);
    cairo_stroke(cr);
    P::rounded(cr, x + rim * 0.55, y + rim * 0.55, w - rim * 1.1, h - rim * 1.1, r - rim * 0.55);
    P::set(cr, P::mix(dark, P::ink(), 0.5), 0.8);
    cairo_set_line_width(cr, rim * 0.25);
    cairo_stroke(cr);
}

void pips(cairo_t* cr, int face, double x, double y, double s, Rgb c) {
    static const int at[7][9] = {{0},
                                 {0, 0, 0, 0, 1},
                                 {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                 {1, 0, 0, 0, 1, 0, 0, 0, 1},
                                 {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                 {1, 0, 1, 0, 1, 0, 1, 0, 1},
                                 {1, 0, 1, 1, 0, 1, 1, 0, 1}};
    if (face < 0 || face > 6) return;
    for (int i = 0; i < 9; ++i) {
        if (!at[face][i]) continue;
        const double px = x + s * (0.25 + 0.25 * (i % 3)), py = y + s * (0.25 + 0.25 * (i / 3));
        cairo_arc(cr, px, py, s * 0.085, 0, 2 * M_PI);
        P::set(cr, c);
        cairo_fill(cr);
        cairo_arc(cr, px - s * 0.02, py - s * 0.025, s * 0.03, 0, 2 * M_PI);
        P::set(cr, kWhite, 0.5);
        cairo_fill(cr);
    }
}

void padlock(cairo_t* cr, double cx, double cy, double s) {
    cairo_arc(cr, cx, cy - s * 0.1, s * 0.16, M_PI, 0);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
    P::rounded(cr, cx - s * 0.24, cy - s * 0.1, s * 0.48, s * 0.36, s * 0.06);
    P::shade(cr, P::hex(0xF2C230), s * 0.04);
    cairo_arc(cr, cx, cy + s * 0.06, s * 0.05, 0, 2 * M_PI);
    P::set(cr, P::ink());
    cairo_fill(cr);
}

void sword(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.05, cy + s * 0.15);
    cairo_line_to(cr, cx - s * 0.05, cy - s * 0.38);
    cairo_line_to(cr, cx, cy - s * 0.46);
    cairo_line_to(cr, cx + s * 0.05, cy - s * 0.38);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.15);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xD8DCE6), s * 0.035);
    P::rounded(cr, cx - s * 0.2, cy + s * 0.13, s * 0.4, s * 0.08, s * 0.03);
    P::shade(cr, P::hex(0xB5651D), s * 0.035);
    P::rounded(cr, cx - s * 0.045, cy + s * 0.2, s * 0.09, s * 0.22, s * 0.03);
    P::shade(cr, P::hex(0x6B3E1F), s * 0.035);
}

void shield(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    cairo_move_to(cr, cx - s * 0.34, cy - s * 0.34);
    cairo_line_to(cr, cx + s * 0.34, cy - s * 0.34);
    cairo_curve_to(cr, cx + s * 0.34, cy + s * 0.1, cx + s * 0.1, cy + s * 0.32, cx, cy + s * 0.42);
    cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.32, cx - s * 0.34, cy + s * 0.1, cx - s * 0.34,
                   cy - s * 0.34);
    cairo_close_path(cr);
    P::shade(cr, c, s * 0.04);
    cairo_move_to(cr, cx, cy - s * 0.3);
    cairo_line_to(cr, cx, cy + s * 0.32);
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.08);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.08);
    P::set(cr, P::hex(0xF2C230));
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
}

void bolt(cairo_t* cr, double cx, double cy, double s) {
    const double pts[][2] = {{0.08, -0.45}, {-0.22, 0.05}, {-0.02, 0.05},
                             {-0.1, 0.45},  {0.24, -0.08}, {0.04, -0.08}};
    for (const auto& p : pts) cairo_line_to(cr, cx + p[0] * s, cy + p[1] * s);
    cairo_close_path(cr);
}

void flame(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.2, cx + s * 0.4, cy - s * 0.05, cx + s * 0.3,
                   cy + s * 0.22);
    cairo_curve_to(cr, cx + s * 0.22, cy + s * 0.45, cx - s * 0.22, cy + s * 0.45, cx - s * 0.3,
                   cy + s * 0.22);
    cairo_curve_to(cr, cx - s * 0.38, cy, cx - s * 0.12, cy - s * 0.1, cx, cy - s * 0.45);
    cairo_close_path(cr);
}

void coin(cairo_t* cr, double cx, double cy, double s) {
    cairo_arc(cr, cx, cy, s * 0.36, 0, 2 * M_PI);
    P::shade(cr, P::hex(0xF2C230), s * 0.04);
    cairo_arc(cr, cx, cy, s * 0.24, 0, 2 * M_PI);
    P::set(cr, P::hex(0xB8860B));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
}

void snowflake(cairo_t* cr, double cx, double cy, double s) {
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI * i / 3;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * s * 0.42, cy + std::sin(a) * s * 0.42);
    }
    P::set(cr, P::ink());
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke_preserve(cr);
    P::set(cr, P::hex(0xBFF4FF));
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
}

void drop(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy - s * 0.42);
    cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.2, cx + s * 0.32, cy, cx + s * 0.3, cy + s * 0.15);
    cairo_arc(cr, cx, cy + s * 0.15, s * 0.3, 0, M_PI);
    cairo_curve_to(cr, cx - s * 0.32, cy, cx - s * 0.1, cy - s * 0.2, cx, cy - s * 0.42);
    cairo_close_path(cr);
}

void eye(cairo_t* cr, double cx, double cy, double s, bool shut) {
    cairo_move_to(cr, cx - s * 0.4, cy);
    cairo_curve_to(cr, cx - s * 0.15, cy - s * 0.3, cx + s * 0.15, cy - s * 0.3, cx + s * 0.4, cy);
    cairo_curve_to(cr, cx + s * 0.15, cy + s * 0.3, cx - s * 0.15, cy + s * 0.3, cx - s * 0.4, cy);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xF4F1EA), s * 0.05);
    cairo_arc(cr, cx, cy, s * 0.12, 0, 2 * M_PI);
    P::set(cr, P::ink());
    cairo_fill(cr);
    if (!shut) return;
    cairo_move_to(cr, cx - s * 0.4, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.3);
    P::set(cr, P::hex(0xD8453B));
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);
}

// The symbol of a status, effect or stat named in n, centred at (cx, cy) in s pixels.
bool symbol(cairo_t* cr, const std::string& n, double cx, double cy, double s) {
    if (P::has(n, "attack") || P::has(n, "slash") || P::has(n, "hit")) {
        // Held across the picture, the blade reads even at the size of a letter.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, M_PI / 4);
        sword(cr, 0, s * 0.04, s * 1.25);
        cairo_restore(cr);
    } else if (P::has(n, "defence") || P::has(n, "shield")) {
        shield(cr, cx, cy, s, P::hex(0x3B6FD8));
    } else if (P::has(n, "health") || P::has(n, "heal")) {
        P::heart(cr, cx, cy, s);
        P::shade(cr, P::hex(0xE0413B), s * 0.05);
        // Healing adds a white cross to the heart.
        if (!P::has(n, "health")) {
            cairo_move_to(cr, cx - s * 0.13, cy - s * 0.02);
            cairo_line_to(cr, cx + s * 0.13, cy - s * 0.02);
            cairo_move_to(cr, cx, cy - s * 0.15);
            cairo_line_to(cr, cx, cy + s * 0.11);
            P::set(cr, kWhite);
            cairo_set_line_width(cr, s * 0.08);
            cairo_stroke(cr);
        }
    } else if (P::has(n, "speed") || P::has(n, "shock")) {
        bolt(cr, cx, cy, s);
        P::shade(cr, P::hex(0xF2C230), s * 0.05);
    } else if (P::has(n, "burn") || P::has(n, "flame")) {
        flame(cr, cx, cy, s);
        P::shade(cr, P::hex(0xF08A24), s * 0.05);
        flame(cr, cx, cy + s * 0.12, s * 0.5);
        P::shadeflat(cr, P::hex(0xFFE066));
        cairo_new_path(cr);
    } else if (P::has(n, "gold")) {
        coin(cr, cx, cy, s);
    } else if (P::has(n, "freeze") || P::has(n, "frozen")) {
        snowflake(cr, cx, cy, s);
    } else if (P::has(n, "poison")) {
        drop(cr, cx, cy, s);
        P::shade(cr, P::hex(0x7BC043), s * 0.05);
    } else if (P::has(n, "lock")) {
        padlock(cr, cx, cy + s * 0.06, s * 1.5);
    } else if (P::has(n, "blind")) {
        eye(cr, cx, cy, s, true);
    } else if (P::has(n, "curse") || P::has(n, "weaken")) {
        // The curse's star is the status bar's floor mark too: a light violet that reads on
        // the bar's black, and on it still when dimmed for a floor not reached.
        P::star(cr, cx, cy, s * 0.42, 5, 0.4);
        P::shade(cr, P::hex(P::has(n, "curse") ? 0xC49BFF : 0x6B7A8F), s * 0.05);
    } else if (P::has(n, "dice")) {
        P::rounded(cr, cx - s * 0.34, cy - s * 0.34, s * 0.68, s * 0.68, s * 0.12);
        P::shade(cr, P::hex(0xF4F1EA), s * 0.05);
        pips(cr, 5, cx - s * 0.34, cy - s * 0.34, s * 0.68, P::ink());
    } else {
        return Symbols::draw(cr, n, cx, cy, s);
    }
    return true;
}

} // namespace

void Ui::panel(cairo_t* cr, const std::string& n, int w, int h, bool border) {
    Rgb c = P::colourOf(n);
    if (P::has(n, "silence")) c = P::hex(0x3A3450);
    if (P::has(n, "emptyslot")) c = P::hex(0x4A4658);
    if (P::has(n, "upgraded")) c = P::hex(0xF2C230);
    const double m = std::min(w, h);
    const double band = border ? std::max(8.0, m * (P::has(n, "usmall") ? 0.035 : 0.055)) : 0;
    const double r = std::min(m * 0.12, 60.0);
    // Panels go without a shine: on a card it sat among the slots as a stray pale blob, on a
    // text box where its first words print, on a stretched empty slot as a long streak.
    const bool textbox = P::has(n, "silence") || P::has(n, "emptyslot");
    const bool shine = false;
    if (!border) {
        P::rounded(cr, 2, 2, w - 4, h - 4, r);
        P::shadeflat(cr, c, shine);
        cairo_new_path(cr);
    } else {
        // Text boxes, stretched to any height, fade their shadow in: its cut edge ran across
        // them as a seam between two tones.
        frame(cr, c, 3, 3, w - 6, h - 6, band, r, shine, textbox);
    }
    hatch(cr, band + 4, band + 4, w - 2 * band - 8, h - 2 * band - 8, P::ink(), m * 0.06);
    if (P::has(n, "upgraded")) {
        P::star(cr, w / 2.0, h / 2.0, m * 0.2, 5);
        P::shade(cr, P::hex(0xFFF3B0), m * 0.02);
    }
}

void Ui::heroframe(cairo_t* cr, const std::string&, int w, int h) {
    const double band = std::max(8.0, std::min(w, h) * 0.06), r = std::min(w, h) * 0.1;
    frame(cr, P::hex(0xC8921E), 3, 3, w - 6, h - 6, band, r, true);
    const double x = band + 3, y = band + 3, iw = w - 2 * x, ih = h - 2 * y;
    P::rounded(cr, x, y, iw, ih, std::max(2.0, r - band * 0.6));
    cairo_save(cr);
    cairo_clip_preserve(cr);
    P::set(cr, P::hex(0x1E1A2C));
    cairo_fill(cr);
    // The light: a soft cone from the top's middle, brightest where the hero's head is.
    cairo_pattern_t* light =
        cairo_pattern_create_radial(w / 2.0, y, ih * 0.05, w / 2.0, y + ih * 0.35, ih * 0.75);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.93, 0.72, 0.55);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.93, 0.72, 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    // The floor: a darker band at the foot, lit where the hero stands.
    cairo_rectangle(cr, x, y + ih * 0.86, iw, ih * 0.14);
    P::set(cr, P::hex(0x2E2638));
    cairo_fill(cr);
    P::ellipse(cr, w / 2.0, y + ih * 0.9, iw * 0.36, ih * 0.035);
    P::set(cr, P::hex(0xFFE9B8), 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    hatch(cr, x, y, iw, ih, P::ink(), std::min(w, h) * 0.06);
}

namespace {

// A running stitch of pale thread round a rounded box.
void stitches(cairo_t* cr, double x, double y, double w, double h, double r, double width) {
    const double dash[] = {width * 3.2, width * 2.4};
    P::rounded(cr, x, y, w, h, r);
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, width);
    P::set(cr, P::hex(0xEAD3A4), 0.75);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A card's place pressed into the leather: a shade inside, a dark lip along its top and
// left edges and a pale one along its bottom and right, faint so that cards stand out.
void recess(cairo_t* cr, Rgb leather, double x, double y, double w, double h) {
    P::rounded(cr, x, y, w, h, 12);
    P::set(cr, P::mix(leather, P::ink(), 0.5), 0.35);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x + 2, y + h - 10);
    cairo_line_to(cr, x + 2, y + 2);
    cairo_line_to(cr, x + w - 10, y + 2);
    P::set(cr, P::ink(), 0.45);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 10, y + h - 2);
    cairo_line_to(cr, x + w - 2, y + h - 2);
    cairo_line_to(cr, x + w - 2, y + 10);
    P::set(cr, P::mix(leather, kWhite, 0.45), 0.4);
    cairo_stroke(cr);
    // A pocket's seam just inside its edge: an empty place reads as a slot, not as more
    // leather, while its face stays quiet under a card.
    stitches(cr, x + 9, y + 9, w - 18, h - 18, 8, 3.5);
}

} // namespace

void Ui::cells(cairo_t* cr, const std::string& n, int w, int h) {
    // A card's cell at this picture's scale: half the screen's 402 x 294.
    constexpr double cw = 201, ch = 147, gap = 10;
    const Rgb leather = P::hex(0x7A4A2A);
    const double r = std::min(w, h) * 0.05;
    P::rounded(cr, 2, 2, w - 4, h - 4, r);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    P::setvertical(cr, 0, h,
                   {{0, P::mix(leather, kWhite, 0.12)}, {1, P::mix(leather, P::ink(), 0.3)}});
    cairo_fill(cr);
    // The grain: small soft flecks, the same on every build.
    std::uint32_t seed = P::hashOf(n);
    for (int k = 0; k < w * h / 900; ++k) {
        P::ellipse(cr, P::unit(seed) * w, P::unit(seed) * h, 2 + P::unit(seed) * 5,
                   1 + P::unit(seed) * 2);
        P::set(cr, P::unit(seed) < 0.5 ? P::ink() : kWhite, 0.06);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    P::rounded(cr, 2, 2, w - 4, h - 4, r);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    stitches(cr, 9, 9, w - 18, h - 18, std::max(2.0, r - 7), 2.5);
    for (int row = 0; row * ch + ch <= h; ++row)
        for (int k = 0; k * cw + cw <= w; ++k)
            recess(cr, leather, 2 + k * cw + gap, 2 + row * ch + gap, cw - 2 * gap, ch - 2 * gap);
}

namespace {

// The unavailable button's tone for a colour of the pressable one: drained toward its own
// grey and dimmed, so it reads as the same button put out, not as another kind.
Rgb greyed(Rgb c) {
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return P::mix(P::mix(c, {grey, grey, grey}, 0.85), P::ink(), 0.3);
}

} // namespace

void Ui::button(cairo_t* cr, const std::string& n, int w, int h) {
    // The outline is the unavailable button: the gray button's plate, rim and lamps greyed,
    // the same on all its looks since it does not answer the pointer.
    const bool off = P::has(n, "outline");
    const bool hot = !off && P::has(n, "_hot"), down = !off && P::has(n, "_active");
    auto shown = [off](Rgb c) { return off ? greyed(c) : c; };
    // The plate leaves room round it for its outline and below it for the shadow; a press sinks
    // it toward the shadow, which shrinks under it.
    const double side = h * 0.07, top = h * 0.05 + (down ? h * 0.06 : 0), rim = h * 0.075;
    const double pw = w - 2 * side, ph = h * 0.76, r = ph * 0.42;
    platshadow(cr, side, top, pw, ph, r, down ? h * 0.03 : h * 0.09);
    Rgb tone = shown(P::mix(P::colourOf(off ? "gray" : n), kPlum, 0.5));
    if (hot) tone = P::mix(tone, kWhite, 0.16);
    if (down) tone = P::mix(tone, P::ink(), 0.2);
    P::rounded(cr, side, top, pw, ph, r);
    platface(cr, tone, top, ph, P::hashOf(P::has(n, "small") ? "small" : "full"));
    if (hot) platglow(cr, side, top, pw, ph, r, rim);
    const Rgb gold = hot ? P::hex(0xFFF1B8) : P::hex(0xFFE08A);
    platrim(cr, side, top, pw, ph, r, rim, shown(gold), shown(P::hex(0x9A6518)));
    // A lamp at each end of a wide plate, on the rim, clear of the label.
    if (pw > ph * 2.5)
        for (const double lx : {side + rim * 0.5 + r * 0.35, side + pw - rim * 0.5 - r * 0.35}) {
            cairo_arc(cr, lx, top + ph / 2, rim * 0.55, 0, 2 * M_PI);
            P::set(cr, shown(hot ? P::hex(0xFFFBE6) : P::hex(0xF7E2A8)));
            cairo_fill_preserve(cr);
            P::set(cr, shown(P::hex(0x7A4E12)));
            cairo_set_line_width(cr, rim * 0.2);
            cairo_stroke(cr);
        }
}

void Ui::bar(cairo_t* cr, const std::string& n, int w, int h) {
    // A standing bar (the calculator's) is rounded and ticked along its height.
    const bool standing = h > w;
    const double s = std::min(w, h), r = s * 0.45, line = std::max(3.0, s * 0.08);
    const bool back = P::has(n, "back") || P::has(n, "graybar") || P::has(n, "blackbar");
    // A look given before the name colours the bar: the counter's units are named after the
    // grey, red and yellow of their neighbours, and the zone's white, the pending pink and the
    // jackpot's orange lost to those words.
    const auto named = n.find("/ui/");
    Rgb c = P::colourOf(named == std::string::npos ? n : n.substr(0, named));
    if (P::has(n, "healthbar_front")) c = P::hex(0xE0413B);
    // The won fight's experience: the banner's warm gold for points earned, its dark red for
    // the rest; the bar's flat lemon yellow glared on the panel's muted violet.
    if (P::has(n, "expsection_earned")) c = P::hex(0xF0BE3C);
    if (P::has(n, "expsection_missing")) c = P::hex(0x2E0D14);
    // The counter's empty units: a dark violet grey, for their white counts; on the mid grey
    // the dark counts read faint.
    if (P::has(n, "calculate_grayunit")) c = P::hex(0x4E4A66);
    if (P::has(n, "shadowbar")) {
        P::rounded(cr, 0, 0, w, h, r);
        P::set(cr, P::ink(), 0.55);
        cairo_fill(cr);
        return;
    }
    if (back) c = P::hex(0x2A2830);
    // The limit gauge's empty track reads as a gauge: a dark groove ticked in amber as its
    // charge, its ticks stopping short of the pale name (they ran through its letters); a
    // lighter amber groove read as an olive pill.
    const bool track = P::has(n, "limitbar_back");
    constexpr double NAMECLEAR = 0.32;
    if (track) c = P::mix(c, P::hex(0xE8B23A), 0.1);
    // The health bar's front stands 6 lower than its back and, full, 597 of its 634 wide: the
    // trough keeps to what a full front covers, so that no sliver of it shows past the end.
    const double top = P::has(n, "healthbar_back") ? h * 6.0 / 102 : 0;
    const double right = P::has(n, "healthbar_back") ? w * (634.0 - 597) / 634 : 0;
    P::rounded(cr, line / 2, top + line / 2, w - right - line, h - top - line, r);
    if (back) {
        P::set(cr, c);
        cairo_fill_preserve(cr);
        P::set(cr, P::ink());
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
        // A trough: the inner shadow along its top.
        P::rounded(cr, line * 1.5, top + line * 1.5, w - right - line * 3, h * 0.25, r * 0.5);
        P::set(cr, P::hex(0x000000), 0.35);
        cairo_fill(cr);
        if (track) ticks(cr, w, h, standing, line, P::hex(0xE8B23A), 0.45, NAMECLEAR);
        return;
    }
    P::shade(cr, c, line);
    // A marker and the limit gauge's charge carry a label: no ticks under its letters.
    if (P::has(n, "marker") || P::has(n, "limitbar_front")) return;
    ticks(cr, w, h, standing, line);
}

void Ui::ticks(cairo_t* cr, int w, int h, bool standing, double line, Rgb tone, double alpha,
               double clear) {
    for (int i = 1; i < 10; ++i) {
        if (std::abs(i / 10.0 - 0.5) < clear) continue;
        if (standing) {
            cairo_move_to(cr, w * 0.3, h * i / 10.0);
            cairo_line_to(cr, w * 0.7, h * i / 10.0);
        } else {
            cairo_move_to(cr, w * i / 10.0, h * 0.3);
            cairo_line_to(cr, w * i / 10.0, h * 0.7);
        }
    }
    P::set(cr, tone, alpha);
    cairo_set_line_width(cr, std::max(1.5, line * 0.4));
    cairo_stroke(cr);
}

void Ui::die(cairo_t* cr, const std::string& n, int w, int h) {
    const double s = std::min(w, h), line = std::max(2.0, s * 0.045);
    Rgb c = P::hex(0xF4F1EA);
    if (P::has(n, "locked")) c = P::hex(0x8A8F99);
    if (P::has(n, "blind")) c = P::hex(0x3A3450);
    if (P::has(n, "flash")) c = P::hex(0xFFF3B0);
    if (P::has(n, "extra_dice")) c = P::mix(P::hex(0xF4F1EA), P::hex(0x2FB8C8), 0.25);
    // A slot's printed die: the spare die it holds, or the grey face a slot requires.
    if (P::has(n, "extradice")) c = P::mix(P::hex(0xF4F1EA), P::hex(0x2FB8C8), 0.25);
    if (P::has(n, "greydice")) c = P::hex(0x8A8F99);
    P::rounded(cr, line, line, s - 2 * line, s - 2 * line, s * 0.2);
    P::shade(cr, c, line);
    const int face = trailing(n);
    if (P::has(n, "locked")) {
        padlock(cr, s / 2, s / 2, s);
    } else if (P::has(n, "blind")) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, s * 0.6);
        cairo_move_to(cr, s * 0.32, s * 0.72);
        P::set(cr, P::hex(0xF2C230));
        cairo_show_text(cr, "?");
    } else if (P::has(n, "flash")) {
        P::star(cr, s / 2, s / 2, s * 0.36, 8, 0.4);
        P::shade(cr, kWhite, line * 0.6);
    } else if (face >= 1 && face <= 6 && !P::has(n, "extra_dice")) {
        pips(cr, face, 0, 0, s, P::has(n, "lildie") ? P::hex(0x2A2830) : P::hex(0x2A2830));
    }
}

void Ui::slot(cairo_t* cr, const std::string& n, int w, int h) {
    const double s = std::min(w, h), line = std::max(2.0, s * 0.05);
    const Rgb c = P::colourOf(n);
    if (P::has(n, "shade")) {
        P::rounded(cr, line, line, w - 2 * line, h - 2 * line, s * 0.16);
        P::set(cr, c, 0.45);
        cairo_fill(cr);
        return;
    }
    if (P::has(n, "frozen")) {
        // Numbered frames: the ice forms over the first half, then holds.
        const int frame = trailing(n);
        const double grown = frame < 0 ? 1.0 : std::min(1.0, (frame % 1000 + 1) / 14.0);
        P::rounded(cr, line, line, w - 2 * line, h - 2 * line, s * 0.16);
        P::set(cr, P::hex(0xBFF4FF), 0.55 * grown);
        cairo_fill_preserve(cr);
        P::set(cr, kWhite, 0.9);
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
        snowflake(cr, w * 0.72, h * 0.28, s * 0.35);
        return;
    }
    P::rounded(cr, line, line, w - 2 * line, h - 2 * line, s * 0.16);
    P::set(cr, P::hex(0x1F1D28));
    cairo_fill_preserve(cr);
    P::set(cr, P::has(n, "lildie_solid") ? P::hex(0xF4F1EA) : c);
    cairo_set_line_width(cr, line * 1.6);
    cairo_stroke(cr);
    // The recess: a dark inner shadow along the top edge.
    P::rounded(cr, line * 2, line * 2, w - line * 4, h * 0.18, s * 0.08);
    P::set(cr, P::hex(0x000000), 0.4);
    cairo_fill(cr);
    if (P::has(n, "countdown")) {
        for (int i = 0; i < 12; ++i) {
            const double a = M_PI * i / 6;
            cairo_move_to(cr, w / 2.0 + std::cos(a) * s * 0.3, h / 2.0 + std::sin(a) * s * 0.3);
            cairo_line_to(cr, w / 2.0 + std::cos(a) * s * 0.36, h / 2.0 + std::sin(a) * s * 0.36);
        }
        P::set(cr, c);
        cairo_set_line_width(cr, line * 0.8);
        cairo_stroke(cr);
    }
    // A pair: two grey dice showing the same face, the dice the slot asks for.
    if (P::has(n, "doubles")) {
        const double d = s * 0.34;
        for (int side : {-1, 1}) {
            const double x = w / 2.0 + side * s * 0.19 - d / 2,
                         y = h / 2.0 - d / 2 + side * s * 0.04;
            P::rounded(cr, x, y, d, d, d * 0.2);
            P::set(cr, P::hex(0x8A8F99));
            cairo_fill(cr);
            pips(cr, 3, x, y, d, P::hex(0x2A2830));
        }
    }
}

void Ui::icon(cairo_t* cr, const std::string& n, int w, int h) {
    const double s = std::min(w, h);
    // A burning die's flame flickers: each numbered frame a little taller or shorter.
    const int frame = trailing(n);
    if (frame >= 0 && P::has(n, "flame")) {
        const double grow = 0.85 + 0.15 * std::sin(frame * 2 * M_PI / 6);
        cairo_translate(cr, w / 2.0, h * 0.95);
        cairo_scale(cr, 1.0, grow);
        cairo_translate(cr, -w / 2.0, -h * 0.95);
    }
    // A coloured star ("redstar") in that colour, before the symbols: "whitestar" holds
    // "hit". The plain "star" is the yellow symbol.
    const std::string last = n.substr(n.rfind('/') + 1);
    if (last.size() > 4 && last.ends_with("star")) {
        P::star(cr, w / 2.0, h / 2.0 + s * 0.03, s * 0.46, 5, 0.45);
        P::shade(cr, P::colourOf(n), s * 0.04);
        return;
    }
    if (symbol(cr, n, w / 2.0, h / 2.0, s)) return;
    // A cut gem in the name's colour: the icon of things without a symbol of their own.
    const Rgb c = P::colourOf(n);
    P::star(cr, w / 2.0, h / 2.0, s * 0.44, 6 + static_cast<int>(P::hashOf(n) % 3), 0.7);
    P::shade(cr, c, s * 0.04);
    cairo_arc(cr, w / 2.0, h / 2.0, s * 0.16, 0, 2 * M_PI);
    P::set(cr, P::mix(c, kWhite, 0.6));
    cairo_fill(cr);
}

void Ui::spark(cairo_t* cr, const std::string& n, int w, int h) {
    const double s = std::min(w, h);
    const int frame = std::max(0, trailing(n));
    const double grow = 0.7 + 0.1 * (frame % 4);
    // The burst behind: soft rays in the effect's colour.
    const Rgb c = P::colourOf(n + "white");
    P::star(cr, w / 2.0, h / 2.0, s * 0.48 * grow, 8, 0.35);
    P::set(cr, c, 0.45);
    cairo_fill(cr);
    if (symbol(cr, n, w / 2.0, h / 2.0, s * 0.7 * grow)) return;
    P::star(cr, w / 2.0, h / 2.0, s * 0.4 * grow, 4, 0.3);
    P::shade(cr, P::mix(c, kWhite, 0.4), std::max(1.5, s * 0.03));
}

void Ui::stripe(cairo_t* cr, const std::string& n, int w, int h) {
    // A black tooth leading the moving edge: pointing left for the cover that comes in from
    // the right.
    const bool left = P::has(n, "left");
    cairo_move_to(cr, left ? w : 0, 0);
    cairo_line_to(cr, left ? 0 : w, h / 2.0);
    cairo_line_to(cr, left ? w : 0, h);
    cairo_close_path(cr);
    P::set(cr, P::hex(0x000000));
    cairo_fill(cr);
}

} // namespace art
