#include "Crafted.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "Creatures.h"
#include "Paint.h"

namespace art {

namespace {

using P = Paint;

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// A folded facet: flat paper, its tone telling which way it faces the light.
void facet(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double light) {
    polygon(cr, points);
    P::set(cr, P::mix(P::hex(0xF4F1EA), P::hex(0x8A8FA8), 1 - light));
    cairo_fill_preserve(cr);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Paper knight: an origami knight, every part a flat fold, a paper sword held up.
void paperknight(cairo_t* cr) {
    facet(cr, {{40, 72}, {46, 94}, {36, 94}}, 0.6); // legs
    facet(cr, {{60, 72}, {64, 94}, {54, 94}}, 0.4);
    facet(cr, {{30, 40}, {50, 36}, {50, 76}, {36, 74}}, 0.95); // the chest, two folds
    facet(cr, {{50, 36}, {70, 40}, {64, 74}, {50, 76}}, 0.55);
    facet(cr, {{30, 40}, {18, 62}, {26, 64}, {36, 48}}, 0.8); // arms
    facet(cr, {{70, 40}, {80, 60}, {74, 64}, {64, 50}}, 0.45);
    facet(cr, {{20, 60}, {16, 10}, {22, 6}, {26, 60}}, 1.0); // the paper sword
    facet(cr, {{12, 60}, {32, 58}, {32, 63}, {12, 65}}, 0.7);
    facet(cr, {{36, 14}, {50, 6}, {50, 36}, {34, 34}}, 0.9); // the helmet's two halves
    facet(cr, {{50, 6}, {64, 14}, {66, 34}, {50, 36}}, 0.5);
    cairo_rectangle(cr, 38, 20, 26, 5); // its visor slit
    P::set(cr, P::ink());
    cairo_fill(cr);
    for (int side : {0, 1}) {
        cairo_arc(cr, 45 + side * 12, 22.5, 1.6, 0, 2 * M_PI);
        P::set(cr, P::hex(0xFFF3B0));
        cairo_fill(cr);
    }
    facet(cr, {{50, 6}, {56, -2}, {58, 8}}, 0.3); // a folded plume
    cairo_move_to(cr, 50, 40);                    // the crease down its front
    cairo_line_to(cr, 50, 74);
    P::set(cr, P::hex(0x8A8FA8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Gardener: a hedge clipped into a figure, in a straw hat, holding open its shears.
void gardener(cairo_t* cr) {
    const Rgb leaf = P::hex(0x3E8A3A);
    for (int side : {0, 1}) { // stubby trunk legs in boots
        P::rounded(cr, 36 + side * 18, 80, 10, 14, 3);
        P::shade(cr, P::hex(0x6B3E1F), 2.2);
    }
    P::rounded(cr, 26, 28, 50, 56, 18); // the clipped hedge body
    P::shade(cr, leaf, 2.6);
    std::uint32_t seed = 41; // leaves scattered over it
    for (int i = 0; i < 18; ++i) {
        const double x = 32 + P::unit(seed) * 38, y = 34 + P::unit(seed) * 44;
        P::ellipse(cr, x, y, 3.2, 2);
        P::set(cr, P::mix(leaf, P::hex(0xD8F0A8), 0.35 + 0.25 * P::unit(seed)), 0.9);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 30, 62); // the shears, open, held across the front
    cairo_line_to(cr, 4, 48);
    cairo_move_to(cr, 30, 62);
    cairo_line_to(cr, 6, 64);
    P::inked(cr, P::hex(0xC8D0D8), 3.4);
    for (int side : {0, 1}) {
        P::ellipse(cr, 36, 58 + side * 8, 5, 3.5);
        P::shade(cr, P::hex(0xD8453B), 1.8);
    }
    P::ellipse(cr, 50, 26, 30, 6); // straw hat: brim and crown
    P::shade(cr, P::hex(0xE8C870), 2.2);
    P::rounded(cr, 38, 10, 24, 16, 7);
    P::shade(cr, P::hex(0xE8C870), 2.2);
    cairo_rectangle(cr, 38, 19, 24, 4);
    P::set(cr, P::hex(0xD8453B));
    cairo_fill(cr);
    Creatures::eyes(cr, 50, 42, 12, 2, true);
    cairo_move_to(cr, 44, 52); // a grim clipped smile
    cairo_line_to(cr, 56, 51);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

} // namespace

bool Crafted::draw(cairo_t* cr, const std::string& n) {
    if (P::has(n, "paper_knight"))
        paperknight(cr);
    else if (P::has(n, "gardener"))
        gardener(cr);
    else
        return false;
    return true;
}

} // namespace art
