/*
 * Paints one emblem per call by matching the last part of its name, first against the symbols the
 * UI can draw and then against a table of painter functions. A painter gets a centre and a size
 * and places its shapes in shares of that size, with y growing downwards, so one set of numbers
 * serves any picture size. Shapes go on from back to front, which makes the order of the calls
 * part of the picture. The painters rely on the round line join set just before they are called.
 * The title plate is drawn on its own and shares only the colour and path helpers.
 */
#include "Emblems.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <tuple>
#include <utility>

#include "Paint.h"
#include "Ui.h"

namespace art {

namespace {

using P = Paint;
using Pt = std::pair<double, double>;

const Rgb kSteel = {0.85, 0.86, 0.9};
const Rgb kWood = {0.71, 0.4, 0.11};
const Rgb kDarkWood = {0.42, 0.24, 0.12};
// The same tone as hex 0xF2C230 to two decimals: 242/255 is 0.95, 194/255 is 0.76 and 48/255 is
// 0.19.
const Rgb kGold = {0.95, 0.76, 0.19};
const Rgb kBone = {0.96, 0.93, 0.85};
const Rgb kWhite = {1, 1, 1};

// A closed path through points given in shares of s from (cx, cy).
void poly(cairo_t* cr, double cx, double cy, double s, std::initializer_list<Pt> pts) {
    // With no current point the first cairo_line_to acts as a move, so the shape is not tied by a
    // line to whatever was traced before it.
    cairo_new_sub_path(cr);
    for (const auto& [x, y] : pts) cairo_line_to(cr, cx + x * s, cy + y * s);
    cairo_close_path(cr);
}

// An upright wooden shaft centred on (cx, cy), with length given as a share of s. With s = 100 and
// length 0.86 it is 10 wide and runs from 43 above the centre to 43 below it. A larger s thickens
// it as well as lengthening it.
void handle(cairo_t* cr, double cx, double cy, double s, double length) {
    P::rounded(cr, cx - s * 0.05, cy - s * length / 2, s * 0.1, s * length, s * 0.04);
    P::shade(cr, kWood, s * 0.035);
}

// The haft goes first and the blade over it. The haft's right side lies at -0.06 + 0.05 = -0.01 of
// s and the blade starts at -0.02, so the two overlap by a hair and no gap shows if neither is
// moved.
void axe(cairo_t* cr, double cx, double cy, double s) {
    handle(cr, cx - s * 0.06, cy + s * 0.02, s, 0.86);
    cairo_move_to(cr, cx - s * 0.02, cy - s * 0.34);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.42, cx + s * 0.38, cy - s * 0.3, cx + s * 0.4,
                   cy - s * 0.12);
    cairo_curve_to(cr, cx + s * 0.38, cy + s * 0.06, cx + s * 0.2, cy + s * 0.12, cx - s * 0.02,
                   cy + s * 0.04);
    cairo_close_path(cr);
    P::shade(cr, kSteel, s * 0.035);
}

// Built downwards from the point, with the parts touching or overlapping: the blade ends at 0.08,
// the guard covers 0.06 to 0.14, the grip 0.14 to 0.36, and the pommel begins at 0.34.
void dagger(cairo_t* cr, double cx, double cy, double s) {
    poly(cr, cx, cy, s, {{-0.08, 0.08}, {-0.08, -0.2}, {0, -0.44}, {0.08, -0.2}, {0.08, 0.08}});
    P::shade(cr, kSteel, s * 0.035);
    P::rounded(cr, cx - s * 0.2, cy + s * 0.06, s * 0.4, s * 0.08, s * 0.035);
    P::shade(cr, kGold, s * 0.035);
    P::rounded(cr, cx - s * 0.05, cy + s * 0.14, s * 0.1, s * 0.22, s * 0.04);
    P::shade(cr, kDarkWood, s * 0.035);
    cairo_arc(cr, cx, cy + s * 0.4, s * 0.06, 0, 2 * M_PI);
    P::shade(cr, kGold, s * 0.03);
}

// The string is drawn first, so the stave, which starts and ends at the same two points, covers
// its ends. The arrow comes last and crosses both.
void bow(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.1, cy - s * 0.42);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.42);
    P::inked(cr, kBone, s * 0.02);
    cairo_move_to(cr, cx - s * 0.1, cy - s * 0.42);
    // A curve does not reach its control points: with ends at -0.1 and controls at 0.3 the stave's
    // belly lies at (2 * -0.1 + 6 * 0.3) / 8 = 0.2 of s, which leaves the arrowhead clear in front
    // of it.
    cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3, cx - s * 0.1,
                   cy + s * 0.42);
    P::inked(cr, kWood, s * 0.07);
    // The arrow on the string.
    cairo_move_to(cr, cx - s * 0.4, cy);
    cairo_line_to(cr, cx + s * 0.26, cy);
    P::inked(cr, kDarkWood, s * 0.035);
    // The head starts at 0.24, a little behind the shaft's end at 0.26, and so hides that end.
    poly(cr, cx, cy, s, {{0.24, -0.07}, {0.42, 0}, {0.24, 0.07}});
    P::shade(cr, kSteel, s * 0.03);
    // The feathers are a chevron: the notch at -0.32 and the point at -0.22 both lie on the
    // shaft's line.
    poly(cr, cx, cy, s,
         {{-0.42, -0.08}, {-0.32, 0}, {-0.42, 0.08}, {-0.3, 0.08}, {-0.22, 0}, {-0.3, -0.08}});
    P::shade(cr, P::hex(0xD8453B), s * 0.03);
}

