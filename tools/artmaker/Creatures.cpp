/*
 * Picks a monster by the words in its name and paints it with cairo. Creatures::draw looks the
 * name up in a table and hands the context and the whole name to one painter, which may search the
 * name again for a variant's colour, size or extras. Each painter works back to front at fixed
 * coordinates, building a path and then filling or stroking it, so the order of its steps decides
 * what covers what. The eyes, teeth and crown are shared helpers, scaled by the caller's numbers
 * and painted after the surface they sit on.
 */
#include "Creatures.h"

#include <cmath>
#include <initializer_list>

#include "Paint.h"

namespace art {

namespace {

using P = Paint;

const Rgb kBone = P::hex(0xE8E2D0);
// Besides the crowns, this gold colours the lava cracks, the monarch's spots, the brass golem's
// eyes, the lantern, the straw, the crow's beak and the eclipse, so a change here reaches them
// too.
const Rgb kGold = P::hex(0xF2C230);
const Rgb kGlow = P::hex(0x7FF3FF);

// Cairo's y axis points down, so an arc from 0.15 pi to 0.85 pi runs through the bottom of the
// circle and curves up at the ends. With r 6 the ends lie about 2.7 below cy and the middle 6
// below. The path must be empty on entry, or cairo_arc would draw a line from the last point to
// the arc's start.
void smile(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0.15 * M_PI, 0.85 * M_PI);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void slime(cairo_t* cr, const std::string& n) {
    // The two flags are independent: a name with both words gets the lava colour, cracks and angry
    // eyes on the mother's larger body with her crown.
    const bool lava = P::has(n, "lava"), mother = P::has(n, "mother");
    const Rgb c = lava ? P::hex(0xF0702A) : mother ? P::hex(0xB060C8) : P::hex(0x5FC8A8);
    const double top = mother ? 30 : 42, side = mother ? 8 : 18;
    cairo_move_to(cr, side, 94);
    // The two curves mirror each other about x 50, since 104 - side is 100 minus (side - 4). An
    // ordinary slime has side 18 and spans 18 to 82 at the base; a mother has side 8 and spans 8
    // to 92.
    cairo_curve_to(cr, side - 4, 64, 30, top, 50, top);
    cairo_curve_to(cr, 70, top, 104 - side, 64, 100 - side, 94);
    cairo_close_path(cr);
    P::shaderound(cr, c, 2.6);
    for (int i = 0; i < 3; ++i) { // drips along the hem
        P::ellipse(cr, 30 + i * 20, 94, 5, 3);
        P::set(cr, P::mix(c, P::ink(), 0.3));
        cairo_fill(cr);
    }
    if (lava)
        for (int i = 0; i < 3; ++i) { // glowing cracks
            cairo_move_to(cr, 30 + i * 16, 78);
            cairo_line_to(cr, 36 + i * 16, 70);
            cairo_line_to(cr, 32 + i * 16, 64);
            P::set(cr, kGold);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
        }
    // The face hangs from top rather than from a fixed height, so it rises with the taller body:
    // the eyes are at y 64 on an ordinary slime and at y 52 on a mother.
    Creatures::eyes(cr, 50, top + 22, mother ? 13 : 10, 2, lava);
    smile(cr, 50, top + 30, 6);
    if (mother) Creatures::crown(cr, 50, top - 2, 12);
}

void mushroom(cairo_t* cr, const std::string& n) {
    // The stem goes first so that the cap hides its upper end: the stem starts at y 50, while the
    // cap's underside dips to 58.5 in the middle.
    P::rounded(cr, 37, 50, 26, 46, 10);
    P::shade(cr, P::hex(0xF0E4C8), 2.6);
    cairo_move_to(cr, 14, 54);
    cairo_curve_to(cr, 14, 22, 86, 22, 86, 54);
    cairo_curve_to(cr, 70, 60, 30, 60, 14, 54);
    cairo_close_path(cr);
    const bool monarch = P::has(n, "monarch"); // a royal purple cap with gold spots
    P::shaderound(cr, monarch ? P::hex(0x8E4FC8) : P::hex(0xD8453B), 2.6);
    // Each row is a spot's centre x, centre y and radius. A spot is filled before the next is
    // begun, because cairo_arc would otherwise join it to the one before with a straight line.
    const double spots[][3] = {{32, 40, 5}, {52, 32, 6}, {70, 44, 4}, {44, 48, 3}};
    for (const auto& s : spots) {
        cairo_arc(cr, s[0], s[1], s[2], 0, 2 * M_PI);
        P::set(cr, monarch ? kGold : P::hex(0xF4F1EA));
        cairo_fill(cr);
    }
    Creatures::eyes(cr, 50, 68, 8, 2, monarch);
    smile(cr, 50, 76, 4);
    if (monarch) Creatures::crown(cr, 50, 24, 12);
}

// Paints a bone disc of radius 15, then dark sockets, then the optional glow inside them.
// Everything is placed from cx and cy, but the sizes are fixed, so the skull can be moved but not
// scaled.
void skull(cairo_t* cr, double cx, double cy, bool glowing) {
    cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
    P::shaderound(cr, kBone, 2.6);
    for (int side : {-1, 1}) {
        P::ellipse(cr, cx + side * 6, cy - 1, 4.5, 5);
        P::set(cr, P::ink());
        cairo_fill(cr);
        if (!glowing) continue;
        cairo_arc(cr, cx + side * 6, cy - 1, 2, 0, 2 * M_PI);
        P::set(cr, kGlow);
        cairo_fill(cr);
    }
    // Five short strokes, from 6 left of cx to 6 right of it, gathered into one path and inked
    // together after the loop.
    for (int i = -2; i <= 2; ++i) { // teeth
        cairo_move_to(cr, cx + i * 3, cy + 8);
        cairo_line_to(cr, cx + i * 3, cy + 12);
    }
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

// The cage is filled first and its three bars, at y 52, 59 and 66, are stroked over it in a darker
// bone tone.
void ribs(cairo_t* cr) {
    P::rounded(cr, 35, 46, 30, 28, 8);
    P::shade(cr, kBone, 2.4);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 38, 52 + i * 7);
        cairo_line_to(cr, 62, 52 + i * 7);
    }
    P::set(cr, P::mix(kBone, P::ink(), 0.5));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void skeleton(cairo_t* cr, const std::string& n) {
    // The grave variant is the knight: it shares the lich's glowing eyes and the squire's helmet
    // shape, but has its own darker metal and a blade.
    const bool lich = P::has(n, "lich"), knight = P::has(n, "grave");
    // The limbs come first so that the ribs or the robe cover their inner ends. Each bone is
    // stroked on its own before the next path starts.
    for (int side : {-1, 1}) { // legs and arms
        cairo_move_to(cr, 50 + side * 8, 74);
        cairo_line_to(cr, 50 + side * 10, 94);
        P::tube(cr, kBone, 4);
        cairo_move_to(cr, 50 + side * 16, 50);
        cairo_line_to(cr, 50 + side * 26, 72);
        P::tube(cr, kBone, 4);
    }
    // The robe replaces the ribs and hides the legs, but not the arms: at y 72 it is about 18 wide
    // on either side of the middle, while the hands reach 26.
    if (lich) { // the robe over the bones
        cairo_move_to(cr, 50, 38);
        cairo_line_to(cr, 80, 95);
        cairo_line_to(cr, 20, 95);
        cairo_close_path(cr);
        P::shade(cr, P::hex(0x4A2A6A), 2.6);
    } else {
        ribs(cr);
    }
    skull(cr, 50, 30, lich || knight);
    if (lich) Creatures::crown(cr, 50, 14, 11);
    if (P::has(n, "squire") || knight) { // a pot helmet
        // With y pointing down, pi to 2 pi is the upper half of the circle, and closing the path
        // draws the flat brim at y 26. Radius 17 against the skull's 15 lets the dome overlap the
        // bone all round, leaving most of the sockets, centred at y 29, in view.
        cairo_arc(cr, 50, 26, 17, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        P::shade(cr, knight ? P::hex(0x44505E) : P::hex(0x9AA6B8), 2.2);
    }
    if (knight) { // a notched blade
        cairo_rectangle(cr, 78, 36, 5, 40);
        P::shade(cr, P::hex(0x8A8F99), 1.8);
    }
    if (P::has(n, "archer")) { // the bow
        cairo_arc(cr, 70, 60, 20, -0.4 * M_PI, 0.4 * M_PI);
        P::tube(cr, P::hex(0x8A4A1C), 3);
        // The string joins the two ends of the arc above, so its angle, centre and radius must
        // change together with the arc's. Here 20 * cos(0.4 pi) is about 6.2 and 20 * sin(0.4 pi)
        // about 19, giving a line at x 76.2 from y 41 to y 79.
        cairo_move_to(cr, 70 + 20 * std::cos(0.4 * M_PI), 60 - 20 * std::sin(0.4 * M_PI));
        cairo_line_to(cr, 70 + 20 * std::cos(0.4 * M_PI), 60 + 20 * std::sin(0.4 * M_PI));
        P::set(cr, P::hex(0xF4F1EA));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// Draws a head facing right, with everything but the line widths in proportion to r. The tongue
// comes first so that the head covers its root: it starts 0.9 r from the centre, inside the head's
// 1.2 r half width.
void serpenthead(cairo_t* cr, Rgb c, double x, double y, double r) {
    cairo_move_to(cr, x + r * 0.9, y + r * 0.4); // forked tongue
    cairo_line_to(cr, x + r * 1.7, y + r * 0.5);
    cairo_line_to(cr, x + r * 2.0, y + r * 0.2);
    // Returns to the fork at 1.7 r to start the second prong as a separate stretch of the same
    // path.
    cairo_move_to(cr, x + r * 1.7, y + r * 0.5);
    cairo_line_to(cr, x + r * 2.0, y + r * 0.8);
    P::set(cr, P::hex(0xD8453B));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    P::ellipse(cr, x, y, r * 1.2, r * 0.85);
    P::shaderound(cr, c, 2.4);
    // The brows depend on size: the callers pass 10 or 12, so the heads drawn here look angry,
    // while a head under 10 would not.
    Creatures::eyes(cr, x + r * 0.2, y - r * 0.2, r * 0.75, 2, r >= 10);
}

// The body is one thick stroke along two joined curves, ending at (40, 46). A single head sits
// just above that end and hides it; a hydra goes on to grow three necks instead.
void serpent(cairo_t* cr, const std::string& n) {
    const bool hydra = P::has(n, "hydra"), sand = P::has(n, "sand");
    const Rgb c = hydra ? P::hex(0x2F8A78) : sand ? P::hex(0xD8B060) : P::hex(0x4C8A3A);
    const double w = sand ? 16 : 13;
    cairo_move_to(cr, 14, 90); // the coiled body
    cairo_curve_to(cr, 40, 102, 88, 94, 76, 72);
    cairo_curve_to(cr, 66, 56, 34, 66, 40, 46);
    P::tube(cr, c, w);
    if (sand)
        for (int i = 0; i < 4; ++i) { // spines along the back
            P::star(cr, 30 + i * 14, 86 - (i % 2) * 4, 4, 3);
            P::shade(cr, P::hex(0xF4F1EA), 1.4);
        }
    if (!hydra) {
        serpenthead(cr, c, 42, 38, sand ? 12 : 10);
        return;
    }
    // The head centres serve both loops. All the necks are drawn before any head, so that no neck
    // crosses a finished face. Each neck leaves (50, 60) straight up and arrives from straight
    // below, because its control points share the x of its ends.
    const double heads[][2] = {{22, 30}, {50, 16}, {78, 30}};
    for (const auto& h : heads) {
        cairo_move_to(cr, 50, 60);
        cairo_curve_to(cr, 50, 46, h[0], h[1] + 20, h[0], h[1]);
        P::tube(cr, c, 8);
    }
    for (const auto& h : heads) serpenthead(cr, c, h[0], h[1], 10);
}

// Each leg is a bent line from hip to knee to foot. On the right the knees run from (74, 44) to
// (89, 62) and the feet from x 80 to 95, and the left mirrors them. The hips, at (50 ± 8, 60), lie
// inside the abdomen that spider paints afterwards, so the joints are hidden.
void spiderlegs(cairo_t* cr, Rgb c) {
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i) {
            const double kx = 50 + side * (24 + i * 5), ky = 44 + i * 6;
            cairo_move_to(cr, 50 + side * 8, 60);
            cairo_line_to(cr, kx, ky);
            cairo_line_to(cr, 50 + side * (30 + i * 5), 94);
            P::tube(cr, c, 3);
        }
}

void spider(cairo_t* cr, const std::string& n) {
    // The flags can combine: a name with both words takes the crystal colour and sparkles and also
    // gets the mark and the crown.
    const bool crystal = P::has(n, "crystal"), queen = P::has(n, "matriarch");
    const Rgb c = crystal ? P::hex(0x7FE0F0) : queen ? P::hex(0x6A2A7A) : P::hex(0x5A4A6A);
    spiderlegs(cr, P::mix(c, P::ink(), 0.25));
    P::ellipse(cr, 50, 66, 24, 19);
    P::shaderound(cr, c, 2.6);
    P::ellipse(cr, 50, 46, 14, 11);
    P::shaderound(cr, c, 2.4);
    if (crystal)
        for (int i = 0; i < 3; ++i) {
            P::star(cr, 38 + i * 12, 68 + (i % 2) * 6, 5, 4, 0.4);
            P::set(cr, P::hex(0xF4F1EA));
            cairo_fill(cr);
        }
    if (queen) { // the hourglass mark
        // The corners are visited so that the outline crosses itself at (50, 68), which makes two
        // triangles meeting at a point. Going round the corners in order would give a plain
        // rectangle.
        cairo_move_to(cr, 44, 60);
        cairo_line_to(cr, 56, 60);
        cairo_line_to(cr, 44, 76);
        cairo_line_to(cr, 56, 76);
        cairo_close_path(cr);
        P::set(cr, P::hex(0xD8453B));
        cairo_fill(cr);
        Creatures::crown(cr, 50, 32, 10);
    }
    // Four eyes at r 8 stand 7.2 apart, from x 39.2 to 60.8, which fits the head's 36 to 64.
    Creatures::eyes(cr, 50, 44, 8, 4, true);
}

void golem(cairo_t* cr, const std::string& n) {
    // Rust is tested first for the colour but brass first for the details below, so a name with
    // both words would be rust-coloured with a gear and a crown.
    const bool rust = P::has(n, "rust"), brass = P::has(n, "colossus");
    const Rgb c = rust ? P::hex(0xB86A3A) : brass ? P::hex(0xC89A3A) : P::hex(0x8A8A7A);
    for (int side : {-1, 1}) {
        // The 8 taken off is half the block's width and turns a centre into a left edge. The legs
        // cover x 28 to 44 and 56 to 72. The arms cover 8 to 24 and 76 to 92, exactly meeting the
        // torso's sides at 24 and 76.
        P::rounded(cr, 50 + side * 14 - 8, 74, 16, 22, 3);
        P::shade(cr, P::mix(c, P::ink(), 0.25), 2.2);
        P::rounded(cr, 50 + side * 34 - 8, 38, 16, 36, 4);
        P::shade(cr, c, 2.4);
    }
    P::rounded(cr, 24, 34, 52, 44, 6);
    P::shade(cr, c, 2.6);
    P::rounded(cr, 36, 10, 28, 26, 4);
    P::shade(cr, c, 2.4);
    for (int side : {-1, 1}) { // the lit eye slits
        cairo_rectangle(cr, 50 + side * 7 - 4, 20, 8, 4);
        P::set(cr, brass ? kGold : kGlow);
        cairo_fill(cr);
    }
    if (brass) { // a gear on the chest, a crown on top
        P::star(cr, 50, 54, 12, 8, 0.75);
        P::shade(cr, P::hex(0xE0B040), 2);
        cairo_arc(cr, 50, 54, 4, 0, 2 * M_PI);
        P::set(cr, P::ink());
        cairo_fill(cr);
        Creatures::crown(cr, 50, 6, 10);
    } else if (rust) { // rivets
        for (int i = 0; i < 4; ++i) {
            cairo_arc(cr, 30 + i * 13, 40, 1.8, 0, 2 * M_PI);
            P::set(cr, P::ink());
            cairo_fill(cr);
        }
    } else { // moss and a crack
        P::ellipse(cr, 36, 38, 10, 4);
        P::set(cr, P::hex(0x4C8A3A));
        cairo_fill(cr);
        cairo_move_to(cr, 58, 40);
        cairo_line_to(cr, 52, 52);
        cairo_line_to(cr, 60, 62);
        P::set(cr, P::ink());
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

// The name is unused here, as in the other painters without variants, but the parameter stays so
// that the function fits the table in Creatures::draw. The tendrils and wings come before the ball
// so that it overlaps their inner ends.
void floatingeye(cairo_t* cr, const std::string&) {
    for (int i = 0; i < 3; ++i) { // tendrils
        cairo_move_to(cr, 40 + i * 10, 74);
        cairo_curve_to(cr, 36 + i * 10, 82, 44 + i * 10, 86, 40 + i * 10, 92);
        P::tube(cr, P::hex(0x8E4FC8), 3);
    }
    for (int side : {-1, 1}) { // little wings
        P::ellipse(cr, 50 + side * 32, 44, 10, 6);
        P::shade(cr, P::hex(0xB890E0), 2);
    }
    cairo_arc(cr, 50, 48, 28, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0xF4F1EA), 2.8);
    cairo_arc(cr, 50, 50, 13, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0x8E4FC8), 2);
    cairo_arc(cr, 50, 50, 6, 0, 2 * M_PI);
    P::set(cr, P::ink());
    cairo_fill(cr);
    cairo_arc(cr, 46, 46, 2.4, 0, 2 * M_PI);
    P::set(cr, P::hex(0xFFFFFF));
    cairo_fill(cr);
    // The same centre and radius as the eyeball, so this thick stroke lies along the upper part of
    // its outline rather than across the eye.
    cairo_arc(cr, 50, 48, 28, 1.15 * M_PI, 1.85 * M_PI); // the heavy lid
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Leaves a closed teardrop as the current path for the caller to paint. The curves swell toward
// their control points without reaching them, so the flame is narrower than half suggests: with
// half 26 it reaches about 20 to each side. The lower control points sit a fixed 10 above the
// bottom whatever the height.
void flame(cairo_t* cr, double cx, double top, double bottom, double half) {
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + half, top + (bottom - top) * 0.45, cx + half * 1.1, bottom - 10, cx,
                   bottom);
    cairo_curve_to(cr, cx - half * 1.1, bottom - 10, cx - half, top + (bottom - top) * 0.45, cx,
                   top);
    cairo_close_path(cr);
}

void wisp(cairo_t* cr, const std::string&) {
    cairo_rectangle(cr, 46, 76, 8, 10); // the lantern it carries
    P::shade(cr, P::hex(0x6B3E1F), 1.8);
    P::rounded(cr, 42, 84, 16, 10, 3);
    P::shade(cr, kGold, 1.8);
    flame(cr, 50, 10, 76, 26);
    P::shade(cr, P::hex(0x9FE8F0), 2.6);
    flame(cr, 50, 34, 72, 14);
    // Slightly see-through, so the blue of the outer flame tints the pale core.
    P::set(cr, P::hex(0xF4F1EA), 0.8);
    cairo_fill(cr);
    Creatures::eyes(cr, 50, 54, 9, 2, false);
}

void steed(cairo_t* cr, const std::string&) {
    // Built from back to front: legs and tail, then the body over their upper ends, then the neck
    // over the body's front, and the head over the neck and the foot of the ear. The mane and the
    // eye go on last.
    const Rgb c = P::hex(0x3A2A5A);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, 30 + i * 14, 64, 7, 30);
        P::shade(cr, P::mix(c, P::ink(), 0.3), 2);
    }
    cairo_move_to(cr, 84, 56); // the smoky tail
    cairo_curve_to(cr, 98, 60, 96, 80, 90, 86);
    P::tube(cr, P::hex(0x8E4FC8), 5);
    P::ellipse(cr, 56, 58, 30, 15);
    P::shade(cr, c, 2.6);
    cairo_move_to(cr, 28, 60); // the neck
    cairo_line_to(cr, 14, 34);
    cairo_line_to(cr, 30, 26);
    cairo_line_to(cr, 48, 50);
    cairo_close_path(cr);
    P::shade(cr, c, 2.4);
    cairo_move_to(cr, 22, 26); // an ear, then the head
    cairo_line_to(cr, 26, 14);
    cairo_line_to(cr, 30, 26);
    cairo_close_path(cr);
    P::shade(cr, c, 2);
    P::ellipse(cr, 18, 32, 12, 8);
    P::shade(cr, c, 2.4);
    for (int i = 0; i < 4; ++i) { // a mane of purple flame
        // Each flame is 4 to the right of the last and 6 lower, so the row follows the back of the
        // neck, with tops from (34, 16) to (46, 34).
        flame(cr, 34 + i * 4, 16 + i * 6, 34 + i * 6, 4);
        P::set(cr, P::hex(0xB070F0));
        cairo_fill(cr);
    }
    cairo_arc(cr, 16, 29, 2.6, 0, 2 * M_PI);
    P::set(cr, P::hex(0xF07AB8));
    cairo_fill(cr);
}

void scarecrow(cairo_t* cr, const std::string&) {
    cairo_rectangle(cr, 47, 40, 6, 56); // the pole and the crossbar
    P::shade(cr, P::hex(0x8A5A2C), 2);
    cairo_rectangle(cr, 12, 44, 76, 6);
    P::shade(cr, P::hex(0x8A5A2C), 2);
    // The coat is painted over the pole and the crossbar, leaving the pole's foot and the bar's
    // two ends showing.
    cairo_move_to(cr, 30, 44);
    cairo_line_to(cr, 70, 44);
    cairo_line_to(cr, 74, 84);
    cairo_line_to(cr, 26, 84);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0x4C6A3A), 2.6);
    cairo_rectangle(cr, 54, 60, 10, 10); // a patch
    P::shade(cr, P::hex(0xC8742A), 1.4);
    // Three strands fan out from each end of the bar, 6 outward and to heights 42, 47 and 52. All
    // six are collected in one path and stroked together.
    for (int side : {-1, 1}) // straw from the sleeves
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 50 + side * 38, 47);
            cairo_line_to(cr, 50 + side * 44, 42 + i * 5);
        }
    P::set(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, 50, 30, 14, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0xD8B880), 2.4);
    Creatures::eyes(cr, 50, 28, 8, 2, true);
    for (int i = -2; i <= 2; ++i) { // the stitched grin
        cairo_move_to(cr, 50 + i * 3.5, 36);
        cairo_line_to(cr, 50 + i * 3.5, 40);
    }
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    Creatures::crown(cr, 50, 14, 10);
    // The beak is drawn before the bird's body, which covers its blunt end at x 12, since the body
    // reaches left to x 11.
    cairo_move_to(cr, 12, 38); // a crow on the bar, its beak and eye
    cairo_line_to(cr, 6, 40);
    cairo_line_to(cr, 12, 41);
    cairo_close_path(cr);
    P::shade(cr, kGold, 1.2);
    P::ellipse(cr, 18, 39, 7, 5);
    P::shade(cr, P::hex(0x2A2830), 1.6);
    cairo_arc(cr, 15, 37.5, 1.4, 0, 2 * M_PI);
    P::set(cr, P::hex(0xF4F1EA));
    cairo_fill(cr);
}

