/*
 * Draws one brute from the words found in its name and a body colour, in fixed coordinates centred
 * on x 50 with y growing downwards. A shared body comes first, and separate chains of name tests
 * then pick its headgear, clothing and weapon. The layers depend on paint order alone, since later
 * shapes cover earlier ones. One name, barnaby, bypasses all this and gets a figure of its own.
 */
#include "Brutes.h"

#include <cmath>

#include "Creatures.h"

namespace art {

namespace {

using P = Paint;

// Only adds a segment to the current path and paints nothing. The caller must stroke it, and
// several calls can be gathered into one stroke, as the club's spikes and the nightmare's claws
// are.
void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Held in the fist at the left (the side it faces): what the brute fights with.
void wrench(cairo_t* cr) {
    line(cr, 16, 78, 10, 46);
    P::inked(cr, P::hex(0xA8B0BC), 4);
    cairo_arc(cr, 10, 42, 6, 0, 2 * M_PI);
    P::shade(cr, P::hex(0xA8B0BC), 2);
    // The gap is painted in ink over the ring rather than cut out of it, so it has to come after
    // the ring's shading.
    cairo_rectangle(cr, 7.5, 34, 5, 8); // the jaw's gap
    P::set(cr, P::ink());
    cairo_fill(cr);
}

void cleaver(cairo_t* cr) {
    line(cr, 16, 80, 14, 64);
    P::inked(cr, P::hex(0x6B3E1F), 3.5);
    P::rounded(cr, 2, 40, 22, 26, 3);
    P::shade(cr, P::hex(0xD8DDE4), 2.2);
    cairo_arc(cr, 8, 46, 2, 0, 2 * M_PI);
    P::set(cr, P::ink());
    cairo_fill(cr);
}

// Shared by two brutes: the warlord's has spikes, while the giant's is pale and returns before
// they are added.
void club(cairo_t* cr, Rgb wood, bool spiked) {
    cairo_move_to(cr, 18, 80);
    cairo_line_to(cr, 4, 36);
    cairo_line_to(cr, 18, 30);
    cairo_line_to(cr, 22, 78);
    cairo_close_path(cr);
    P::shade(cr, wood, 2.2);
    if (!spiked) return;
    // Each pass adds a spike on either side, stepping 9 down and slightly right to follow the
    // slanting shaft. For i = 0 they run from (6, 36) to (0, 33) and from (17, 34) to (23, 30).
    // All eight wait in one path for the single stroke after the loop.
    for (int i = 0; i < 4; ++i) {
        const double y = 36 + i * 9;
        line(cr, 6 + i * 1.5, y, 0 + i * 1.5, y - 3);
        line(cr, 17 + i * 1, y - 2, 23 + i * 1, y - 6);
    }
    P::set(cr, P::hex(0xE8E2D0));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

void revolver(cairo_t* cr) {
    P::rounded(cr, 4, 60, 16, 6, 2);
    P::shade(cr, P::hex(0x6B7A8F), 1.8);
    P::rounded(cr, 14, 62, 6, 12, 2);
    P::shade(cr, P::hex(0x8A4A1C), 1.8);
}

void rapier(cairo_t* cr) {
    line(cr, 16, 74, 0, 30);
    P::inked(cr, P::hex(0xD8DDE4), 1.8);
    cairo_arc(cr, 15, 72, 4, 0, 2 * M_PI);
    P::shade(cr, P::hex(0xF2C230), 1.6);
}

void axe(cairo_t* cr) {
    line(cr, 18, 84, 12, 18);
    P::inked(cr, P::hex(0x6B3E1F), 3.5);
    cairo_move_to(cr, 13, 20);
    cairo_curve_to(cr, 0, 14, -1, 40, 14, 36);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xD8DDE4), 2);
}

// A plasma blaster older than the show: a chunky barrel with a glowing muzzle.
void blaster(cairo_t* cr) {
    P::rounded(cr, 2, 56, 26, 10, 3);
    P::shade(cr, P::hex(0x6B7A8F), 2);
    P::rounded(cr, 16, 62, 8, 14, 2);
    P::shade(cr, P::hex(0x44505E), 2);
    cairo_arc(cr, 3, 61, 3.5, 0, 2 * M_PI);
    P::set(cr, P::hex(0x7FF3FF));
    cairo_fill(cr);
}

// The first matching word wins, so a name holding two of them gets the weapon tested earlier. A
// name with none of these words, such as one with only "jester", leaves the fist empty. The grips
// lie around x 16 to 20, over the left arm that brute() draws from x 8 to 24.
void weapon(cairo_t* cr, const std::string& n) {
    if (P::has(n, "marine"))
        blaster(cr);
    else if (P::has(n, "handyman"))
        wrench(cr);
    else if (P::has(n, "cook"))
        cleaver(cr);
    else if (P::has(n, "warlord"))
        club(cr, P::hex(0x8A5A2C), true);
    else if (P::has(n, "giant"))
        club(cr, P::hex(0xBFE8F2), false);
    else if (P::has(n, "cowboy"))
        revolver(cr);
    else if (P::has(n, "duelist"))
        rapier(cr);
    else if (P::has(n, "minotaur"))
        axe(cr);
}

// What the brute wears on its body: a tool belt, an apron, a bandana, a cape.
void dress(cairo_t* cr, const std::string& n) {
    if (P::has(n, "handyman")) {
        // The belt spans x 22 to 78, exactly the torso's width in brute(); a change to one needs
        // the same change to the other. The cowboy's belt below follows the same rule.
        cairo_rectangle(cr, 22, 62, 56, 7);
        P::shade(cr, P::hex(0x6B3E1F), 2);
        P::rounded(cr, 56, 64, 12, 11, 2);
        P::shade(cr, P::hex(0x8A5A2C), 1.8);
    } else if (P::has(n, "cook")) {
        P::rounded(cr, 32, 42, 36, 38, 6);
        P::shade(cr, P::hex(0xF4F1EA), 2);
        cairo_rectangle(cr, 34, 58, 32, 3);
        P::set(cr, P::hex(0xD8453B), 0.8);
        cairo_fill(cr);
    } else if (P::has(n, "cowboy")) {
        cairo_move_to(cr, 36, 36);
        cairo_line_to(cr, 64, 36);
        cairo_line_to(cr, 50, 52);
        cairo_close_path(cr);
        P::shade(cr, P::hex(0xD8453B), 2);
        cairo_rectangle(cr, 22, 66, 56, 6);
        P::shade(cr, P::hex(0x6B3E1F), 2);
        P::rounded(cr, 45, 64, 10, 10, 2);
        P::shade(cr, P::hex(0xF2C230), 1.8);
    } else if (P::has(n, "minotaur") || P::has(n, "warlord")) { // iron plates, riveted
        for (int side : {-1, 1}) {
            P::ellipse(cr, 50 + side * 32, 40, 12, 8);
            P::shade(cr, P::hex(0x8A8F99), 2);
        }
        P::rounded(cr, 32, 40, 36, 22, 5);
        P::shade(cr, P::hex(0x8A8F99), 2);
        // Four rivets 9.3 apart, at x 36, 45.3, 54.6 and 63.9, which keeps them inside the
        // breastplate's span of 32 to 68.
        for (int i = 0; i < 4; ++i) {
            cairo_arc(cr, 36 + i * 9.3, 44, 1.4, 0, 2 * M_PI);
            P::set(cr, P::ink());
            cairo_fill(cr);
        }
    }
}

// Mirrors one horn about x 50. The curve bulges out to the spread and ends 4 short of it, 16 above
// y, so the tips turn back inwards: with y 14 and spread 28 they sit at x 22 + 4 = 26 and 74, at y
// -2, just above the origin.
void horns(cairo_t* cr, double y, double spread, Rgb c) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 50 + side * 10, y + 4);
        cairo_curve_to(cr, 50 + side * spread, y + 2, 50 + side * spread, y - 10,
                       50 + side * (spread - 4), y - 16);
        cairo_line_to(cr, 50 + side * 14, y - 2);
        cairo_close_path(cr);
        P::shade(cr, c, 1.8);
    }
}