void hammer(cairo_t* cr, double cx, double cy, double s) {
    // Centred 0.12 below the middle, the handle runs from -0.21 to 0.45 of s. Its top is then
    // hidden by the head, which reaches down to -0.1, and by the band across the head.
    handle(cr, cx, cy + s * 0.12, s, 0.66);
    P::rounded(cr, cx - s * 0.34, cy - s * 0.4, s * 0.68, s * 0.3, s * 0.06);
    P::shade(cr, P::hex(0x9AA6B8), s * 0.04);
    P::rounded(cr, cx - s * 0.1, cy - s * 0.42, s * 0.2, s * 0.34, s * 0.04);
    P::shade(cr, P::hex(0x6B7A8F), s * 0.03);
}

// Drawn upright about the origin and turned as a whole. A positive angle turns clockwise on the
// screen, so the tip at (0, -0.56) ends up near (0.4, -0.4), at the upper right.
void spear(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI / 4);
    // The larger size makes the shaft 0.8 * 1.15 = 0.92 of s long, from -0.36 to 0.56. It reaches
    // under the spearhead and balances the tip at -0.56, so the spear stays centred.
    handle(cr, 0, s * 0.1, s * 1.15, 0.8);
    poly(cr, 0, 0, s, {{0, -0.56}, {0.1, -0.36}, {0.04, -0.3}, {-0.04, -0.3}, {-0.1, -0.36}});
    P::shade(cr, kSteel, s * 0.035);
    P::rounded(cr, -s * 0.08, -s * 0.32, s * 0.16, s * 0.06, s * 0.02);
    P::shade(cr, kGold, s * 0.03);
    cairo_restore(cr);
}

void fist(cairo_t* cr, double cx, double cy, double s) {
    P::rounded(cr, cx - s * 0.3, cy - s * 0.26, s * 0.56, s * 0.5, s * 0.16);
    P::shade(cr, P::hex(0xD8453B), s * 0.04);
    // Knuckles over the top, a thumb along the front and the cuff below.
    for (int i = 0; i < 4; ++i) {
        // The strokes stand at -0.16, -0.03, 0.1 and 0.23 of s, inside the glove's -0.3 to 0.26.
        // They share one path, so the translucent ink is laid down in a single stroke.
        cairo_move_to(cr, cx - s * (0.16 - 0.13 * i), cy - s * 0.26);
        cairo_line_to(cr, cx - s * (0.16 - 0.13 * i), cy - s * 0.08);
    }
    P::set(cr, P::ink(), 0.7);
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    P::rounded(cr, cx - s * 0.34, cy - s * 0.04, s * 0.36, s * 0.14, s * 0.07);
    P::shade(cr, P::hex(0xE86A5E), s * 0.035);
    P::rounded(cr, cx - s * 0.22, cy + s * 0.22, s * 0.42, s * 0.18, s * 0.04);
    P::shade(cr, kBone, s * 0.035);
}