void dragon(cairo_t* cr, const std::string&) {
    const Rgb c = P::hex(0x4A2A6A);
    cairo_arc(cr, 50, 40, 36, 0, 2 * M_PI); // the eclipse behind
    P::set(cr, kGold, 0.7);
    cairo_fill(cr);
    // The dark disc is 5 smaller in radius than the gold one on the same centre, so what stays
    // visible of the gold is a thin ring.
    cairo_arc(cr, 50, 40, 31, 0, 2 * M_PI);
    P::set(cr, P::hex(0x1B1A22));
    cairo_fill(cr);
    // Side mirrors each wing about x 50. Both start at the spine, where the body painted next
    // hides their roots.
    for (int side : {-1, 1}) { // bat wings
        cairo_move_to(cr, 50, 56);
        cairo_line_to(cr, 50 + side * 46, 22);
        cairo_line_to(cr, 50 + side * 40, 50);
        cairo_line_to(cr, 50 + side * 30, 44);
        cairo_line_to(cr, 50 + side * 24, 62);
        cairo_close_path(cr);
        P::shade(cr, P::mix(c, P::hex(0xF07AB8), 0.25), 2.2);
    }
    P::ellipse(cr, 50, 70, 20, 24);
    P::shade(cr, c, 2.6);
    P::ellipse(cr, 50, 74, 10, 14);
    P::shadeflat(cr, P::hex(0xC8A0D8));
    // Drops any path left from the belly, so that it can neither join the head's outline nor be
    // painted again with it.
    cairo_new_path(cr);
    P::ellipse(cr, 50, 38, 14, 12);
    P::shaderound(cr, c, 2.4);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 50 + side * 6, 28);
        cairo_line_to(cr, 50 + side * 16, 10);
        cairo_line_to(cr, 50 + side * 13, 28);
        cairo_close_path(cr);
        P::shade(cr, P::hex(0xF4F1EA), 1.8);
    }
    Creatures::eyes(cr, 50, 36, 10, 2, true);
    Creatures::teeth(cr, 50, 44, 7);
}

} // namespace

