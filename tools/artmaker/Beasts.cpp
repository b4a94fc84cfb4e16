#include "Beasts.h"

#include <cmath>

#include "Creatures.h"

namespace art {

namespace {

using P = Paint;

const Rgb kBlush = P::hex(0xF07AB8);
const Rgb kCream = P::hex(0xF6E6C8);

void dot(cairo_t* cr, double x, double y, double r, Rgb c, double a = 1.0) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    P::set(cr, c, a);
    cairo_fill(cr);
}

void stroke(cairo_t* cr, double width) {
    P::set(cr, P::ink());
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A leg as a rounded post with a paw at its foot.
void leg(cairo_t* cr, double x, double top, double wide, Rgb c) {
    P::rounded(cr, x - wide / 2, top, wide, 95 - top, wide / 2.2);
    P::shade(cr, c, 2.4);
    P::ellipse(cr, x - 1.5, 93.5, wide * 0.68, 3.2);
    P::shade(cr, P::darker(c, 0.15), 2);
}

void whiskers(cairo_t* cr, double x, double y, double spread) {
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x, y + i * 2.5);
        cairo_line_to(cr, x - spread, y + i * 5);
    }
    stroke(cr, 1.3);
}

// Frog: squat and wide, eyes on domes above a wide mouth, a folded haunch, splayed toes.
void frog(cairo_t* cr, Rgb c) {
    P::ellipse(cr, 62, 92.5, 20, 4); // the hind foot along the floor
    P::shade(cr, P::darker(c, 0.2), 2.2);
    for (int i = 0; i < 3; ++i) dot(cr, 44 + i * 3, 90.5 + i * 2.2, 2.6, P::darker(c, 0.2));
    P::ellipse(cr, 56, 70, 31, 23); // body and head as one
    P::ellipse(cr, 33, 58, 24, 18);
    for (int side : {0, 1}) P::ellipse(cr, 23 + side * 19, 43 - side * 2, 9.5, 9.5);
    P::mass(cr, c, 2.6);
    // The pale throat kept inside the body and head: its lower left hung past their outline
    // as a pale blob with no edge, which read as a see-through belly.
    cairo_save(cr);
    P::ellipse(cr, 56, 70, 31, 23);
    P::ellipse(cr, 33, 58, 24, 18);
    cairo_clip(cr);
    // One flat tone: its own grey shadow band between the legs read as the wall showing
    // through.
    P::ellipse(cr, 30, 74, 15, 11);
    P::set(cr, P::mix(c, P::hex(0xF2E8A0), 0.6));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    const double spots[][3] = {{62, 56, 4.5}, {74, 64, 3.5}, {54, 64, 2.8}, {80, 74, 3}};
    for (const auto& s : spots) dot(cr, s[0], s[1], s[2], P::darker(c, 0.35), 0.8);
    P::ellipse(cr, 72, 78, 16, 14); // the folded haunch
    P::shade(cr, c, 2.4);
    P::ellipse(cr, 70, 74, 6, 3.5);
    P::set(cr, P::lighter(c, 0.5), 0.7);
    cairo_fill(cr);
    for (int side : {0, 1}) { // a front leg with three toe pads
        const double x = 26 + side * 13;
        cairo_move_to(cr, x + 2, 78);
        cairo_line_to(cr, x, 93);
        P::inked(cr, c, 5);
        for (int t = -1; t <= 1; ++t) dot(cr, x + t * 4, 94, 2.4, P::lighter(c, 0.2));
    }
    for (int side : {0, 1}) { // the eyes, golden with a slit
        const double x = 23 + side * 19, y = 43 - side * 2;
        P::ellipse(cr, x, y, 6.5, 6.5);
        P::set(cr, P::hex(0xF2D860));
        cairo_fill_preserve(cr);
        stroke(cr, 1.8);
        P::ellipse(cr, x - 0.8, y + 0.5, 4.2, 2.8);
        P::set(cr, P::ink());
        cairo_fill(cr);
        dot(cr, x - 2.4, y - 2.4, 1.5, P::hex(0xFFFFFF));
    }
    cairo_move_to(cr, 11, 57); // the wide grin
    cairo_curve_to(cr, 20, 66, 38, 67, 50, 58);
    stroke(cr, 2.2);
    dot(cr, 14, 49, 1.3, P::ink());
    dot(cr, 20, 48, 1.3, P::ink());
    P::ellipse(cr, 20, 63, 5, 2.6);
    P::set(cr, kBlush, 0.55);
    cairo_fill(cr);
}