void fang(cairo_t* cr, double cx, double cy, double s) {
    // An open jaw: the dark mouth, two fangs down and two up.
    P::ellipse(cr, cx, cy, s * 0.42, s * 0.3);
    P::shade(cr, P::hex(0x8A2A3A), s * 0.04);
    for (const double side : {-1.0, 1.0}) {
        // The upper fangs, 0.18 off the middle, come down to 0.06 below the centre, while the
        // lower ones, 0.06 off it, rise to 0.02 below. The tips therefore pass one another and the
        // jaw looks interlocked.
        poly(cr, cx + side * s * 0.18, cy, s, {{-0.08, -0.28}, {0.08, -0.28}, {0, 0.06}});
        P::shade(cr, kBone, s * 0.03);
        poly(cr, cx + side * s * 0.06, cy, s, {{-0.06, 0.28}, {0.06, 0.28}, {0, 0.02}});
        P::shade(cr, kBone, s * 0.03);
    }
}

void cannon(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A negative angle lifts the right-hand end, the muzzle, by 22.5 degrees.
    cairo_rotate(cr, -M_PI / 8);
    P::rounded(cr, -s * 0.42, -s * 0.14, s * 0.8, s * 0.28, s * 0.1);
    P::shade(cr, P::hex(0x5FA8B8), s * 0.04);
    P::rounded(cr, s * 0.3, -s * 0.18, s * 0.12, s * 0.36, s * 0.04);
    P::shade(cr, kGold, s * 0.035);
    // The wheel is placed from (cx, cy) again, so the shift and tilt must be undone first;
    // otherwise the centre would be added twice.
    cairo_restore(cr);
    cairo_arc(cr, cx - s * 0.08, cy + s * 0.22, s * 0.16, 0, 2 * M_PI);
    P::shade(cr, kDarkWood, s * 0.04);
    cairo_arc(cr, cx - s * 0.08, cy + s * 0.22, s * 0.05, 0, 2 * M_PI);
    P::set(cr, P::ink());
    cairo_fill(cr);
    // The beam it fires.
    P::star(cr, cx + s * 0.4, cy - s * 0.22, s * 0.1, 4, 0.35);
    P::shade(cr, P::hex(0x7FF3FF), s * 0.02);
}

// A pen-slim pointer held aslant, its red dot thrown up and to the right along a thin beam:
// not the barrel and wheel of a cannon.
void laser(cairo_t* cr, double cx, double cy, double size) {
    // Aslant it spans the square's diagonal: grown to fill as much of it as the others do.
    const double s = size * 1.2;
    const Rgb red = P::hex(0xF0303A);
    // The beam first, under the pointer's tip: a soft glow round a bright core.
    cairo_move_to(cr, cx + s * 0.08, cy - s * 0.06);
    cairo_line_to(cr, cx + s * 0.36, cy - s * 0.34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    P::set(cr, red, 0.35);
    cairo_set_line_width(cr, s * 0.09);
    // Keeps the path, so that the thin bright core runs along exactly the same line as the wide
    // glow.
    cairo_stroke_preserve(cr);
    P::set(cr, P::hex(0xFF9A9A));
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - s * 0.1, cy + s * 0.12);
    // Turned 45 degrees up to the right, the nose at 0.26 along the pointer lands at -0.1 + 0.18 =
    // 0.08 across and 0.12 - 0.18 = -0.06 down, which is where the beam begins. Moving or resizing
    // the pointer means moving the beam's start too.
    cairo_rotate(cr, -M_PI / 4);
    P::rounded(cr, -s * 0.36, -s * 0.08, s * 0.5, s * 0.16, s * 0.07);
    P::shade(cr, P::hex(0x4A5266), s * 0.035);
    P::rounded(cr, s * 0.12, -s * 0.065, s * 0.14, s * 0.13, s * 0.03);
    P::shade(cr, kSteel, s * 0.03);
    P::rounded(cr, -s * 0.16, -s * 0.12, s * 0.1, s * 0.05, s * 0.02);
    P::shade(cr, red, s * 0.025);
    cairo_restore(cr);
    // The dot where it lands.
    P::star(cr, cx + s * 0.38, cy - s * 0.36, s * 0.11, 8, 0.45);
    P::shade(cr, red, s * 0.02);
    cairo_arc(cr, cx + s * 0.38, cy - s * 0.36, s * 0.04, 0, 2 * M_PI);
    P::set(cr, kWhite);
    cairo_fill(cr);
}