// What a brute wears on its head, named by the words of its name.
void brutegear(cairo_t* cr, const std::string& n) {
    if (P::has(n, "cowboy") || P::has(n, "duelist")) { // a brimmed hat
        const Rgb hat = P::has(n, "cowboy") ? P::hex(0x8A4A1C) : P::hex(0x2A2830);
        P::ellipse(cr, 50, 12, 26, 5);
        P::shade(cr, hat, 2);
        P::rounded(cr, 38, 0, 24, 12, 5);
        P::shade(cr, hat, 2);
    } else if (P::has(n, "handyman")) {
        cairo_arc(cr, 50, 16, 15, M_PI, 2 * M_PI);
        P::shade(cr, P::hex(0xE0413B), 2);
    } else if (P::has(n, "jester")) {
        P::star(cr, 50, 6, 12, 3, 0.4);
        P::shade(cr, P::hex(0xF2C230), 2);
    } else if (P::has(n, "cook")) { // a puffed chef's hat
        P::rounded(cr, 38, 2, 24, 12, 4);
        P::shade(cr, P::hex(0xF4F1EA), 2);
        // Three puffs of radius 8 set 9 apart, so they overlap into one cloud. Each is painted on
        // its own because cairo would join arcs in a shared path with straight lines.
        for (int i = -1; i <= 1; ++i) {
            cairo_arc(cr, 50 + i * 9, 0, 8, 0, 2 * M_PI);
            P::shaderound(cr, P::hex(0xF4F1EA), 2);
        }
    } else if (P::has(n, "warlord")) { // horns under a crown
        horns(cr, 14, 26, P::hex(0xC8B27A));
        // The crown follows the horns so that it lies over their roots.
        Creatures::crown(cr, 50, 6, 11);
    } else if (P::has(n, "minotaur")) {
        horns(cr, 14, 28, P::hex(0xF4F1EA));
    } else if (P::has(n, "giant")) { // a horned iron helm
        cairo_arc(cr, 50, 18, 16, M_PI, 2 * M_PI);
        // Closing the half circle makes the helm's flat lower edge part of the path, so an outline
        // runs along it too.
        cairo_close_path(cr);
        P::shade(cr, P::hex(0x6B7A8F), 2.2);
        horns(cr, 12, 26, P::hex(0xC8B27A));
    }
}