// A bushy tail from the rump: raised and wagging for a pup, low for a grown wolf.
void tail(cairo_t* cr, Rgb c, bool raised) {
    if (raised) {
        cairo_move_to(cr, 80, 62);
        cairo_curve_to(cr, 92, 56, 96, 40, 88, 30);
        cairo_curve_to(cr, 86, 42, 80, 50, 76, 54);
    } else {
        cairo_move_to(cr, 84, 56);
        cairo_curve_to(cr, 98, 58, 100, 76, 94, 86);
        cairo_curve_to(cr, 90, 76, 86, 68, 80, 64);
    }
    cairo_close_path(cr);
    P::shade(cr, c, 2.4);
}

// Wolf and wolf pup: a pup is all head and paws; the grown wolf long, maned and snarling.
void canine(cairo_t* cr, const std::string& n, Rgb c) {
    const bool pup = P::has(n, "puppy");
    const Rgb coat = pup ? P::lighter(c, 0.25) : P::darker(c, 0.12);
    tail(cr, coat, pup);
    leg(cr, 72, 66, 9, P::darker(coat, 0.25)); // far legs
    leg(cr, 40, 66, 9, P::darker(coat, 0.25));
    if (!pup) { // the mane bristling along the neck and back
        cairo_move_to(cr, 30, 40);
        for (int i = 0; i < 7; ++i) {
            cairo_line_to(cr, 36 + i * 7, 26 + (i % 2) * 6 + i * 2);
            cairo_line_to(cr, 40 + i * 7, 44 + i * 1.5);
        }
        cairo_line_to(cr, 40, 60);
        cairo_close_path(cr);
        P::shade(cr, P::darker(coat, 0.3), 2.2);
    }
    P::ellipse(cr, 60, pup ? 68 : 62, pup ? 24 : 30, pup ? 15 : 17);
    P::ellipse(cr, 38, pup ? 70 : 64, 12, 14);
    P::mass(cr, coat, 2.6);
    P::ellipse(cr, 34, pup ? 74 : 68, 8, 9); // chest fluff
    P::shadeflat(cr, kCream, false);
    cairo_new_path(cr);
    leg(cr, 80, 70, 10, coat);
    leg(cr, 48, 70, 10, coat);
    const double hx = pup ? 30 : 26, hy = pup ? 46 : 44, hr = pup ? 20 : 16;
    for (int side : {-1, 1}) { // ears: a pup's fold over at the tip
        cairo_move_to(cr, hx + side * hr * 0.85, hy - hr * 0.2);
        cairo_line_to(cr, hx + side * hr * 0.6 + (pup && side > 0 ? 9 : 0),
                      hy - hr * 1.6 + (pup && side > 0 ? 11 : 0));
        cairo_line_to(cr, hx - side * hr * 0.05, hy - hr * 0.6);
        cairo_close_path(cr);
        P::shade(cr, P::darker(coat, 0.1), 2.2);
    }
    P::ellipse(cr, hx, hy, hr, hr * 0.92); // head with its snout
    P::rounded(cr, hx - hr - 10, hy + 1, hr + 8, hr * 0.62, hr * 0.3);
    P::mass(cr, coat, 2.6);
    P::ellipse(cr, hx - hr * 0.55, hy + hr * 0.55, hr * 0.5, hr * 0.22); // muzzle's pale underside
    P::shadeflat(cr, kCream, false);
    cairo_new_path(cr);
    P::ellipse(cr, hx - hr - 9, hy + 3, 4.2, 3.4);
    P::shaderound(cr, P::hex(0x2A2830), 1.5);
    if (pup) { // the tongue out of a happy mouth
        P::rounded(cr, hx - hr + 1, hy + hr * 0.58, 5.5, 8, 2.6);
        P::shade(cr, kBlush, 1.6);
    } else {
        for (int i = 0; i < 3; ++i) { // fangs
            const double x = hx - hr - 6 + i * 6;
            cairo_move_to(cr, x, hy + hr * 0.62);
            cairo_line_to(cr, x + 1.6, hy + hr * 0.62 + 5);
            cairo_line_to(cr, x + 3.2, hy + hr * 0.62);
            cairo_close_path(cr);
            P::shade(cr, P::hex(0xF4F1EA), 1.2);
        }
    }
    Creatures::eyes(cr, hx + 1, hy - 3, pup ? 15 : 12, 2, !pup);
}