// The fuse comes before the ball, which covers its foot: that point lies about 0.316 of s from the
// ball's centre, just within the radius of 0.32. The spark is drawn last, over the fuse's other
// end.
void bomb(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx + s * 0.14, cy - s * 0.2);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 0.36, cx + s * 0.3, cy - s * 0.36, cx + s * 0.3,
                   cy - s * 0.32);
    P::inked(cr, kBone, s * 0.03);
    cairo_arc(cr, cx - s * 0.04, cy + s * 0.06, s * 0.32, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0x44505E), s * 0.04);
    P::star(cr, cx + s * 0.32, cy - s * 0.34, s * 0.12, 8, 0.4);
    P::shade(cr, P::hex(0xF08A24), s * 0.02);
}

// One outline, from the left of the neck down that side, along the hem and up the right side. The
// two sides mirror each other, so a corner moved on one has to be moved on the other.
void armour(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.14, cy - s * 0.4);
    cairo_line_to(cr, cx - s * 0.4, cy - s * 0.28);
    cairo_line_to(cr, cx - s * 0.34, cy - s * 0.04);
    cairo_line_to(cr, cx - s * 0.26, cy - s * 0.06);
    cairo_line_to(cr, cx - s * 0.26, cy + s * 0.38);
    cairo_line_to(cr, cx + s * 0.26, cy + s * 0.38);
    cairo_line_to(cr, cx + s * 0.26, cy - s * 0.06);
    cairo_line_to(cr, cx + s * 0.34, cy - s * 0.04);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.28);
    cairo_line_to(cr, cx + s * 0.14, cy - s * 0.4);
    // Closes the outline with the neckline, which dips from -0.4 at the shoulders to about -0.325
    // of s in the middle.
    cairo_curve_to(cr, cx + s * 0.08, cy - s * 0.3, cx - s * 0.08, cy - s * 0.3, cx - s * 0.14,
                   cy - s * 0.4);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0x9AA6B8), s * 0.04);
    // The plates' seams and a rivet row.
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, cx - s * 0.26, cy + s * (0.08 + 0.14 * i));
        cairo_line_to(cr, cx + s * 0.26, cy + s * (0.08 + 0.14 * i));
    }
    P::set(cr, P::ink(), 0.6);
    cairo_set_line_width(cr, s * 0.025);
    cairo_stroke(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_arc(cr, cx + s * 0.14 * i, cy - s * 0.1, s * 0.03, 0, 2 * M_PI);
        P::set(cr, kGold);
        cairo_fill(cr);
    }
}

void wing(cairo_t* cr, double cx, double cy, double s) {
    // Counts down so that the highest and longest feather is painted first and the shorter ones
    // below overlap it.
    for (int i = 2; i >= 0; --i) {
        const double y = cy + s * (0.18 - 0.16 * i), len = 0.34 + 0.1 * i;
        cairo_move_to(cr, cx - s * 0.36, y + s * 0.12);
        // The tip's x comes to cx + s * len, as the two 0.36 terms cancel: 0.54, 0.44 and 0.34 of
        // s from the top feather to the bottom one.
        cairo_curve_to(cr, cx - s * 0.1, y - s * 0.12, cx + s * (len - 0.1), y - s * 0.14,
                       cx - s * 0.36 + s * (len + 0.36), y - s * 0.2);
        cairo_curve_to(cr, cx + s * 0.1, y + s * 0.06, cx - s * 0.1, y + s * 0.16, cx - s * 0.36,
                       y + s * 0.12);
        cairo_close_path(cr);
        P::shade(cr, P::mix(kBone, P::hex(0x8E4FC8), 0.12 * i), s * 0.035);
    }
}

void book(cairo_t* cr, double cx, double cy, double s) {
    P::rounded(cr, cx - s * 0.32, cy - s * 0.4, s * 0.64, s * 0.8, s * 0.05);
    P::shade(cr, P::hex(0x6E3FA8), s * 0.04);
    P::rounded(cr, cx - s * 0.32, cy - s * 0.4, s * 0.12, s * 0.8, s * 0.04);
    P::shade(cr, P::hex(0x4A2A78), s * 0.03);
    cairo_move_to(cr, cx - s * 0.2, cy + s * 0.4);
    // The pages show as a pale line along the lower edge, starting at -0.2 of s, where the spine
    // ends.
    cairo_line_to(cr, cx + s * 0.32, cy + s * 0.4);
    P::set(cr, kBone);
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    // Centred on the visible cover and not on the book: halfway between the spine's edge at -0.2
    // and the cover's at 0.32 is 0.06.
    P::star(cr, cx + s * 0.06, cy - s * 0.02, s * 0.18, 5, 0.45);
    P::shade(cr, kGold, s * 0.025);
}

