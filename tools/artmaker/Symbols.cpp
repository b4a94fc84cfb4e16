/*
 * Paints one small cairo icon for a named text symbol. The public draw function cuts the name down
 * to its last path segment, finds that word in a table and calls the matching painter from the
 * unnamed namespace. The painters keep no state between calls and share one signature: a centre
 * and a size, with offsets written as fractions of that size, so an icon scales as a whole. Since
 * y grows downward in cairo's default space, a negative y offset lies above the centre and
 * increasing angles turn clockwise. Within a painter, call order is stacking order: later shapes
 * cover earlier ones.
 */
#include "Symbols.h"

#include <cmath>
#include <functional>
#include <utility>

#include "Paint.h"

namespace art {

namespace {

using P = Paint;

const Rgb kWhite = {1, 1, 1};

// Three speed lines trailing a curved arrow: an attack that misses.
void dodge(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.3, cy + s * 0.25);
    cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.35, cx + s * 0.2, cy - s * 0.3, cx + s * 0.32,
                   cy - s * 0.05);
    P::inked(cr, P::hex(0xF2C230), s * 0.09);
    // The head is painted after the shaft to cover its end at (0.32, -0.05). Its first point is
    // the tip, which carries on the curve's final down-and-right direction; the other two form the
    // base.
    cairo_move_to(cr, cx + s * 0.4, cy + s * 0.08);
    cairo_line_to(cr, cx + s * 0.36, cy - s * 0.22);
    cairo_line_to(cr, cx + s * 0.14, cy - s * 0.06);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xF2C230), s * 0.04);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, cx - s * (0.42 - 0.1 * i), cy + s * (0.02 + 0.16 * i));
        cairo_line_to(cr, cx - s * (0.26 - 0.1 * i), cy + s * (0.02 + 0.16 * i));
    }
    P::inked(cr, kWhite, s * 0.05);
}

// A shield with a downward arrow: less damage taken.
void reduce(cairo_t* cr, double cx, double cy, double s) {
    P::rounded(cr, cx - s * 0.32, cy - s * 0.36, s * 0.64, s * 0.66, s * 0.22);
    P::shade(cr, P::hex(0xF08A24), s * 0.04);
    const double a[][2] = {{-0.1, -0.24}, {0.1, -0.24}, {0.1, 0.0}, {0.22, 0.0},
                           {0.0, 0.24},   {-0.22, 0.0}, {-0.1, 0.0}};
    // No cairo_move_to is needed, because cairo_line_to acts as a move when there is no current
    // point. This relies on the path being empty here, so the points must not follow an unpainted
    // shape.
    for (const auto& p : a) cairo_line_to(cr, cx + p[0] * s, cy + p[1] * s);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xF4F1EA), s * 0.03);
}

// A red burst with a furrowed brow: rage.
void fury(cairo_t* cr, double cx, double cy, double s) {
    P::star(cr, cx, cy, s * 0.44, 9, 0.62);
    P::shade(cr, P::hex(0xD8453B), s * 0.04);
    // The sign mirrors one brow into two. The inner end at y -0.02 sits lower than the outer end
    // at -0.12, which gives the scowl. The brows and the mouth gather in one path and are inked
    // together.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * s * 0.22, cy - s * 0.12);
        cairo_line_to(cr, cx + side * s * 0.05, cy - s * 0.02);
    }
    cairo_move_to(cr, cx - s * 0.14, cy + s * 0.17);
    cairo_curve_to(cr, cx - s * 0.05, cy + s * 0.08, cx + s * 0.05, cy + s * 0.08, cx + s * 0.14,
                   cy + s * 0.17);
    P::inked(cr, P::hex(0xFFE066), s * 0.05);
}

// Two arrows chasing each other round a circle.
void recycle(cairo_t* cr, double cx, double cy, double s) {
    const Rgb green = P::hex(0x4CAF50);
    for (int k = 0; k < 2; ++k) {
        // Each arc starts 0.35 past a half turn and stops 0.35 short of the next, so the first
        // runs from 0.35 to about 2.79 radians and the second from about 3.49 to 5.93. The 0.7
        // radian gaps leave room for the arrowheads.
        const double from = M_PI * k + 0.35, to = from + M_PI - 0.7;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, s * 0.3, from, to);
        P::inked(cr, green, s * 0.09);
        const double hx = cx + std::cos(to) * s * 0.3, hy = cy + std::sin(to) * s * 0.3;
        // This is the unit tangent in the direction the arc is drawn. The tip goes 0.16 ahead
        // along it, and the two base corners lie 0.13 outside and inside the ring along the
        // radius, so the head turns with the arc's end.
        const double tx = -std::sin(to), ty = std::cos(to);
        cairo_move_to(cr, hx + tx * s * 0.16, hy + ty * s * 0.16);
        cairo_line_to(cr, hx + std::cos(to) * s * 0.13, hy + std::sin(to) * s * 0.13);
        cairo_line_to(cr, hx - std::cos(to) * s * 0.13, hy - std::sin(to) * s * 0.13);
        cairo_close_path(cr);
        P::shade(cr, green, s * 0.03);
    }
}