// Dust bunny: a ball of fluff with long ears, buck teeth and motes drifting off it.
void dustbunny(cairo_t* cr, Rgb c) {
    for (int side : {0, 1}) { // ears, the far one bent
        cairo_save(cr);
        cairo_translate(cr, 40 + side * 16, 44);
        cairo_rotate(cr, side ? 0.5 : -0.15);
        P::ellipse(cr, 0, -20, 6, 19);
        P::shade(cr, side ? P::darker(c, 0.15) : c, 2.4);
        P::ellipse(cr, 0, -19, 2.8, 13);
        P::set(cr, kBlush, 0.6);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    for (int i = 0; i < 2; ++i) P::ellipse(cr, 36 + i * 28, 93, 9, 4); // feet
    cairo_new_sub_path(cr);
    const int tufts = 22; // the fluffy rim
    for (int i = 0; i <= tufts; ++i) {
        const double a = 2 * M_PI * i / tufts;
        const double r = (i % 2) ? 31 : 35.5;
        const double x = 50 + std::cos(a) * r, y = 64 + std::sin(a) * r * 0.86;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    P::mass(cr, c, 2.6);
    for (int i = 0; i < 6; ++i) { // tangled strands in the fluff
        const double x = 36 + (i % 3) * 14, y = 74 + (i / 3) * 8;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 4, y - 4, x + 8, y + 3, x + 11, y - 1);
    }
    P::set(cr, P::darker(c, 0.3), 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    const double motes[][3] = {{88, 38, 3}, {94, 50, 2}, {10, 44, 2.5}, {16, 30, 1.6}};
    for (const auto& m : motes) dot(cr, m[0], m[1], m[2], P::lighter(c, 0.2), 0.8);
    Creatures::eyes(cr, 46, 58, 17, 2, false);
    P::ellipse(cr, 46, 68, 3, 2.2);
    P::set(cr, kBlush);
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        P::rounded(cr, 42.5 + i * 3.6, 71, 3.4, 5, 1);
        P::shade(cr, P::hex(0xF4F1EA), 1.2);
    }
}

// A bottle cap worn as a crown: a crimped disc tipped on the head.
void bottlecap(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.25);
    cairo_move_to(cr, -11, 0);
    for (int i = 0; i <= 10; ++i) cairo_line_to(cr, -11 + i * 2.2, (i % 2) ? -9 : -7);
    cairo_line_to(cr, 11, 0);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xD8453B), 2);
    P::ellipse(cr, 0, -8, 11, 2.6);
    P::shade(cr, P::hex(0xF2C230), 1.6);
    cairo_restore(cr);
}

// Rat: a pear of a body up on its haunches, a long pink tail, round ears, a pointed snout.
void rat(cairo_t* cr, const std::string& n, Rgb c) {
    cairo_move_to(cr, 70, 90); // the tail curling along the floor
    cairo_curve_to(cr, 90, 96, 100, 84, 92, 72);
    cairo_curve_to(cr, 88, 66, 84, 72, 88, 76);
    P::inked(cr, P::hex(0xE8A0A8), 3.2);
    P::ellipse(cr, 60, 90, 10, 5); // haunch and feet
    P::shade(cr, P::darker(c, 0.15), 2.2);
    cairo_move_to(cr, 40, 46); // the body, narrow at the shoulders
    cairo_curve_to(cr, 62, 36, 82, 66, 74, 86);
    cairo_curve_to(cr, 70, 96, 38, 96, 34, 84);
    cairo_curve_to(cr, 30, 70, 30, 54, 40, 46);
    cairo_close_path(cr);
    P::shade(cr, c, 2.6);
    P::ellipse(cr, 44, 72, 10, 13); // belly
    P::shadeflat(cr, P::lighter(c, 0.45), false);
    cairo_new_path(cr);
    for (int side : {0, 1}) { // forepaws held up
        P::ellipse(cr, 36 + side * 9, 62, 4, 3.2);
        P::shade(cr, P::hex(0xE8A0A8), 1.6);
    }
    for (int side : {0, 1}) { // round ears, pink inside
        const double x = 40 + side * 18, y = 24 - side * 2;
        P::ellipse(cr, x, y, 9, 9);
        P::shade(cr, c, 2.2);
        P::ellipse(cr, x, y + 1, 5, 5);
        P::set(cr, P::hex(0xE8A0A8));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 62, 38); // the head tapering to the snout
    cairo_curve_to(cr, 62, 56, 38, 58, 12, 50);
    cairo_curve_to(cr, 26, 40, 32, 24, 48, 24);
    cairo_curve_to(cr, 56, 24, 62, 30, 62, 38);
    cairo_close_path(cr);
    P::shade(cr, c, 2.6);
    dot(cr, 13, 49, 3.2, P::hex(0xE8A0A8));
    whiskers(cr, 20, 49, 12);
    Creatures::eyes(cr, 42, 37, 13, 2, true);
    if (P::has(n, "king")) bottlecap(cr, 50, 22);
}