// Draws count eyes in a row centred on cx, 0.9 r apart, scaling with r except for the line widths.
// A count of zero draws nothing. It expects an empty path and leaves one.
void Creatures::eyes(cairo_t* cr, double cx, double cy, double r, int count, bool angry) {
    for (int i = 0; i < count; ++i) {
        // Dividing by 2.0 keeps the half: two eyes get offsets of -0.5 and 0.5, so at r 10 they
        // stand 4.5 either side of cx. Integer division would shift the pair to the right.
        const double ex = cx + (i - (count - 1) / 2.0) * r * 0.9;
        P::ellipse(cr, ex, cy, r * 0.32, r * 0.38);
        P::set(cr, P::hex(0xFFF3B0));
        // The path is kept so that the next stroke can outline the same ellipse. The ink set for
        // that stroke stays the source and also colours the pupil and the brow.
        cairo_fill_preserve(cr);
        P::set(cr, P::ink());
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, ex, cy + r * 0.06, r * 0.15, 0, 2 * M_PI);
        cairo_fill(cr);
        if (!angry) continue;
        // The brow's outer end is raised and its inner end lowered, giving a frown: at r 10 the
        // left brow falls from 6 above cy to 4 above it. The right brow mirrors it, and an eye
        // exactly on cx, as in an odd count, is treated as a right one.
        cairo_move_to(cr, ex - r * 0.35, cy - r * 0.5 + (ex < cx ? -r * 0.1 : r * 0.1));
        cairo_line_to(cr, ex + r * 0.35, cy - r * 0.5 + (ex < cx ? r * 0.1 : -r * 0.1));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Fills the dark of an open mouth. Its upper edge zigzags in steps of wide / 3, dropping 8 at each
// odd step, so three fangs appear in whatever colour lies beneath. The lower curve reaches 12
// below cy in the middle, 4 past the middle fang's tip. Only the width scales; the depth is fixed.
void Creatures::teeth(cairo_t* cr, double cx, double cy, double wide) {
    cairo_move_to(cr, cx - wide, cy);
    for (int i = 0; i <= 6; ++i) cairo_line_to(cr, cx - wide + i * wide / 3, cy + (i % 2 ? 8 : 0));
    cairo_curve_to(cr, cx + wide * 0.6, cy + 16, cx - wide * 0.6, cy + 16, cx - wide, cy);
    cairo_close_path(cr);
    P::set(cr, P::ink());
    cairo_fill(cr);
}

// Here cy is the level of the notches, not the foot: the band reaches 0.5 r below it and the
// middle point 0.8 r above. With r 10 at y 14, the crown runs from y 6 to y 19, so callers choose
// cy to let the band overlap the head.
void Creatures::crown(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx - r, cy + r * 0.5); // a band with three points
    cairo_line_to(cr, cx - r, cy - r * 0.5);
    cairo_line_to(cr, cx - r * 0.5, cy);
    cairo_line_to(cr, cx, cy - r * 0.8);
    cairo_line_to(cr, cx + r * 0.5, cy);
    cairo_line_to(cr, cx + r, cy - r * 0.5);
    cairo_line_to(cr, cx + r, cy + r * 0.5);
    cairo_close_path(cr);
    P::shade(cr, kGold, 2);
    cairo_arc(cr, cx, cy + r * 0.15, r * 0.18, 0, 2 * M_PI);
    P::set(cr, P::hex(0xD8453B));
    cairo_fill(cr);
}

