#include "Fliers.h"

#include <cmath>

#include "Creatures.h"

namespace art {

namespace {

using P = Paint;

void stroke(cairo_t* cr, Rgb c, double width) {
    P::set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Loud bird: a round songbird on two thin legs, its beak wide open in a shout.
void loudbird(cairo_t* cr, Rgb c) {
    // A little smaller and to the right, so that its shout ends inside the box, not cut by
    // its left edge to a stray stroke.
    cairo_save(cr);
    cairo_translate(cr, 6, 4);
    cairo_scale(cr, 0.92, 0.92);
    for (int side : {0, 1}) { // legs and toes
        const double x = 48 + side * 14;
        cairo_move_to(cr, x, 78);
        cairo_line_to(cr, x, 94);
        cairo_move_to(cr, x - 6, 95);
        cairo_line_to(cr, x + 5, 95);
        P::inked(cr, P::hex(0xF2A030), 2.2);
    }
    cairo_move_to(cr, 74, 60); // tail feathers
    cairo_line_to(cr, 98, 44);
    cairo_line_to(cr, 96, 58);
    cairo_line_to(cr, 100, 64);
    cairo_line_to(cr, 78, 72);
    cairo_close_path(cr);
    P::shade(cr, P::darker(c, 0.2), 2.2);
    P::ellipse(cr, 54, 60, 26, 22);
    P::shaderound(cr, c, 2.6);
    P::ellipse(cr, 46, 68, 14, 12); // breast
    P::shadeflat(cr, P::hex(0xF6E6C8), false);
    cairo_new_path(cr);
    cairo_move_to(cr, 58, 56); // the folded wing
    cairo_curve_to(cr, 74, 50, 84, 62, 80, 74);
    cairo_curve_to(cr, 70, 76, 60, 68, 58, 56);
    cairo_close_path(cr);
    P::shade(cr, P::darker(c, 0.15), 2.2);
    cairo_move_to(cr, 34, 34); // crest
    cairo_line_to(cr, 38, 18);
    cairo_line_to(cr, 44, 30);
    cairo_line_to(cr, 50, 16);
    cairo_line_to(cr, 52, 34);
    cairo_close_path(cr);
    P::shade(cr, P::darker(c, 0.1), 2);
    P::ellipse(cr, 40, 42, 15, 14);
    P::shaderound(cr, c, 2.6);
    cairo_move_to(cr, 28, 40); // the open beak: upper and lower halves
    cairo_line_to(cr, 8, 36);
    cairo_line_to(cr, 28, 46);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xF2C230), 2);
    cairo_move_to(cr, 28, 48);
    cairo_line_to(cr, 12, 54);
    cairo_line_to(cr, 30, 53);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xF08A24), 2);
    for (int i = 0; i < 3; ++i) { // the shout
        cairo_arc(cr, 10, 45, 4 + i * 4, M_PI * 0.8, M_PI * 1.2);
        stroke(cr, P::hex(0xF4F1EA), 1.8);
    }
    Creatures::eyes(cr, 42, 39, 12, 2, true);
    cairo_restore(cr);
}

// Buster: a moth the size of a wardrobe, its wings spread and eyed, feathery feelers up.
void moth(cairo_t* cr, Rgb) {
    const Rgb wing = P::hex(0xB89A70), body = P::hex(0x6A5A4A);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 50, 50); // forewing
        cairo_curve_to(cr, 50 + side * 24, 14, 50 + side * 50, 14, 50 + side * 48, 40);
        cairo_curve_to(cr, 50 + side * 44, 56, 50 + side * 20, 58, 50, 56);
        cairo_close_path(cr);
        P::shade(cr, wing, 2.4);
        cairo_move_to(cr, 50, 58); // hindwing
        cairo_curve_to(cr, 50 + side * 30, 56, 50 + side * 40, 76, 50 + side * 26, 86);
        cairo_curve_to(cr, 50 + side * 14, 90, 50 + side * 6, 78, 50, 66);
        cairo_close_path(cr);
        P::shade(cr, P::darker(wing, 0.12), 2.4);
        cairo_arc(cr, 50 + side * 30, 36, 7, 0, 2 * M_PI); // the eye spots
        P::set(cr, P::hex(0x3A2A5A));
        cairo_fill(cr);
        cairo_arc(cr, 50 + side * 30, 36, 3.5, 0, 2 * M_PI);
        P::set(cr, P::hex(0xF2C230));
        cairo_fill(cr);
        cairo_move_to(cr, 50 + side * 8, 52);
        cairo_line_to(cr, 50 + side * 40, 48);
        stroke(cr, P::lighter(wing, 0.35), 1.6);
        cairo_move_to(cr, 50 + side * 3, 30); // feathery feelers
        cairo_curve_to(cr, 50 + side * 6, 18, 50 + side * 14, 10, 50 + side * 18, 8);
        stroke(cr, P::ink(), 2);
        for (int k = 0; k < 4; ++k) {
            const double x = 50 + side * (7 + k * 3), y = 20 - k * 3;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + side * 4, y + 2);
        }
        stroke(cr, P::ink(), 1.3);
    }
    P::ellipse(cr, 50, 62, 10, 26); // the furry body
    P::shade(cr, body, 2.6);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 42, 66 + i * 7);
        cairo_curve_to(cr, 46, 69 + i * 7, 54, 69 + i * 7, 58, 66 + i * 7);
        stroke(cr, P::lighter(body, 0.3), 1.6);
    }
    P::ellipse(cr, 50, 38, 12, 10);
    P::shaderound(cr, P::lighter(body, 0.2), 2.4);
    Creatures::eyes(cr, 50, 38, 14, 2, false);
    for (int side : {-1, 1}) { // legs hanging below
        cairo_move_to(cr, 50 + side * 6, 84);
        cairo_line_to(cr, 50 + side * 10, 94);
        stroke(cr, P::ink(), 2.2);
    }
}