void skull(cairo_t* cr, double cx, double cy, double s) {
    // The end angle is less than the start, so cairo adds a full turn and sweeps from 0.8 to 2.2
    // pi, over the top of the head. The gap left at the bottom is where the jaw's straight sides
    // join on.
    cairo_arc(cr, cx, cy - s * 0.08, s * 0.32, M_PI * 0.8, M_PI * 0.2);
    cairo_line_to(cr, cx + s * 0.16, cy + s * 0.36);
    cairo_line_to(cr, cx - s * 0.16, cy + s * 0.36);
    cairo_close_path(cr);
    P::shaderound(cr, kBone, s * 0.04);
    for (const double side : {-1.0, 1.0}) {
        P::ellipse(cr, cx + side * s * 0.13, cy - s * 0.04, s * 0.09, s * 0.1);
        P::set(cr, P::ink());
        cairo_fill(cr);
    }
    poly(cr, cx, cy, s, {{0, 0.1}, {0.05, 0.18}, {-0.05, 0.18}});
    P::set(cr, P::ink());
    cairo_fill(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + s * 0.07 * i, cy + s * 0.26);
        cairo_line_to(cr, cx + s * 0.07 * i, cy + s * 0.36);
    }
    // No colour is set for the teeth lines: the ink from filling the nose is still the source, so
    // a colour change put in between would show here.
    cairo_set_line_width(cr, s * 0.025);
    cairo_stroke(cr);
}

void horn(cairo_t* cr, double x, double cy, double s) {
    // Everything is drawn 0.08 of s left of the given centre, since the sound waves take up room
    // on the right side alone.
    const double cx = x - s * 0.08;
    cairo_move_to(cr, cx - s * 0.36, cy - s * 0.06);
    cairo_line_to(cr, cx + s * 0.14, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.24, cy - s * 0.1, cx + s * 0.24, cy + s * 0.1, cx + s * 0.14,
                   cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.36, cy + s * 0.06);
    cairo_close_path(cr);
    P::shade(cr, kGold, s * 0.04);
    P::ellipse(cr, cx + s * 0.16, cy, s * 0.07, s * 0.3);
    P::shade(cr, P::hex(0xB8860B), s * 0.03);
    // The sound going out.
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, cx + s * 0.16, cy, s * (0.38 + 0.1 * i), -M_PI / 5, M_PI / 5);
        // Without this break cairo would join the end of one arc to the start of the next with a
        // straight line.
        cairo_new_sub_path(cr);
    }
    P::inked(cr, kWhite, s * 0.035);
}

void cloud(cairo_t* cr, double cx, double cy, double s) {
    // Each row is a puff's x, y and radius in shares of s.
    const double puffs[][3] = {{-0.22, 0.08, 0.18},
                               {0.0, -0.06, 0.24},
                               {0.22, 0.06, 0.18},
                               {-0.06, 0.14, 0.18},
                               {0.12, 0.16, 0.16}};
    auto path = [&] {
        for (const auto& p : puffs) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s, 0, 2 * M_PI);
        }
    };
    // One outline round the whole cloud: the ink under every puff, the puffs over it.
    path();
    P::set(cr, P::ink());
    // The stroke is centred on the circles, so half its width, 0.04 of s, stays visible outside
    // the cloud. The inner halves, which cross the neighbouring puffs, vanish under the fill that
    // follows.
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
    path();
    P::shadeflat(cr, P::hex(0xC8C4D8));
    // Clears the circles so that they cannot become part of the next shape traced.
    cairo_new_path(cr);
}

void web(cairo_t* cr, double cx, double cy, double s) {
    for (int i = 0; i < 8; ++i) {
        const double a = M_PI * i / 4;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * s * 0.44, cy + std::sin(a) * s * 0.44);
    }
    for (const double r : {0.14, 0.27, 0.4}) {
        // Nine points for eight sides: the last angle is a full turn and brings the ring back to
        // its start. The corners use the spokes' angles, so the threads run from spoke to spoke.
        for (int i = 0; i <= 8; ++i) {
            const double a = M_PI * i / 4;
            cairo_line_to(cr, cx + std::cos(a) * s * r, cy + std::sin(a) * s * r);
        }
        cairo_new_sub_path(cr);
    }
    P::inked(cr, kBone, s * 0.025);
}