// Copycat: a sitting cat, striped, holding up the hand mirror it copies with.
void cat(cairo_t* cr, Rgb c) {
    cairo_move_to(cr, 74, 90); // the tail curled up its side
    cairo_curve_to(cr, 96, 88, 96, 60, 84, 52);
    P::inked(cr, c, 6);
    cairo_move_to(cr, 48, 46); // the sitting body
    cairo_curve_to(cr, 74, 44, 84, 80, 78, 92);
    cairo_line_to(cr, 36, 92);
    cairo_curve_to(cr, 32, 76, 36, 52, 48, 46);
    cairo_close_path(cr);
    P::shade(cr, c, 2.6);
    for (int i = 0; i < 3; ++i) { // stripes
        cairo_move_to(cr, 70 + i * 2, 56 + i * 10);
        cairo_line_to(cr, 62 + i * 2, 60 + i * 10);
    }
    P::set(cr, P::darker(c, 0.35));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    P::ellipse(cr, 46, 74, 9, 14); // chest
    P::shadeflat(cr, kCream, false);
    cairo_new_path(cr);
    P::ellipse(cr, 30, 68, 11, 14); // the hand mirror, and the paw holding it
    P::shade(cr, P::hex(0xC8A040), 2.2);
    P::ellipse(cr, 30, 68, 8, 11);
    P::shadeflat(cr, P::hex(0xBFE8F2));
    cairo_new_path(cr);
    cairo_move_to(cr, 25, 63);
    cairo_line_to(cr, 31, 58);
    P::set(cr, P::hex(0xFFFFFF), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    P::ellipse(cr, 38, 80, 5, 4);
    P::shade(cr, c, 2);
    for (int side : {-1, 1}) { // pointed ears
        cairo_move_to(cr, 46 + side * 17, 32);
        cairo_line_to(cr, 46 + side * 15, 10);
        cairo_line_to(cr, 46 + side * 3, 24);
        cairo_close_path(cr);
        P::shade(cr, c, 2.2);
    }
    P::ellipse(cr, 46, 37, 20, 16.5);
    P::shaderound(cr, c, 2.6);
    P::ellipse(cr, 44, 45, 7, 4); // muzzle
    P::set(cr, kCream);
    cairo_fill(cr);
    dot(cr, 44, 42.5, 2, kBlush);
    whiskers(cr, 35, 44, 13);
    Creatures::eyes(cr, 46, 34, 15, 2, true);
}

// Bear: standing up, the widest body of all, round ears, a belly patch and claws out.
void bear(cairo_t* cr) {
    const Rgb fur = P::hex(0xE07B28), patch = P::hex(0xF6D2A8);
    cairo_save(cr); // a little under the box, its raised claws within the others' width
    cairo_translate(cr, 50, 96);
    cairo_scale(cr, 0.86, 0.86);
    cairo_translate(cr, -50, -96);
    for (int side : {-1, 1}) {
        P::ellipse(cr, 50 + side * 16, 91, 12, 6); // feet
        P::shade(cr, P::darker(fur, 0.2), 2.2);
    }
    P::ellipse(cr, 50, 68, 32, 26);
    P::shade(cr, fur, 2.6);
    P::ellipse(cr, 50, 72, 18, 17);
    P::shadeflat(cr, patch, false);
    cairo_new_path(cr);
    for (int side : {-1, 1}) { // arms raised, claws out
        cairo_move_to(cr, 50 + side * 26, 58);
        cairo_line_to(cr, 50 + side * 35, 38);
        P::inked(cr, fur, 9);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, 50 + side * (35 + k * 3), 33);
            cairo_line_to(cr, 50 + side * (36 + k * 3.5), 27);
        }
        P::set(cr, P::hex(0xF4F1EA));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    for (int side : {-1, 1}) {
        P::ellipse(cr, 50 + side * 15, 20, 7, 7);
        P::shade(cr, fur, 2.2);
        P::ellipse(cr, 50 + side * 15, 21, 3.5, 3.5);
        P::set(cr, patch);
        cairo_fill(cr);
    }
    P::ellipse(cr, 50, 34, 19, 16);
    P::shaderound(cr, fur, 2.6);
    P::ellipse(cr, 50, 41, 8, 6);
    P::shade(cr, patch, 1.8);
    P::ellipse(cr, 50, 38.5, 3.4, 2.4);
    P::set(cr, P::ink());
    cairo_fill(cr);
    P::ellipse(cr, 50, 45, 3.6, 2.4); // a roaring mouth
    P::set(cr, P::hex(0x8A2A2A));
    cairo_fill(cr);
    Creatures::eyes(cr, 50, 30, 12, 2, true);
    cairo_restore(cr);
}