// Gargoyle: a stone beast crouched as on a roof's edge, horned, bat wings folded up.
void gargoyle(cairo_t* cr, Rgb c) {
    for (int side : {-1, 1}) { // folded wings behind
        cairo_move_to(cr, 50 + side * 8, 56);
        cairo_line_to(cr, 50 + side * 40, 18);
        cairo_line_to(cr, 50 + side * 36, 40);
        cairo_line_to(cr, 50 + side * 30, 36);
        cairo_line_to(cr, 50 + side * 26, 56);
        cairo_line_to(cr, 50 + side * 20, 52);
        cairo_line_to(cr, 50 + side * 16, 68);
        cairo_close_path(cr);
        P::shade(cr, P::darker(c, 0.2), 2.2);
    }
    P::trapezoid(cr, 50, 54, 18, 92, 28); // the crouched body
    P::shade(cr, c, 2.6);
    for (int side : {-1, 1}) {
        P::ellipse(cr, 50 + side * 20, 84, 10, 10); // haunches
        P::shade(cr, c, 2.4);
        cairo_move_to(cr, 50 + side * 14, 60); // arms resting on the knees
        cairo_line_to(cr, 50 + side * 18, 76);
        P::inked(cr, c, 6);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, 50 + side * 18 + k * 2.5, 78);
            cairo_line_to(cr, 50 + side * 18 + k * 3.2, 82);
        }
        stroke(cr, P::ink(), 1.8);
    }
    for (int i = 0; i < 2; ++i) { // cracks and moss of three hundred years
        cairo_move_to(cr, 42 + i * 14, 62 + i * 8);
        cairo_line_to(cr, 45 + i * 14, 68 + i * 8);
        cairo_line_to(cr, 43 + i * 14, 72 + i * 8);
    }
    stroke(cr, P::darker(c, 0.45), 1.4);
    P::ellipse(cr, 62, 58, 6, 3);
    P::set(cr, P::hex(0x5F8A3A), 0.85);
    cairo_fill(cr);
    for (int side : {-1, 1}) { // horns
        cairo_move_to(cr, 50 + side * 8, 30);
        cairo_curve_to(cr, 50 + side * 14, 20, 50 + side * 20, 18, 50 + side * 22, 10);
        cairo_line_to(cr, 50 + side * 14, 32);
        cairo_close_path(cr);
        P::shade(cr, P::hex(0xE8E2D0), 1.8);
    }
    P::ellipse(cr, 50, 40, 15, 13);
    P::shaderound(cr, c, 2.6);
    Creatures::eyes(cr, 50, 37, 12, 2, true);
    Creatures::teeth(cr, 50, 46, 7);
}