// Two curves meet at the stalk, lower left, and at the tip, upper right. The vein starts at the
// stalk and stops at 0.32 of s, short of the tip at 0.4.
void leaf(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.34, cy + s * 0.34);
    cairo_curve_to(cr, cx - s * 0.4, cy - s * 0.2, cx + s * 0.1, cy - s * 0.42, cx + s * 0.4,
                   cy - s * 0.4);
    cairo_curve_to(cr, cx + s * 0.38, cy - s * 0.04, cx + s * 0.14, cy + s * 0.38, cx - s * 0.34,
                   cy + s * 0.34);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0x4CAF50), s * 0.04);
    cairo_move_to(cr, cx - s * 0.34, cy + s * 0.34);
    cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.04, cx + s * 0.1, cy - s * 0.16, cx + s * 0.32,
                   cy - s * 0.32);
    P::set(cr, P::hex(0x2E7A3A));
    cairo_set_line_width(cr, s * 0.035);
    cairo_stroke(cr);
}

// Stacked from the crust upwards, so that each layer covers the upper part of the one beneath and
// seems to rest on it.
void pie(cairo_t* cr, double cx, double cy, double s) {
    P::ellipse(cr, cx, cy + s * 0.12, s * 0.42, s * 0.2);
    P::shade(cr, P::hex(0xC8742A), s * 0.04);
    P::ellipse(cr, cx, cy + s * 0.02, s * 0.38, s * 0.16);
    P::shaderound(cr, kBone, s * 0.035);
    cairo_arc(cr, cx, cy - s * 0.14, s * 0.12, 0, 2 * M_PI);
    P::shaderound(cr, kBone, s * 0.035);
    cairo_arc(cr, cx + s * 0.02, cy - s * 0.28, s * 0.06, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0xD8453B), s * 0.03);
}

