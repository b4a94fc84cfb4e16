#include "Tentacled.h"

#include <cmath>

#include "Creatures.h"

namespace art {

namespace {

using P = Paint;

// An arm as an outlined tube from the body down to the floor, curling at its tip.
void arm(cairo_t* cr, Rgb c, double x, double top, double sway, double width) {
    cairo_move_to(cr, x, top);
    cairo_curve_to(cr, x - 10 * sway, top + 14, x + 10 * sway, 84, x + 6 * sway, 93);
    cairo_curve_to(cr, x + 4 * sway, 97, x - 2 * sway, 96, x - 1 * sway, 92);
    P::tube(cr, P::darker(c, 0.15), width);
}

void suckers(cairo_t* cr, Rgb c, double x, double top) {
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x + (i % 2 ? 2 : -2), top + 10 + i * 9, 1.6, 0, 2 * M_PI);
        P::set(cr, P::lighter(c, 0.5));
        cairo_fill(cr);
    }
}

// Squid: a tall mantle with fins, big eyes under it, short arms and two long ones.
void squid(cairo_t* cr, const std::string& n, Rgb c) {
    const bool grown = P::has(n, "kraken");
    const double top = grown ? 2 : 22, foot = 60;
    for (int i = 0; i < (grown ? 7 : 5); ++i) {
        const double x = (grown ? 22 : 30) + i * 9.5;
        arm(cr, c, x, foot, i % 2 ? 1 : -1, grown ? 7 : 6);
        if (grown) suckers(cr, c, x, foot);
    }
    for (int side : {-1, 1}) { // the fins
        cairo_move_to(cr, 50 + side * 8, top + 6);
        cairo_line_to(cr, 50 + side * (grown ? 34 : 26), top + 22);
        cairo_line_to(cr, 50 + side * 14, top + 26);
        cairo_close_path(cr);
        P::shade(cr, P::darker(c, 0.1), 2.2);
    }
    cairo_move_to(cr, 50, top); // the mantle
    cairo_curve_to(cr, 66, top + 10, 72, foot - 20, 70, foot);
    cairo_curve_to(cr, 60, foot + 8, 40, foot + 8, 30, foot);
    cairo_curve_to(cr, 28, foot - 20, 34, top + 10, 50, top);
    cairo_close_path(cr);
    P::shade(cr, c, 2.6);
    for (int i = 0; i < 3; ++i) { // spots
        cairo_arc(cr, 44 + i * 6, top + 14 + (i % 2) * 8, 2.2, 0, 2 * M_PI);
        P::set(cr, P::lighter(c, 0.45));
        cairo_fill(cr);
    }
    Creatures::eyes(cr, 50, foot - 10, grown ? 15 : 16, 2, grown);
    if (grown) {
        Creatures::teeth(cr, 50, foot - 2, 8);
        return;
    }
    cairo_move_to(cr, 14, 80); // a drop of ink
    cairo_curve_to(cr, 8, 88, 10, 94, 14, 94);
    cairo_curve_to(cr, 18, 94, 20, 88, 14, 80);
    P::set(cr, P::hex(0x2A2046));
    cairo_fill(cr);
}

// The octopus's round head over its arms; the arms come first, under it.
void octopus(cairo_t* cr, Rgb c, double size) {
    for (int i = 0; i < 5; ++i) arm(cr, c, 26 + i * 12, 60, i % 2 ? 1 : -1, 6);
    P::ellipse(cr, 50, 60 - 22 * size, 30 * size, 30 * size);
    P::shaderound(cr, c, 2.6);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 36 + i * 12, 30 + (i % 2) * 6, 3, 0, 2 * M_PI);
        P::set(cr, P::lighter(c, 0.45));
        cairo_fill(cr);
    }
}

// Sneezy: an octopus with a cold, a red nose, a scarf and a tissue held up.
void sneezy(cairo_t* cr, Rgb c) {
    octopus(cr, c, 1.0);
    cairo_rectangle(cr, 24, 54, 52, 8); // scarf and its hanging end
    P::shade(cr, P::hex(0x3B6FD8), 2);
    P::rounded(cr, 60, 58, 8, 18, 2);
    P::shade(cr, P::hex(0x3B6FD8), 2);
    Creatures::eyes(cr, 50, 38, 12, 2, false);
    for (int side : {-1, 1}) { // droopy lids
        cairo_arc(cr, 50 + side * 5.4, 38, 4.4, M_PI, 2 * M_PI);
        P::set(cr, P::darker(c, 0.1));
        cairo_fill(cr);
    }
    cairo_arc(cr, 50, 46, 4.5, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0xE0413B), 1.8);
    cairo_move_to(cr, 52, 50); // a drip
    cairo_curve_to(cr, 50, 54, 52, 56, 53, 56);
    cairo_curve_to(cr, 55, 56, 55, 53, 52, 50);
    P::set(cr, P::hex(0xBFE8F2));
    cairo_fill(cr);
    cairo_move_to(cr, 28, 62); // the arm holding up a tissue
    cairo_curve_to(cr, 18, 62, 14, 58, 16, 52);
    P::tube(cr, P::darker(c, 0.15), 6);
    P::rounded(cr, 8, 40, 14, 12, 3);
    P::shade(cr, P::hex(0xF4F1EA), 1.8);
}

// Sticky hands: an octopus pickpocket, masked, gloved, one arm holding up a stolen purse.
void stickyhands(cairo_t* cr, Rgb c) {
    octopus(cr, c, 1.0);
    for (int i = 0; i < 5; ++i) { // a white glove on every arm's tip
        const double x = 26 + i * 12 + (i % 2 ? 6 : -6);
        cairo_arc(cr, x, 92, 4.5, 0, 2 * M_PI);
        P::shade(cr, P::hex(0xF4F1EA), 1.8);
    }
    cairo_rectangle(cr, 28, 32, 44, 9); // the mask
    P::set(cr, P::hex(0x2A2830));
    cairo_fill(cr);
    Creatures::eyes(cr, 50, 36, 12, 2, true);
    cairo_move_to(cr, 78, 48); // the arm with the purse
    cairo_curve_to(cr, 90, 40, 92, 30, 88, 24);
    P::tube(cr, P::darker(c, 0.15), 6);
    P::ellipse(cr, 88, 18, 9, 8);
    P::shade(cr, P::hex(0x8A5A2C), 2);
    cairo_arc(cr, 88, 11, 2.4, 0, 2 * M_PI);
    P::shade(cr, P::hex(0xF2C230), 1.4);
    cairo_arc(cr, 86, 24, 4, 0, 2 * M_PI);
    P::shade(cr, P::hex(0xF4F1EA), 1.6);
}

// The angler: a round body in the dark with its lure on a stalk.
void angler(cairo_t* cr, Rgb c) {
    octopus(cr, c, 1.0);
    cairo_move_to(cr, 50, 10);
    cairo_curve_to(cr, 56, -4, 74, 0, 76, 12);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, 76, 16, 5, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0xFFF3B0), 1.8);
    Creatures::eyes(cr, 50, 44, 12, 2, false);
    Creatures::teeth(cr, 50, 52, 10);
}

} // namespace

void Tentacled::draw(cairo_t* cr, const std::string& n, Rgb c) {
    if (P::has(n, "squid") || P::has(n, "kraken"))
        squid(cr, n, c);
    else if (P::has(n, "sneezy"))
        sneezy(cr, c);
    else if (P::has(n, "sticky"))
        stickyhands(cr, c);
    else
        angler(cr, c);
}

} // namespace art