// A speech bubble struck through.
void silence(cairo_t* cr, double cx, double cy, double s) {
    P::ellipse(cr, cx, cy - s * 0.04, s * 0.36, s * 0.28);
    // The tail joins the bubble's path and is painted with it. Its open side runs between two
    // points inside the ellipse, so it needs no closing line.
    cairo_move_to(cr, cx - s * 0.2, cy + s * 0.16);
    cairo_line_to(cr, cx - s * 0.3, cy + s * 0.4);
    cairo_line_to(cr, cx + s * 0.02, cy + s * 0.22);
    P::shade(cr, P::hex(0x2FB8C8), s * 0.04);
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.3, cy + s * 0.24);
    P::inked(cr, P::hex(0xD8453B), s * 0.07);
}

// The star of confusion and of a card's upgrade.
void star(cairo_t* cr, double cx, double cy, double s) {
    P::star(cr, cx, cy + s * 0.03, s * 0.46, 5, 0.45);
    P::shade(cr, P::hex(0xF2C230), s * 0.04);
}

// A green bramble ball with its spines.
void thorns(cairo_t* cr, double cx, double cy, double s) {
    P::star(cr, cx, cy, s * 0.46, 8, 0.55);
    P::shade(cr, P::hex(0x2E7A3A), s * 0.04);
    cairo_arc(cr, cx, cy, s * 0.17, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0x7BC043), s * 0.03);
}

// A gear with a hole through its middle, built as one path of two subpaths: the toothed rim and an
// inner circle wound the other way.
void cog(cairo_t* cr, double cx, double cy, double s) {
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // Four points make one tooth, and i / 2 pairs them: i = 0 and 1 lie on the outer radius
        // 0.45, 2 and 3 on the inner 0.33, then 4 and 5 are outer again. Eight teeth thus take 32
        // points spaced 11.25 degrees apart.
        const double a = 2 * M_PI * i / (teeth * 4), r = (i / 2) % 2 ? s * 0.33 : s * 0.45;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The rim runs with increasing angles and this circle with decreasing ones, so under cairo's
    // default winding rule the two cancel and the middle stays open. Without the new subpath
    // before it, a line would join the rim to the circle.
    cairo_arc_negative(cr, cx, cy, s * 0.13, 2 * M_PI, 0);
    P::shade(cr, P::hex(0xF2C230), s * 0.04);
}

// A pink spiral, the mark of a jinx.
void jinx(cairo_t* cr, double cx, double cy, double s) {
    cairo_arc(cr, cx, cy, s * 0.44, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0x6E3FA8), s * 0.04);
    // The spiral makes two and a half turns in short straight steps. Its radius grows from 0.03 to
    // about 0.375 of the size, which keeps it inside the disc of radius 0.44.
    for (double t = 0; t < 5 * M_PI; t += 0.1) {
        const double r = s * 0.03 + s * 0.022 * t;
        cairo_line_to(cr, cx + std::cos(t) * r, cy + std::sin(t) * r);
    }
    P::inked(cr, P::hex(0xF07AB8), s * 0.05);
}

// A cut blue crystal.
void mana(cairo_t* cr, double cx, double cy, double s) {
    const double a[][2] = {{0, -0.46}, {0.3, -0.12}, {0, 0.46}, {-0.3, -0.12}};
    for (const auto& p : a) cairo_line_to(cr, cx + p[0] * s, cy + p[1] * s);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0x3B6FD8), s * 0.04);
    // The facet lines join opposite corners of the outline above, so their ends must change along
    // with those points.
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.12);
    cairo_move_to(cr, cx, cy - s * 0.46);
    cairo_line_to(cr, cx, cy + s * 0.46);
    P::set(cr, P::hex(0x7FF3FF), 0.8);
    cairo_set_line_width(cr, s * 0.03);
    cairo_stroke(cr);
}