// Drake: a dragon that never grew wings, low on four legs, long-necked, ridged to the tail.
void drake(cairo_t* cr, Rgb c) {
    cairo_move_to(cr, 76, 66); // the tail, ending in a spade
    cairo_curve_to(cr, 92, 70, 96, 84, 86, 90);
    P::inked(cr, c, 7);
    cairo_move_to(cr, 84, 86);
    cairo_line_to(cr, 96, 92);
    cairo_line_to(cr, 86, 96);
    cairo_close_path(cr);
    P::shade(cr, P::darker(c, 0.2), 2);
    leg(cr, 70, 66, 10, P::darker(c, 0.25));
    leg(cr, 40, 66, 10, P::darker(c, 0.25));
    for (int i = 0; i < 5; ++i) { // the ridge along its back
        const double x = 40 + i * 9;
        cairo_move_to(cr, x - 4, 54 - (i == 0 ? 8 : 0));
        cairo_line_to(cr, x, 42 - (i == 0 ? 10 : 0));
        cairo_line_to(cr, x + 5, 54);
        cairo_close_path(cr);
        P::shade(cr, P::hex(0xF2C230), 1.8);
    }
    P::ellipse(cr, 58, 66, 26, 14); // body and neck as one
    cairo_move_to(cr, 30, 66);
    cairo_curve_to(cr, 26, 50, 22, 40, 24, 30);
    cairo_line_to(cr, 40, 32);
    cairo_curve_to(cr, 42, 44, 46, 54, 52, 58);
    cairo_close_path(cr);
    P::mass(cr, c, 2.6);
    for (int i = 0; i < 4; ++i) { // the pale scaled belly
        P::ellipse(cr, 36 + i * 9, 76 - (i == 0 ? 2 : 0), 5, 3);
        P::set(cr, P::mix(c, P::hex(0xF2E8A0), 0.6));
        cairo_fill(cr);
    }
    leg(cr, 78, 70, 11, c);
    leg(cr, 48, 70, 11, c);
    for (int side : {0, 1}) { // swept-back horns
        cairo_move_to(cr, 26 + side * 8, 22);
        cairo_line_to(cr, 38 + side * 10, 8 + side * 2);
        cairo_line_to(cr, 32 + side * 8, 24);
        cairo_close_path(cr);
        P::shade(cr, P::hex(0xF4F1EA), 1.8);
    }
    P::ellipse(cr, 28, 28, 14, 11); // the head with its long snout
    P::rounded(cr, 4, 26, 24, 12, 5);
    P::mass(cr, c, 2.6);
    dot(cr, 8, 29, 1.6, P::ink());
    cairo_move_to(cr, 6, 35); // the mouth line, a wisp of smoke
    cairo_line_to(cr, 24, 35);
    stroke(cr, 1.8);
    cairo_move_to(cr, 4, 26);
    cairo_curve_to(cr, -2, 20, 6, 16, 2, 10);
    P::set(cr, P::hex(0xB8B4C0), 0.8);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    Creatures::eyes(cr, 30, 25, 11, 2, true);
}

} // namespace

void Beasts::draw(cairo_t* cr, const std::string& n, Rgb c) {
    if (P::has(n, "frog"))
        frog(cr, c);
    else if (P::has(n, "bunny"))
        dustbunny(cr, c);
    else if (P::has(n, "rat"))
        rat(cr, n, c);
    else if (P::has(n, "cat"))
        cat(cr, c);
    else if (P::has(n, "bear"))
        bear(cr);
    else if (P::has(n, "drake"))
        drake(cr, c);
    else
        canine(cr, n, c);
}

} // namespace art