// Banshee: a wailing ghost in a shroud, floating, its hem trailing off in tatters.
void banshee(cairo_t* cr, Rgb) {
    const Rgb shroud = P::hex(0xCFE3EE), hair = P::hex(0x8A9AB8);
    cairo_move_to(cr, 50, 12); // the shroud, trailing to the right
    cairo_curve_to(cr, 76, 12, 78, 44, 80, 62);
    cairo_curve_to(cr, 84, 74, 96, 78, 98, 86);
    cairo_line_to(cr, 84, 82);
    cairo_line_to(cr, 80, 90);
    cairo_line_to(cr, 70, 80);
    cairo_line_to(cr, 62, 88);
    cairo_line_to(cr, 54, 78);
    cairo_line_to(cr, 44, 86);
    cairo_line_to(cr, 38, 74);
    cairo_line_to(cr, 28, 80);
    cairo_curve_to(cr, 22, 56, 22, 12, 50, 12);
    cairo_close_path(cr);
    P::shade(cr, shroud, 2.6);
    for (int side : {-1, 1}) { // long hair in the hood
        cairo_move_to(cr, 50 + side * 12, 30);
        cairo_curve_to(cr, 50 + side * 18, 44, 50 + side * 14, 56, 50 + side * 18, 66);
        stroke(cr, hair, 4);
    }
    P::ellipse(cr, 50, 36, 13, 15); // the face in the hood
    P::shadeflat(cr, P::hex(0x3A4A6A), false);
    cairo_new_path(cr);
    for (int side : {-1, 1}) { // hollow glowing eyes
        P::ellipse(cr, 50 + side * 5.5, 32, 3.2, 4.2);
        P::set(cr, P::hex(0x7FF3FF));
        cairo_fill(cr);
    }
    P::ellipse(cr, 50, 44, 4, 6); // the wail
    P::set(cr, P::ink());
    cairo_fill(cr);
    for (int side : {-1, 1}) { // thin arms reaching out of the sleeves
        cairo_move_to(cr, 50 + side * 20, 54);
        cairo_curve_to(cr, 50 + side * 30, 52, 50 + side * 36, 44, 50 + side * 42, 42);
        P::inked(cr, shroud, 4);
    }
    for (int i = 0; i < 3; ++i) { // the sound of it
        cairo_arc(cr, 50, 44, 18 + i * 6, M_PI * 0.85, M_PI * 1.1);
        stroke(cr, P::lighter(P::hex(0x7FF3FF), 0.3), 1.6);
    }
}

// Queen bee: the hive's queen, long-bodied and striped, a crown between her feelers, a sting.
void queenbee(cairo_t* cr) {
    const Rgb gold = P::hex(0xF2C230);
    for (int side : {-1, 1}) { // four clear wings
        for (int k = 0; k < 2; ++k) {
            P::ellipse(cr, 50 + side * (22 + k * 6), 38 + k * 14, 18 - k * 5, 10 - k * 3);
            P::set(cr, P::hex(0xDFF4FA), 0.75);
            cairo_fill_preserve(cr);
            P::set(cr, P::ink());
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    cairo_move_to(cr, 50, 96); // the sting
    cairo_line_to(cr, 46, 84);
    cairo_line_to(cr, 54, 84);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0x2A2830), 1.6);
    P::ellipse(cr, 50, 66, 16, 22); // abdomen, striped
    P::shade(cr, gold, 2.6);
    for (int i = 0; i < 3; ++i) {
        P::ellipse(cr, 50, 58 + i * 10, 15 - i * 2, 2.6);
        P::set(cr, P::ink());
        cairo_fill(cr);
    }
    P::ellipse(cr, 50, 42, 11, 8); // thorax
    P::shade(cr, P::hex(0x6B3E1F), 2.2);
    for (int side : {-1, 1}) { // feelers
        cairo_move_to(cr, 50 + side * 4, 22);
        cairo_curve_to(cr, 50 + side * 8, 12, 50 + side * 14, 10, 50 + side * 16, 6);
        stroke(cr, P::ink(), 1.8);
        cairo_arc(cr, 50 + side * 16, 6, 2, 0, 2 * M_PI);
        P::set(cr, P::ink());
        cairo_fill(cr);
    }
    P::ellipse(cr, 50, 28, 11, 10);
    P::shaderound(cr, gold, 2.4);
    Creatures::crown(cr, 50, 17, 7);
    Creatures::eyes(cr, 50, 28, 11, 2, false);
}