bool Creatures::draw(cairo_t* cr, const std::string& n) {
    using Painter = void (*)(cairo_t*, const std::string&);
    // Kind must stay a plain aggregate. That is what makes the word arrays behind the initializer
    // lists live as long as the static table; passed through a constructor they would be gone once
    // it returned.
    struct Kind {
        std::initializer_list<const char*> words;
        Painter paint;
    };
    // Order matters, as the first row with a matching word wins: a name holding both bone and
    // dragon is painted as a skeleton. Words such as lava, mother, monarch or squire are not
    // listed, since they only vary a kind; a name needs one of these words as well to be drawn.
    static const Kind kinds[] = {{{"slime"}, slime},
                                 {{"toadstool"}, mushroom},
                                 {{"skeleton", "bone", "grave", "lich"}, skeleton},
                                 {{"serpent", "wyrm", "hydra"}, serpent},
                                 {{"spider"}, spider},
                                 {{"golem", "colossus"}, golem},
                                 {{"watcher"}, floatingeye},
                                 {{"wisp"}, wisp},
                                 {{"night_mare"}, steed},
                                 {{"scarecrow"}, scarecrow},
                                 {{"dragon"}, dragon}};
    for (const Kind& k : kinds)
        for (const char* w : k.words)
            if (P::has(n, w)) {
                // The painter gets the full name, not the matched word, because it looks for the
                // variant words itself.
                k.paint(cr, n);
                return true;
            }
    return false;
}

} // namespace art