// Paints from back to front: legs and arms, then the torso, which hides the tops of the legs (y 74
// to 80) and the inner edge of the arms, then the head and what it wears. The head is a circle of
// radius 16 at (50, 24), and the headgear, eyes and muzzle are all placed by those numbers.
void brute(cairo_t* cr, const std::string& n, Rgb c) {
    for (int side : {-1, 1}) {
        P::rounded(cr, 50 + side * 14 - 7, 74, 14, 22, 5);
        P::shade(cr, P::mix(c, P::ink(), 0.3), 2);
        P::rounded(cr, 50 + side * 34 - 8, 40, 16, 36, 8);
        P::shade(cr, c, 2.4);
    }
    P::rounded(cr, 22, 30, 56, 50, 18);
    P::shade(cr, c, 2.6);
    if (P::has(n, "marine")) { // a steel helm with a narrow slit and a crest
        for (int side : {-1, 1}) {
            P::ellipse(cr, 50 + side * 30, 38, 13, 9); // shoulder guards
            P::shade(cr, P::hex(0xA8B0BC), 2.2);
        }
        P::trapezoid(cr, 50, 8, 14, 36, 18);
        P::shade(cr, P::hex(0xA8B0BC), 2.4);
        // The two rectangles overlap at the top to form a T. Both wind the same way, so under
        // cairo's default fill rule the overlap stays filled.
        cairo_rectangle(cr, 36, 20, 28, 3.5);
        cairo_rectangle(cr, 48.2, 20, 3.6, 10);
        P::set(cr, P::ink());
        cairo_fill(cr);
        P::rounded(cr, 46, 0, 8, 10, 3);
        P::shade(cr, P::hex(0xF08A24), 1.8);
        // The helm stands in for the whole head, so the face, headgear and eyes are skipped.
        // draw() still goes on to the weapon.
        return;
    }
    if (P::has(n, "giant")) { // the frost beard
        // Painted before the head, which covers its middle down to y 40. The beard shows beside
        // the chin and below it, to about y 49.
        cairo_move_to(cr, 36, 28);
        cairo_curve_to(cr, 36, 56, 64, 56, 64, 28);
        cairo_close_path(cr);
        P::shade(cr, P::hex(0xF4F1EA), 2);
    }
    cairo_arc(cr, 50, 24, 16, 0, 2 * M_PI);
    P::shade(cr, P::mix(c, P::hex(0xF0C8A0), 0.5), 2.4);
    brutegear(cr, n);
    Creatures::eyes(cr, 50, 24, 10, 2, true);
    if (P::has(n, "duelist")) { // the mask over the eyes
        // Comes after the eyes and is slightly transparent, so they still show faintly through it.
        cairo_rectangle(cr, 36, 20, 28, 5);
        P::set(cr, P::hex(0x2A2830), 0.85);
        cairo_fill(cr);
    }
}