// Clockwork owl: a brass owl on a perch, riveted, its eyes lenses, a key in its back.
void clockworkowl(cairo_t* cr) {
    const Rgb brass = P::hex(0xC89A3A);
    cairo_rectangle(cr, 20, 88, 60, 6); // the perch
    P::shade(cr, P::hex(0x6B3E1F), 2);
    cairo_move_to(cr, 78, 46); // the winding key
    cairo_line_to(cr, 92, 40);
    P::inked(cr, P::hex(0xA8B0BC), 2.2);
    for (int side : {-1, 1}) {
        P::ellipse(cr, 94, 40 + side * 5, 4, 3);
        P::shade(cr, P::hex(0xA8B0BC), 1.6);
    }
    P::ellipse(cr, 50, 60, 26, 30);
    P::shade(cr, brass, 2.6);
    for (int side : {-1, 1}) { // folded wings of plates
        P::ellipse(cr, 50 + side * 22, 62, 8, 20);
        P::shade(cr, P::mix(brass, P::ink(), 0.2), 2.2);
    }
    for (int i = 0; i < 3; ++i) { // breast plates
        cairo_arc(cr, 50, 64 + i * 8, 9, 0.1 * M_PI, 0.9 * M_PI);
        stroke(cr, P::mix(brass, P::ink(), 0.35), 1.6);
    }
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 50 + side * 10, 34); // ear tufts
        cairo_line_to(cr, 50 + side * 22, 20);
        cairo_line_to(cr, 50 + side * 22, 38);
        cairo_close_path(cr);
        P::shade(cr, brass, 1.8);
        cairo_arc(cr, 50 + side * 11, 44, 9, 0, 2 * M_PI); // the lens eyes
        P::shade(cr, P::hex(0xA8B0BC), 2);
        cairo_arc(cr, 50 + side * 11, 44, 5.5, 0, 2 * M_PI);
        P::set(cr, P::hex(0x7FF3FF));
        cairo_fill(cr);
        cairo_arc(cr, 50 + side * 11, 44, 2.4, 0, 2 * M_PI);
        P::set(cr, P::ink());
        cairo_fill(cr);
    }
    cairo_move_to(cr, 46, 50); // beak
    cairo_line_to(cr, 54, 50);
    cairo_line_to(cr, 50, 58);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xF08A24), 1.6);
    for (int side : {-1, 1}) { // talons on the perch
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, 50 + side * 10 + k * 3, 86);
            cairo_line_to(cr, 50 + side * 10 + k * 4, 91);
        }
        stroke(cr, P::ink(), 2);
    }
}

// Storm harpy: half bird, half woman, wings spread wide, singing into a lightning bolt.
void stormharpy(cairo_t* cr, Rgb c) {
    for (int side : {-1, 1}) { // wings spread wide, ragged at their trailing edge
        cairo_move_to(cr, 50 + side * 10, 46);
        cairo_curve_to(cr, 50 + side * 28, 10, 50 + side * 44, 12, 50 + side * 48, 20);
        const double edge[][2] = {{42, 30}, {46, 36}, {38, 42}, {42, 50}, {32, 52}, {30, 60}};
        for (const auto& p : edge) cairo_line_to(cr, 50 + side * p[0], p[1]);
        cairo_close_path(cr);
        P::shade(cr, c, 2.2);
        for (int k = 0; k < 3; ++k) { // the feathers' lines
            cairo_move_to(cr, 50 + side * 16, 44);
            cairo_line_to(cr, 50 + side * (40 - k * 5), 30 + k * 9);
        }
        stroke(cr, P::mix(c, P::ink(), 0.35), 1.4);
    }
    for (int side : {-1, 1}) { // bird legs
        cairo_move_to(cr, 50 + side * 6, 76);
        cairo_line_to(cr, 50 + side * 8, 94);
        P::inked(cr, P::hex(0xF2A030), 2.4);
    }
    cairo_move_to(cr, 36, 46); // the feathered body
    cairo_curve_to(cr, 34, 66, 40, 80, 50, 82);
    cairo_curve_to(cr, 60, 80, 66, 66, 64, 46);
    cairo_close_path(cr);
    P::shade(cr, c, 2.6);
    cairo_move_to(cr, 34, 32); // wild hair
    cairo_curve_to(cr, 30, 14, 70, 14, 66, 32);
    cairo_line_to(cr, 70, 48);
    cairo_line_to(cr, 30, 48);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0x2A2046), 2.2);
    cairo_arc(cr, 50, 34, 12, 0, 2 * M_PI);
    P::shade(cr, P::hex(0xB8C8E8), 2.2);
    Creatures::eyes(cr, 50, 32, 10, 2, true);
    P::ellipse(cr, 50, 41, 3, 3.5); // singing
    P::set(cr, P::ink());
    cairo_fill(cr);
    cairo_move_to(cr, 10, 60); // the lightning she sings with
    cairo_line_to(cr, 20, 72);
    cairo_line_to(cr, 14, 74);
    cairo_line_to(cr, 24, 92);
    cairo_line_to(cr, 6, 76);
    cairo_line_to(cr, 12, 74);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0xFFE066), 1.8);
}

} // namespace

bool Fliers::draw(cairo_t* cr, const std::string& n, Rgb c) {
    if (P::has(n, "loud_bird"))
        loudbird(cr, c);
    else if (P::has(n, "buster"))
        moth(cr, c);
    else if (P::has(n, "gargoyle"))
        gargoyle(cr, c);
    else if (P::has(n, "banshee"))
        banshee(cr, c);
    else if (P::has(n, "queen_bee"))
        queenbee(cr);
    else if (P::has(n, "owl"))
        clockworkowl(cr);
    else if (P::has(n, "harpy"))
        stormharpy(cr, c);
    else
        return false;
    return true;
}

} // namespace art
