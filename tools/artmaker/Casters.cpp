/*
 * Paints one robed caster back to front: the robe, hair and face, then the hat, then whatever is
 * held, so later parts cover earlier ones. The name steers everything, as the helpers test it for
 * hair or beard, hat trimmings and prop alike. They share no state but the cairo context and place
 * their parts by fixed coordinates, with y growing downwards. A part moved alone therefore comes
 * loose from its neighbours, as a hand would from its staff.
 */
#include "Casters.h"

#include <cmath>
#include <tuple>
#include <utility>

#include "Creatures.h"

namespace art {

namespace {

using P = Paint;

const Rgb kSkin = P::hex(0xF0C8A0);
const Rgb kGold = P::hex(0xF2C230);

// Only adds a segment to the path; nothing shows until the caller strokes it with its own tone and
// width.
void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Picks the casters who get long hair and a thin smile; those it turns down get a beard.
bool dark(const std::string& n) {
    return P::has(n, "sorceress") || P::has(n, "morwenna") || P::has(n, "hag");
}

// The hand the caster holds things up with, at the robe's right.
void hand(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x, y, 4.5, 0, 2 * M_PI);
    P::shade(cr, kSkin, 2);
}

void wand(cairo_t* cr, const std::string& n) {
    // The shaft is stroked twice, wide in ink and then narrow in brown, which leaves an ink rim of
    // (4.5 - 2.2) / 2 = 1.15 on each side.
    for (const auto& [tone, width] : {std::pair{P::ink(), 4.5}, std::pair{P::hex(0x8A5A2C), 2.2}}) {
        line(cr, 69, 71, 81, 58);
        P::set(cr, tone);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    hand(cr, 69, 71);
    P::star(cr, 82, 54, 8, 5);
    P::shade(cr, P::has(n, "sorceress") ? P::hex(0xF07AB8) : P::hex(0x7FF3FF), 2);
}

void keyring(cairo_t* cr) {
    cairo_arc(cr, 76, 70, 8, 0, 2 * M_PI);
    P::inked(cr, kGold, 2);
    for (int i = 0; i < 3; ++i) { // three keys hanging from the ring
        // The keys hang at x 70, 76 and 82, and the (i - 1) * 2 shift moves their tips by -2, 0
        // and 2, so they fan outwards.
        const double x = 70 + i * 6, top = 76;
        line(cr, x, top, x + (i - 1) * 2, top + 14);
        P::inked(cr, kGold, 2.2);
        P::rounded(cr, x + (i - 1) * 2 - 1, top + 10, 5, 3, 1);
        P::set(cr, kGold);
        cairo_fill(cr);
        cairo_arc(cr, x, top, 3, 0, 2 * M_PI);
        P::shade(cr, kGold, 1.4);
    }
    hand(cr, 76, 62);
}

// A star chart held open, upside down: its moon and stars hang from the bottom.
void starchart(cairo_t* cr) {
    cairo_save(cr);
    // Moving the origin to the chart's middle first makes the tilt turn about that point. The
    // hands come after the restore because they are placed in the monster box, not on the chart.
    cairo_translate(cr, 74, 66);
    cairo_rotate(cr, -0.2);
    P::rounded(cr, -16, -10, 32, 20, 2);
    P::shade(cr, P::hex(0x2A2046), 2);
    line(cr, 0, -10, 0, 10);
    P::set(cr, P::hex(0x8A8FA8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (const auto& [x, y] : {std::pair{-9.0, 4.0}, std::pair{-4.0, 6.0}, std::pair{8.0, 5.0}}) {
        P::star(cr, x, y, 2.6, 5);
        P::set(cr, kGold);
        cairo_fill(cr);
    }
    cairo_arc(cr, 6, -3, 4, 0.5 * M_PI, 1.5 * M_PI); // the moon, upside down
    P::set(cr, P::hex(0xFFF3B0));
    cairo_fill(cr);
    cairo_restore(cr);
    hand(cr, 60, 72);
    hand(cr, 88, 62);
}

// The orb sits on the staff's upper end, and the hand is drawn last so that it closes over the
// shaft.
void staff(cairo_t* cr, Rgb orb, bool bubbles) {
    line(cr, 80, 96, 80, 30);
    P::inked(cr, P::hex(0x8A5A2C), 3.4);
    cairo_arc(cr, 80, 26, 7, 0, 2 * M_PI);
    P::shaderound(cr, orb, 2);
    hand(cr, 80, 66);
    if (!bubbles) return;
    for (const auto& [x, y, r] :
         {std::tuple{86.0, 14.0, 3.0}, std::tuple{76.0, 10.0, 2.2}, std::tuple{84.0, 4.0, 1.6}}) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        P::set(cr, P::hex(0xBFE8C8), 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// A soup pot at the hag's feet, steaming, something's bones sticking out.
void soup(cairo_t* cr) {
    line(cr, 78, 56, 86, 90); // the ladle
    P::inked(cr, P::hex(0x8A5A2C), 2.4);
    P::ellipse(cr, 82, 84, 16, 10);
    P::shade(cr, P::hex(0x2A2830), 2.2);
    P::ellipse(cr, 82, 78, 14, 3.5);
    P::set(cr, P::hex(0x6A9A3A));
    cairo_fill(cr);
    line(cr, 76, 78, 72, 70);
    P::inked(cr, P::hex(0xE8E2D0), 2);
    for (int i = 0; i < 2; ++i) {
        // Each wisp of steam is one curve whose control points lie on opposite sides, 4 left and
        // then 4 right, which gives it an S shape.
        cairo_move_to(cr, 80 + i * 7, 72);
        cairo_curve_to(cr, 76 + i * 7, 66, 84 + i * 7, 62, 80 + i * 7, 56);
        P::set(cr, P::hex(0xE8E4DC), 0.7);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    hand(cr, 78, 58);
}

void sparks(cairo_t* cr) {
    for (const auto& [x, y] :
         {std::pair{88.0, 46.0}, std::pair{92.0, 62.0}, std::pair{12.0, 56.0}}) {
        cairo_move_to(cr, x - 4, y - 4);
        cairo_line_to(cr, x + 1, y);
        cairo_line_to(cr, x - 2, y + 1);
        cairo_line_to(cr, x + 4, y + 5);
        P::set(cr, kGold);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
}

void robe(cairo_t* cr, const std::string& n, Rgb c) {
    cairo_move_to(cr, 50, 30);
    cairo_line_to(cr, 78, 95);
    cairo_line_to(cr, 22, 95);
    cairo_close_path(cr);
    P::shade(cr, c, 2.6);
    if (P::has(n, "morwenna")) // the damp hem, dripping
        for (int i = 0; i < 4; ++i) {
            // The drips stand at x 30, 43, 56 and 69, inside the hem's corners at 22 and 78.
            P::ellipse(cr, 30 + i * 13, 95, 3, 2);
            P::set(cr, P::hex(0x5FC8A8), 0.85);
            cairo_fill(cr);
        }
    // The hair has to come before the head: it is a plain block from x 32 to 68, and the face
    // circle painted over it leaves only the sides and lower part showing.
    if (dark(n)) { // long dark hair falling past the face
        P::rounded(cr, 32, 26, 36, 36, 12);
        P::shade(cr, P::hex(0x2A2046), 2);
    }
    cairo_arc(cr, 50, 34, 14, 0, 2 * M_PI);
    P::shade(cr, kSkin, 2.4);
    if (!dark(n)) { // the beard, an elder's to the floor
        cairo_move_to(cr, 40, 40);
        // The wizard's beard runs down to y 94, just above the hem. The other one has its control
        // points at y 62 but reaches only 0.25 * 40 + 0.75 * 62 = 56.5, since the curve never
        // touches them.
        if (P::has(n, "wizard"))
            cairo_curve_to(cr, 36, 80, 48, 94, 50, 94), cairo_curve_to(cr, 52, 94, 64, 80, 60, 40);
        else
            cairo_curve_to(cr, 40, 62, 60, 62, 60, 40);
        cairo_close_path(cr);
        P::shade(cr, P::hex(0xE8E4DC), 2);
    } else {
        // With y pointing down, angles between 0 and pi pass through the bottom of the circle, so
        // this arc curves up at its ends.
        cairo_arc(cr, 50, 40, 4, 0.15 * M_PI, 0.85 * M_PI); // a thin smile
        P::set(cr, P::ink());
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    Creatures::eyes(cr, 50, 32, 10, 2, P::has(n, "warlock"));
}

// The brim at y 24 overlaps the head, whose top is at 34 - 14 = 20, so no gap shows. The tip at x
// 56 is off centre and makes the hat lean.
void hat(cairo_t* cr, const std::string& n, Rgb c) {
    const bool shaman = P::has(n, "shaman");
    cairo_move_to(cr, 30, 24);
    cairo_line_to(cr, 70, 24);
    cairo_line_to(cr, 56, 0);
    cairo_close_path(cr);
    P::shade(cr, P::mix(c, P::ink(), 0.3), 2.2);
    if (shaman) // feathers in the band
        for (int side : {-1, 1}) {
            P::ellipse(cr, 50 + side * 14, 16, 3, 9);
            P::shade(cr, side < 0 ? P::hex(0xD8453B) : P::hex(0x2FB8C8), 1.6);
        }
    if (P::has(n, "wizard")) {
        P::star(cr, 52, 14, 4, 5);
        P::set(cr, kGold);
        cairo_fill(cr);
    }
    if (P::has(n, "morwenna")) Creatures::crown(cr, 50, 20, 9);
}

} // namespace

void Casters::draw(cairo_t* cr, const std::string& n, Rgb c) {
    robe(cr, n, c);
    hat(cr, n, c);
    const bool shopkeeper = P::has(n, "keeper"); // sells with her wand, her pot out of sight
    // The first match wins, so a name that fits several tests holds one prop only. A hag who is
    // also a keeper falls through to the wand.
    if (P::has(n, "keymaster"))
        keyring(cr);
    else if (P::has(n, "warlock"))
        starchart(cr);
    else if (P::has(n, "wizard"))
        staff(cr, P::hex(0x7FF3FF), false);
    else if (P::has(n, "shaman"))
        staff(cr, P::hex(0x6A9A3A), true);
    else if (P::has(n, "hag") && !shopkeeper)
        soup(cr);
    else
        wand(cr, n);
    if (P::has(n, "sorceress")) sparks(cr);
}

} // namespace art