// A pair of red dice tumbling, white pips: unlike the ivory dice a player moves.
void dice(cairo_t* cr, double cx, double cy, double s) {
    // Each row is a die's x and y in shares of s, its tilt in radians and the number it shows.
    const double at[][4] = {{-0.14, 0.1, -0.3, 5}, {0.16, -0.12, 0.35, 3}};
    for (const auto& d : at) {
        cairo_save(cr);
        cairo_translate(cr, cx + d[0] * s, cy + d[1] * s);
        cairo_rotate(cr, d[2]);
        P::rounded(cr, -s * 0.2, -s * 0.2, s * 0.4, s * 0.4, s * 0.08);
        P::shade(cr, P::hex(0xD8453B), s * 0.035);
        const int face = static_cast<int>(d[3]);
        for (int i = 0; i < 9; ++i) {
            // The cells count from 0 to 8, row by row. A five takes the even ones, which are the
            // corners and the centre; any other face is drawn as a three, on the diagonal 0, 4, 8.
            const bool pip = face == 5 ? i % 2 == 0 : i == 0 || i == 4 || i == 8;
            if (!pip) continue;
            // The remainder gives the column and the quotient the row, both from -1 to 1: cell 2
            // is column 1, row -1, the upper right pip.
            cairo_arc(cr, s * 0.12 * (i % 3 - 1), s * 0.12 * (i / 3 - 1), s * 0.035, 0, 2 * M_PI);
            P::set(cr, kWhite);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

void wind(cairo_t* cr, double cx, double cy, double s) {
    const double rows[][2] = {{-0.22, 0.3}, {0.0, 0.42}, {0.22, 0.24}};
    for (const auto& r : rows) {
        // The row's second number sets where the straight part ends: 0.42 gives -0.38 + 0.42 * 1.6
        // = 0.29 of s, the longest of the three.
        const double y = cy + r[0] * s, end = cx - s * 0.38 + r[1] * s * 1.6;
        cairo_move_to(cr, cx - s * 0.4, y);
        cairo_line_to(cr, end, y);
        // The circle's centre is one radius above the line's end, so the arc starts exactly there,
        // at its lowest point, and curls up and back through three quarters of a turn.
        cairo_arc_negative(cr, end, y - s * 0.08, s * 0.08, M_PI / 2, -M_PI);
    }
    P::inked(cr, P::hex(0xBFF4FF), s * 0.06);
}

// A bolt of magic: a glowing star flying up to the right on a tapering, fading trail.
void missile(cairo_t* cr, double cx, double cy, double s) {
    const double hx = cx + s * 0.16, hy = cy - s * 0.16;
    for (int i = 0; i < 3; ++i) {
        const double off = (i - 1) * 0.11;
        // The offset is added to both x and y, at right angles to the flight, which sets the three
        // streaks side by side. At the tail it counts half, so they draw together.
        cairo_move_to(cr, hx - s * (0.06 - off), hy + s * (0.06 + off));
        cairo_line_to(cr, cx - s * (0.4 - off * 0.5), cy + s * (0.4 + off * 0.5));
        P::inked(cr, P::mix(P::hex(0x7FF3FF), P::hex(0x3B6FD8), 0.3 * i), s * (0.09 - 0.02 * i));
    }
    // Painted after the streaks, whose front ends lie at most about 0.18 of s from this centre and
    // so are hidden by the ball's 0.2.
    cairo_arc(cr, hx, hy, s * 0.2, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0x4FA8F0), s * 0.04);
    P::star(cr, hx, hy, s * 0.15, 4, 0.4);
    P::shade(cr, kWhite, s * 0.02);
}

// A curse: a wide violet eye under a crescent brow, with sparks about it.
void hex(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.42, cy + s * 0.06);
    cairo_curve_to(cr, cx - s * 0.2, cy - s * 0.26, cx + s * 0.2, cy - s * 0.26, cx + s * 0.42,
                   cy + s * 0.06);
    cairo_curve_to(cr, cx + s * 0.2, cy + s * 0.34, cx - s * 0.2, cy + s * 0.34, cx - s * 0.42,
                   cy + s * 0.06);
    cairo_close_path(cr);
    P::shade(cr, kBone, s * 0.04);
    // The iris spans -0.1 to 0.22 of s, between the lids, which at the middle reach about -0.18
    // and 0.27. A larger one would spill over the eye's outline.
    cairo_arc(cr, cx, cy + s * 0.06, s * 0.16, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0x9B4FD8), s * 0.03);
    P::ellipse(cr, cx, cy + s * 0.06, s * 0.04, s * 0.1);
    P::set(cr, P::ink());
    cairo_fill(cr);
    cairo_move_to(cr, cx - s * 0.34, cy - s * 0.24);
    cairo_curve_to(cr, cx - s * 0.12, cy - s * 0.44, cx + s * 0.12, cy - s * 0.44, cx + s * 0.34,
                   cy - s * 0.24);
    P::inked(cr, P::hex(0x6E3FA8), s * 0.07);
    // Each spark is x, y and radius in shares of s. The first spells out std::tuple because the
    // list's type is deduced from it; bare braces alone would not compile.
    for (const auto& [x, y, r] :
         {std::tuple{-0.36, 0.34, 0.08}, {0.38, 0.32, 0.07}, {0.42, -0.3, 0.06}}) {
        P::star(cr, cx + s * x, cy + s * y, s * r, 4, 0.35);
        P::shade(cr, P::hex(0xEC6CEE), s * 0.02);
    }
}

// An alarm clock ringing at the start: brass bells on a round gold case, a bone face whose
// hands stand near twelve.
void clock(cairo_t* cr, double cx, double cy, double s) {
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * s * 0.2, cy + s * 0.28);
        cairo_line_to(cr, cx + side * s * 0.3, cy + s * 0.42);
        P::inked(cr, kDarkWood, s * 0.06);
        // The upper half of a circle, closed along its flat base to make a bell. Bells and feet
        // are drawn before the case, which covers the ends that reach into it.
        cairo_arc(cr, cx + side * s * 0.26, cy - s * 0.3, s * 0.13, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        P::shade(cr, kGold, s * 0.035);
    }
    cairo_arc(cr, cx, cy + s * 0.04, s * 0.34, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0xD8453B), s * 0.04);
    cairo_arc(cr, cx, cy + s * 0.04, s * 0.25, 0, 2 * M_PI);
    P::shaderound(cr, kBone, s * 0.03);
    // Steps of three leave four marks, at twelve, three, six and nine.
    for (int i = 0; i < 12; i += 3) {
        const double a = i * M_PI / 6;
        // Sine for x and minus cosine for y make the angle start at the top and run clockwise: i =
        // 3 gives a quarter turn and a mark on the right.
        cairo_arc(cr, cx + std::sin(a) * s * 0.19, cy + s * 0.04 - std::cos(a) * s * 0.19,
                  s * 0.025, 0, 2 * M_PI);
        P::set(cr, P::ink());
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx + s * 0.02, cy - s * 0.14);
    // One path bent at the clock's centre draws both hands, 0.18 of s upwards and 0.12 to the
    // right.
    cairo_line_to(cr, cx, cy + s * 0.04);
    cairo_line_to(cr, cx + s * 0.12, cy + s * 0.04);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, s * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The things the UI already draws a symbol of, by the symbol's name.