// A minotaur's bull muzzle with its ring.
void muzzle(cairo_t* cr) {
    P::ellipse(cr, 50, 32, 10, 6);
    P::shade(cr, P::hex(0xC8A898), 2);
    for (int side : {-1, 1}) {
        cairo_arc(cr, 50 + side * 4, 31, 1.4, 0, 2 * M_PI);
        P::set(cr, P::ink());
        cairo_fill(cr);
    }
    // With y growing downwards, angles from 0.1 to 0.9 of pi trace the lower half of the circle,
    // so the ring hangs open at the top, its upper ends over the muzzle.
    cairo_arc(cr, 50, 37, 4, 0.1 * M_PI, 0.9 * M_PI);
    P::inked(cr, P::hex(0xF2C230), 1.6);
}

// Barnaby, the nightmare at the bottom of the stairs: a hulking shadow of many eyes.
void nightmare(cairo_t* cr) {
    const Rgb c = P::hex(0x3A2A5A);
    for (int side : {-1, 1}) { // long arms ending in claws, reaching
        cairo_move_to(cr, 50 + side * 24, 44);
        cairo_curve_to(cr, 50 + side * 44, 50, 50 + side * 46, 70, 50 + side * 44, 88);
        P::inked(cr, c, 9);
        for (int k = -1; k <= 1; ++k)
            line(cr, 50 + side * 44 + k * 3, 90, 50 + side * 44 + k * 4.5, 96);
        P::set(cr, P::hex(0xE8E2D0));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 22, 94); // a body like a heap of shadow, spiked along its back
    cairo_curve_to(cr, 14, 60, 24, 14, 50, 12);
    cairo_curve_to(cr, 76, 14, 86, 60, 78, 94);
    cairo_close_path(cr);
    P::shade(cr, c, 2.6);
    // The distance of i from 1.5 arches the row: it gives offsets of 9, 3, 3 and 9, so the outer
    // spikes peak at y 15 and the inner two at y 9. The 1.5 also keeps the sum in floating point;
    // whole numbers would lose the symmetry of four spikes.
    for (int i = 0; i < 4; ++i) {
        const double x = 30 + i * 13;
        cairo_move_to(cr, x - 4, 20 + std::abs(1.5 - i) * 6);
        cairo_line_to(cr, x, 6 + std::abs(1.5 - i) * 6);
        cairo_line_to(cr, x + 4, 20 + std::abs(1.5 - i) * 6);
        cairo_close_path(cr);
        P::shade(cr, P::mix(c, P::ink(), 0.3), 1.8);
    }
    Creatures::eyes(cr, 50, 34, 14, 3, true);
    Creatures::eyes(cr, 50, 48, 9, 2, false);
    Creatures::teeth(cr, 50, 62, 16);
}

} // namespace

// The order of calls is the layering: cape, body and head, clothing, muzzle, and the weapon last
// so that nothing worn covers it. The muzzle must follow brute(), whose head would otherwise paint
// over it. The colour c tints the body and, blended, the legs and face; clothing and weapons have
// fixed colours, and the nightmare ignores c.
void Brutes::draw(cairo_t* cr, const std::string& n, Rgb c) {
    if (P::has(n, "barnaby")) {
        nightmare(cr);
        return;
    }
    if (P::has(n, "duelist")) { // the cape behind
        cairo_move_to(cr, 30, 34);
        cairo_line_to(cr, 10, 94);
        cairo_line_to(cr, 90, 94);
        cairo_line_to(cr, 70, 34);
        cairo_close_path(cr);
        P::shade(cr, P::hex(0x8A2A3A), 2.2);
    }
    brute(cr, n, c);
    dress(cr, n);
    if (P::has(n, "minotaur")) muzzle(cr);
    weapon(cr, n);
}

} // namespace art