// A round flask with a cork.
void potion(cairo_t* cr, double cx, double cy, double s) {
    P::rounded(cr, cx - s * 0.09, cy - s * 0.42, s * 0.18, s * 0.12, s * 0.03);
    P::shade(cr, P::hex(0xB5651D), s * 0.03);
    cairo_move_to(cr, cx - s * 0.07, cy - s * 0.3);
    cairo_line_to(cr, cx - s * 0.07, cy - s * 0.16);
    // The end angle is greater than the start, so cairo_arc_negative takes a full turn off it and
    // sweeps the long way round the bottom. The 0.5 radians left out at the top open about 0.074
    // to each side, close to the neck's half width of 0.07.
    cairo_arc_negative(cr, cx, cy + s * 0.1, s * 0.3, -M_PI / 2 - 0.25, -M_PI / 2 + 0.25);
    cairo_line_to(cr, cx + s * 0.07, cy - s * 0.3);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xF07AB8), s * 0.04);
}

// A fading ghost of a circle: dashes round a pale middle.
void vanish(cairo_t* cr, double cx, double cy, double s) {
    cairo_arc(cr, cx, cy, s * 0.3, 0, 2 * M_PI);
    P::set(cr, P::hex(0xF07AB8), 0.35);
    cairo_fill(cr);
    const double dash[] = {s * 0.12, s * 0.08};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_arc(cr, cx, cy, s * 0.4, 0, 2 * M_PI);
    P::inked(cr, P::hex(0xF07AB8), s * 0.06);
    // A zero dash count turns dashing off again, so later strokes are solid.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A red heart held together by a pale plaster: a killing blow outlived.
void survive(cairo_t* cr, double cx, double cy, double s) {
    P::heart(cr, cx, cy + s * 0.04, s * 1.05);
    P::shade(cr, P::hex(0xE0413B), s * 0.04);
    cairo_save(cr);
    // Moving the origin to the centre before rotating makes the plaster turn about the icon's
    // middle. The plaster and its dots are then placed without cx and cy, until the restore brings
    // the old axes back.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -M_PI / 4);
    P::rounded(cr, -s * 0.3, -s * 0.08, s * 0.6, s * 0.16, s * 0.06);
    P::shade(cr, P::hex(0xF2D7B0), s * 0.03);
    for (int side : {-1, 1}) {
        cairo_arc(cr, side * s * 0.05, 0, s * 0.02, 0, 2 * M_PI);
        P::set(cr, P::hex(0xB5651D));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// An arrow driven through a slate plate: blows that pass shields.
void pierce(cairo_t* cr, double cx, double cy, double s) {
    P::rounded(cr, cx - s * 0.22, cy - s * 0.36, s * 0.44, s * 0.72, s * 0.12);
    P::shade(cr, P::hex(0x6B7A8F), s * 0.04);
    cairo_move_to(cr, cx - s * 0.44, cy + s * 0.2);
    cairo_line_to(cr, cx + s * 0.26, cy - s * 0.12);
    P::inked(cr, P::hex(0xF4F1EA), s * 0.07);
    // The tip continues the shaft's line, and the midpoint of the two barbs falls almost exactly
    // on the shaft's end at (0.26, -0.12). Moving the shaft means moving these points too.
    const double head[][2] = {{0.46, -0.21}, {0.2, -0.24}, {0.31, 0.0}};
    for (const auto& p : head) cairo_line_to(cr, cx + p[0] * s, cy + p[1] * s);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xF4F1EA), s * 0.03);
}

// A crimson grin with two white fangs and a drop: damage that feeds.
void vampire(cairo_t* cr, double cx, double cy, double s) {
    cairo_arc(cr, cx, cy - s * 0.1, s * 0.38, 0.15 * M_PI, 0.85 * M_PI);
    // The lower edge was drawn from right to left; this shallower arc returns from left to right
    // above it, closing a crescent. At the middle the edges lie at y 0.28 and 0.12, so the grin is
    // 0.16 thick there.
    cairo_arc_negative(cr, cx, cy - s * 0.32, s * 0.44, 0.8 * M_PI, 0.2 * M_PI);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xA3243B), s * 0.04);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * s * 0.26, cy - s * 0.04);
        cairo_line_to(cr, cx + side * s * 0.1, cy - s * 0.02);
        cairo_line_to(cr, cx + side * s * 0.17, cy + s * 0.2);
        cairo_close_path(cr);
        P::shade(cr, P::hex(0xF4F1EA), s * 0.025);
    }
    cairo_arc(cr, cx, cy + s * 0.36, s * 0.07, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0xE0413B), s * 0.02);
}