const std::map<std::string, std::string>& symbolled() {
    // Maps an emblem's name to the UI symbol's, without the "icon/" that draw puts in front:
    // "coin" becomes "icon/gold". This table is asked first, so a name entered here hides a
    // painter of the same name.
    static const std::map<std::string, std::string> m = {
        {"sword", "attack"}, {"shield", "shield"},    {"heart", "health"},  {"bolt", "shock"},
        {"flame", "burn"},   {"snowflake", "freeze"}, {"poison", "poison"}, {"coin", "gold"},
        {"gear", "cog"},     {"potion", "potion"},    {"star", "star"}};
    return m;
}

} // namespace

// The name is ignored, so plates of the same size look alike.
void Emblems::plate(cairo_t* cr, const std::string&, int w, int h) {
    // Dark and even so that white letters read on it over any card's colour; a thin gold
    // line inside the ink rim, as on the buttons.
    const double line = std::max(2.0, h * 0.08), r = h * 0.42;
    // A stroke straddles its path, so the path is set in by half the line. With h = 100 the line
    // is 8 and the path runs from 4 to 96, which puts the rim's outer edge right on the picture's
    // edge.
    P::rounded(cr, line / 2, line / 2, w - line, h - line, r);
    P::setvertical(cr, 0, h, {{0, P::hex(0x3A3444)}, {1, P::hex(0x221F2A)}});
    cairo_fill_preserve(cr);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // Set in by 1.6 lines, the gold clears the ink: with h = 100 the ink ends at 8 and the gold, 4
    // wide, covers 10.8 to 14.8.
    P::rounded(cr, line * 1.6, line * 1.6, w - line * 3.2, h - line * 3.2, r - line);
    P::set(cr, P::hex(0xC89A3A), 0.7);
    cairo_set_line_width(cr, line * 0.5);
    cairo_stroke(cr);
}

void Emblems::draw(cairo_t* cr, const std::string& n, int w, int h) {
    // For a name without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name
    // is used.
    const std::string thing = n.substr(n.rfind('/') + 1);
    if (const auto it = symbolled().find(thing); it != symbolled().end()) {
        Ui::icon(cr, "icon/" + it->second, w, h);
        return;
    }
    using Painter = std::function<void(cairo_t*, double, double, double)>;
    static const std::map<std::string, Painter> painters = {
        {"axe", axe},     {"dagger", dagger},   {"bow", bow},       {"hammer", hammer},
        {"spear", spear}, {"fist", fist},       {"fang", fang},     {"cannon", cannon},
        {"laser", laser}, {"bomb", bomb},       {"armour", armour}, {"wing", wing},
        {"book", book},   {"skull", skull},     {"horn", horn},     {"cloud", cloud},
        {"web", web},     {"leaf", leaf},       {"pie", pie},       {"wind", wind},
        {"dice", dice},   {"missile", missile}, {"hex", hex},       {"clock", clock}};
    const auto it = painters.find(thing);
    // An unknown thing goes to the UI under its full name, not the last part.
    if (it == painters.end()) {
        Ui::icon(cr, n, w, h);
        return;
    }
    // The painters do not set a join themselves; without this their sharp corners would be drawn
    // with cairo's default mitred joins. The setting stays on the context after the call.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The shorter side sets the size, so the emblem fits a picture that is not square. For 100 x
    // 80 the centre is (50, 40) and the size 73.6.
    it->second(cr, w / 2.0, h / 2.0, std::min(w, h) * 0.92);
}

} // namespace art