// A card with a green arrow coming round to it: equipped again next turn.
void reequipnext(cairo_t* cr, double cx, double cy, double s) {
    P::rounded(cr, cx - s * 0.2, cy - s * 0.3, s * 0.4, s * 0.56, s * 0.07);
    P::shade(cr, P::hex(0xF4F1EA), s * 0.04);
    const Rgb green = P::hex(0x4CAF50);
    // The arc starts at the lower right, passes the bottom and the left side, and stops just
    // beyond the top, which is 1.5 pi. Its direction there is nearly level, so the head below can
    // simply point right; a different end angle would need a turned head.
    const double from = 0.2 * M_PI, to = 1.55 * M_PI;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, s * 0.38, from, to);
    P::inked(cr, green, s * 0.08);
    const double hx = cx + std::cos(to) * s * 0.38, hy = cy + std::sin(to) * s * 0.38;
    cairo_move_to(cr, hx + s * 0.15, hy);
    cairo_line_to(cr, hx - s * 0.02, hy - s * 0.12);
    cairo_line_to(cr, hx - s * 0.02, hy + s * 0.12);
    cairo_close_path(cr);
    P::shade(cr, green, s * 0.03);
}

// A gold hourglass with a plus: another turn.
void extraturn(cairo_t* cr, double cx, double cy, double s) {
    const double glass[][2] = {{-0.26, -0.38}, {0.26, -0.38}, {0.04, 0.0},
                               {0.26, 0.38},   {-0.26, 0.38}, {-0.04, 0.0}};
    // The glass is shifted 0.08 left to make room for the plus: its right edge lands at 0.18, and
    // the plus begins at 0.22.
    for (const auto& p : glass) cairo_line_to(cr, cx - s * 0.08 + p[0] * s, cy + p[1] * s);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xF2C230), s * 0.04);
    cairo_move_to(cr, cx + s * 0.22, cy - s * 0.1);
    cairo_line_to(cr, cx + s * 0.46, cy - s * 0.1);
    cairo_move_to(cr, cx + s * 0.34, cy - s * 0.22);
    cairo_line_to(cr, cx + s * 0.34, cy + s * 0.02);
    P::inked(cr, kWhite, s * 0.07);
}

// The empty die a text names: an outlined ivory square without pips.
// A die whose value is not rolled yet: an ivory die marked with a question, never blank like
// the empty slot it goes on.
void plaindie(cairo_t* cr, double cx, double cy, double s) {
    P::rounded(cr, cx - s * 0.34, cy - s * 0.34, s * 0.68, s * 0.68, s * 0.12);
    P::shade(cr, P::hex(0xF4F1EA), s * 0.05);
    // Dropping any current point keeps cairo_arc from drawing a line to the start of the hook.
    cairo_new_path(cr);
    // The hook runs from the left over the top to 54 degrees below the right-hand level, and the
    // next line brings it back to the centre as the stem.
    cairo_arc(cr, cx, cy - s * 0.09, s * 0.11, M_PI, M_PI * 2.3);
    cairo_line_to(cr, cx, cy + s * 0.07);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, s * 0.075);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // cairo_stroke has emptied the path, so the dot starts afresh and keeps the ink colour set for
    // the hook.
    cairo_arc(cr, cx, cy + s * 0.2, s * 0.045, 0, 2 * M_PI);
    cairo_fill(cr);
}

} // namespace

// The context should arrive without a pending path: several painters begin with cairo_line_to or
// cairo_arc, which would connect to an existing current point.
bool Symbols::draw(cairo_t* cr, const std::string& n, double cx, double cy, double s) {
    using Painter = void (*)(cairo_t*, double, double, double);
    // A painter is reachable only through its entry here, and the word need not match the
    // function's name: "d6" runs plaindie.
    static const std::pair<const char*, Painter> painters[] = {{"dodge", dodge},
                                                               {"reduce", reduce},
                                                               {"fury", fury},
                                                               {"recycle", recycle},
                                                               {"silence", silence},
                                                               {"thorns", thorns},
                                                               {"cog", cog},
                                                               {"jinx", jinx},
                                                               {"mana", mana},
                                                               {"potion", potion},
                                                               {"vanish", vanish},
                                                               {"d6", plaindie},
                                                               {"star", star},
                                                               {"survive", survive},
                                                               {"pierce", pierce},
                                                               {"vampire", vampire},
                                                               {"reequipnext", reequipnext},
                                                               {"extraturn", extraturn}};
    const auto slash = n.rfind('/');
    // A name such as "a/b/mana" becomes "mana", and one without a slash is used whole. A trailing
    // slash leaves an empty word, which matches no entry, so the result is false.
    const std::string last = slash == std::string::npos ? n : n.substr(slash + 1);
    for (const auto& [word, paint] : painters)
        if (last == word) {
            // The save and restore keep a painter's colour, line width, caps and dashes from
            // leaking to the caller. Cairo does not count the path as part of that saved state.
            cairo_save(cr);
            paint(cr, cx, cy, s);
            cairo_restore(cr);
            return true;
        }
    return false;
}

} // namespace art
