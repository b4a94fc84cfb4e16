#include "Things.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Paint.h"

namespace art {

namespace {

using P = Paint;

const Rgb kWood = P::hex(0x9A5A2C), kDarkWood = P::hex(0x5E3418), kGold = P::hex(0xF2C230);

void stroke(cairo_t* cr, Rgb c, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    P::set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A box of planks with gold bands and corners.
void chestbody(cairo_t* cr, double x, double y, double w, double h, double line) {
    P::rounded(cr, x, y, w, h, line * 1.5);
    P::shade(cr, kWood, line);
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, x + line, y + h * i / 3.0);
        cairo_line_to(cr, x + w - line, y + h * i / 3.0);
    }
    stroke(cr, kDarkWood, line * 0.5);
    for (double bx : {x + w * 0.18, x + w * 0.82}) {
        cairo_rectangle(cr, bx - w * 0.05, y, w * 0.1, h);
        P::shade(cr, kGold, line * 0.6);
    }
}

void lock(cairo_t* cr, double cx, double cy, double s, double line) {
    P::rounded(cr, cx - s / 2, cy - s / 2, s, s * 1.1, s * 0.2);
    P::shade(cr, kGold, line * 0.6);
    cairo_arc(cr, cx, cy, s * 0.14, 0, 2 * M_PI);
    P::set(cr, P::ink());
    cairo_fill(cr);
}

void chest(cairo_t* cr, int w, int h) {
    const double line = std::max(3.0, w * 0.035);
    const double x = w * 0.1, bw = w * 0.8;
    // The lid, rounded over the top.
    cairo_move_to(cr, x, h * 0.48);
    cairo_curve_to(cr, x, h * 0.12, x + bw, h * 0.12, x + bw, h * 0.48);
    cairo_close_path(cr);
    P::shade(cr, kWood, line);
    cairo_rectangle(cr, x + bw * 0.13, h * 0.2, bw * 0.1, h * 0.28);
    cairo_rectangle(cr, x + bw * 0.77, h * 0.2, bw * 0.1, h * 0.28);
    P::shadeflat(cr, kGold);
    cairo_new_path(cr);
    chestbody(cr, x, h * 0.48, bw, h * 0.44, line);
    lock(cr, w / 2.0, h * 0.5, w * 0.14, line);
}

// The open chest, in the two pieces the pick-up screen lays around a found card (792 wide):
// the front's frame starts 252 and the back's 227 to the card's left, both drawn at twice
// this size, so each piece is centred on the card. The front's box stands below where the
// card comes to rest (so its words stay seen) and above the buttons; the back (the lid
// raised behind, the dark inside) reaches down to the box's top, behind the card.
void openchest(cairo_t* cr, const std::string& n, int w, int h) {
    const bool back = P::has(n, "back");
    const double u = w / 648.0, line = std::max(3.0, 8 * u);
    const double cx = ((back ? 227 : 252) + 396) / 2.0 * u, bw = 480 * u;
    if (back) {
        const double lw = 520 * u, top = h - 290 * u;
        P::rounded(cr, cx - lw / 2, top, lw, 220 * u, line * 3);
        P::shade(cr, kWood, line);
        P::rounded(cr, cx - lw / 2 + 22 * u, top + 22 * u, lw - 44 * u, 176 * u, line * 2);
        P::set(cr, kDarkWood);
        cairo_fill(cr);
        for (double bx : {cx - lw * 0.32, cx + lw * 0.32}) {
            cairo_rectangle(cr, bx - lw * 0.04, top, lw * 0.08, 220 * u);
            P::shadeflat(cr, kGold);
        }
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - bw / 2, h - 80 * u, bw, 80 * u + line);
        P::set(cr, P::hex(0x2A1A12));
        cairo_fill_preserve(cr);
        stroke(cr, P::ink(), line);
        return;
    }
    chestbody(cr, cx - bw / 2, 100 * u, bw, 148 * u, line);
    lock(cr, cx, 168 * u, 40 * u, line);
}

// A foil pack with a torn top and a star.
void boosterpack(cairo_t* cr, int w, int h) {
    const double line = std::max(3.0, w * 0.035);
    cairo_move_to(cr, w * 0.22, h * 0.14);
    for (int i = 0; i <= 6; ++i)
        cairo_line_to(cr, w * (0.22 + 0.56 * i / 6), h * (i % 2 ? 0.08 : 0.14));
    cairo_line_to(cr, w * 0.8, h * 0.92);
    cairo_line_to(cr, w * 0.2, h * 0.92);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0x8E4FC8), line);
    cairo_rectangle(cr, w * 0.22, h * 0.68, w * 0.56, h * 0.1);
    P::shadeflat(cr, kGold);
    cairo_new_path(cr);
    P::star(cr, w / 2.0, h * 0.42, w * 0.18, 5);
    P::shade(cr, P::hex(0xFFF3B0), line * 0.6);
}

void apple(cairo_t* cr, int w, int h) {
    const double line = std::max(3.0, w * 0.035);
    cairo_move_to(cr, w * 0.5, h * 0.3);
    cairo_curve_to(cr, w * 0.2, h * 0.1, w * 0.02, h * 0.45, w * 0.2, h * 0.75);
    cairo_curve_to(cr, w * 0.32, h * 0.95, w * 0.45, h * 0.9, w * 0.5, h * 0.86);
    cairo_curve_to(cr, w * 0.55, h * 0.9, w * 0.68, h * 0.95, w * 0.8, h * 0.75);
    cairo_curve_to(cr, w * 0.98, h * 0.45, w * 0.8, h * 0.1, w * 0.5, h * 0.3);
    cairo_close_path(cr);
    P::shaderound(cr, P::hex(0xD8453B), line);
    cairo_move_to(cr, w * 0.5, h * 0.3);
    cairo_line_to(cr, w * 0.53, h * 0.1);
    stroke(cr, P::hex(0x5E3418), line * 1.2);
    P::ellipse(cr, w * 0.66, h * 0.14, w * 0.12, h * 0.06);
    P::shade(cr, P::hex(0x4CAF50), line * 0.6);
}

void anvil(cairo_t* cr, int w, int h) {
    const double line = std::max(3.0, w * 0.035);
    const double pts[][2] = {{0.06, 0.3},  {0.78, 0.3},  {0.95, 0.22}, {0.92, 0.42},
                             {0.7, 0.48},  {0.62, 0.66}, {0.8, 0.86},  {0.2, 0.86},
                             {0.38, 0.66}, {0.3, 0.48},  {0.12, 0.44}};
    for (const auto& p : pts) cairo_line_to(cr, w * p[0], h * p[1]);
    cairo_close_path(cr);
    P::shade(cr, P::hex(0x6B7480), line);
    cairo_move_to(cr, w * 0.1, h * 0.33);
    cairo_line_to(cr, w * 0.76, h * 0.33);
    stroke(cr, P::hex(0xC8D0DA), line * 0.6);
}

// A copier: a cyan box with a sheet going in and a copy coming out.
void copier(cairo_t* cr, int w, int h) {
    const double line = std::max(3.0, w * 0.035);
    cairo_rectangle(cr, w * 0.3, h * 0.08, w * 0.4, h * 0.3);
    P::shade(cr, P::hex(0xF4F1EA), line * 0.7);
    P::rounded(cr, w * 0.1, h * 0.3, w * 0.8, h * 0.55, line * 2);
    P::shade(cr, P::hex(0x2FB8C8), line);
    cairo_rectangle(cr, w * 0.24, h * 0.7, w * 0.52, h * 0.22);
    P::shade(cr, P::hex(0xF4F1EA), line * 0.7);
    cairo_arc(cr, w * 0.76, h * 0.42, w * 0.05, 0, 2 * M_PI);
    P::set(cr, P::hex(0x7FF3FF));
    cairo_fill(cr);
}

// A market stall: counter, posts and a striped awning in the stall's colour.
void stall(cairo_t* cr, Rgb c, int w, int h, bool tent) {
    const double line = std::max(3.0, w * 0.03);
    for (double px : {0.16, 0.84}) {
        cairo_rectangle(cr, w * px - line, h * 0.3, line * 2, h * 0.4);
        P::shade(cr, kDarkWood, line * 0.5);
    }
    P::rounded(cr, w * 0.1, h * 0.62, w * 0.8, h * 0.3, line);
    P::shade(cr, kWood, line);
    if (tent) {
        cairo_move_to(cr, w * 0.5, h * 0.04);
        cairo_line_to(cr, w * 0.96, h * 0.38);
        cairo_line_to(cr, w * 0.04, h * 0.38);
        cairo_close_path(cr);
    } else {
        cairo_move_to(cr, w * 0.08, h * 0.12);
        cairo_line_to(cr, w * 0.92, h * 0.12);
        cairo_line_to(cr, w * 0.98, h * 0.36);
        cairo_line_to(cr, w * 0.02, h * 0.36);
        cairo_close_path(cr);
    }
    P::shade(cr, c, line);
    // The awning's stripes, white on the colour.
    cairo_save(cr);
    for (int i = 0; i < 4; ++i) {
        const double sx = w * (0.15 + 0.2 * i);
        cairo_move_to(cr, sx, h * (tent ? 0.38 : 0.36));
        cairo_line_to(cr, tent ? w * 0.5 : sx - w * 0.02, h * (tent ? 0.05 : 0.12));
    }
    stroke(cr, P::hex(0xF4F1EA), line * 1.4);
    cairo_restore(cr);
    // Goods on the counter: bottles for the shop, a gold coin for the trades.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, w * (0.3 + 0.2 * i), h * 0.58, w * 0.06, 0, 2 * M_PI);
        P::shade(cr, tent ? kGold : P::colourOf(i == 1 ? "blue" : "pink"), line * 0.5);
    }
}

// The map's shop: the stall a little narrower than its node and standing on the node's middle,
// the node's front rim showing under its counter, where the stall covered the whole node.
void shopstall(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.075, 0);
    cairo_scale(cr, 0.85, 0.8);
    stall(cr, P::hex(0xF08A24), w, h, false);
    cairo_restore(cr);
}

// Flasks standing on a bin's floor at y across x0 to x0 + w, s tall.
void flasks(cairo_t* cr, double x0, double y, double w, double s) {
    static const char* brews[] = {"red", "blue", "green"};
    for (int i = 0; i < 3; ++i) {
        const double x = x0 + w * (0.2 + 0.3 * i), r = s * 0.3;
        cairo_rectangle(cr, x - r * 0.35, y - s, r * 0.7, s * 0.5);
        P::shade(cr, P::hex(0xCFE6EA), 3);
        cairo_arc(cr, x, y - r, r, 0, 2 * M_PI);
        P::shade(cr, P::colourOf(brews[i]), 3);
        cairo_rectangle(cr, x - r * 0.3, y - s - r * 0.35, r * 0.6, r * 0.45);
        P::shade(cr, P::hex(0xB07A44), 2);
    }
}

// A heap of gold coins with a gem on it.
void coinheap(cairo_t* cr, double x0, double y, double w, double s) {
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4 - row; ++i) {
            const double x = x0 + w * (0.2 + 0.2 * i + 0.1 * row);
            P::ellipse(cr, x, y - s * (0.12 + 0.2 * row), w * 0.11, s * 0.09);
            P::shade(cr, kGold, 2.5);
        }
    P::star(cr, x0 + w * 0.5, y - s * 0.78, s * 0.16, 4, 0.55);
    P::shade(cr, P::colourOf("cyan"), 2.5);
}

// Rolled scrolls lying on one another, each tied with a ribbon.
void scrolls(cairo_t* cr, double x0, double y, double w, double s) {
    const double r = s * 0.17;
    for (int i = 0; i < 3; ++i) {
        const double x = x0 + w * (i == 2 ? 0.28 : 0.12 + 0.34 * i);
        const double cy = y - r - (i == 2 ? 1.8 * r : 0);
        P::rounded(cr, x, cy - r, w * 0.52, 2 * r, r);
        P::shade(cr, P::hex(0xF2E2B8), 2.5);
        cairo_rectangle(cr, x + w * 0.23, cy - r, w * 0.06, 2 * r);
        P::shade(cr, P::colourOf("red"), 2);
    }
}

// The shop counter's end the keeper stands behind: its top and its front's three open bins
// of wares (flasks, coins, scrolls) in the counter's wood, a brass bell and a stack of coins
// on it. Its top lies at 30 % of the height, where the room's counter has its own.
void tillcounter(cairo_t* cr, int w, int h) {
    const Rgb wood = P::hex(0x8A4A1C);
    const double top = h * 0.3, line = 6;
    cairo_rectangle(cr, -line, top, w + 2 * line, h - top - line);
    P::shade(cr, wood, line);
    using Wares = void (*)(cairo_t*, double, double, double, double);
    static const Wares wares[] = {flasks, coinheap, scrolls};
    for (int i = 0; i < 3; ++i) { // the front's bins, their wares behind a low front board
        const double x = w * (0.06 + 0.32 * i), y = top + h * 0.12, bw = w * 0.26, bh = h * 0.42;
        P::rounded(cr, x, y, bw, bh, 8);
        P::shadeflat(cr, P::mix(wood, P::ink(), 0.35), false);
        cairo_new_path(cr); // the bin's outline stays out of its wares' shapes
        wares[i](cr, x, y + bh * 0.8, bw, bh * 0.75);
        P::rounded(cr, x - 2, y + bh * 0.62, bw + 4, bh * 0.38, 6);
        P::shade(cr, P::mix(wood, P::hex(0xF0C890), 0.15), 3);
    }
    P::rounded(cr, -line, top - h * 0.04, w + 2 * line, h * 0.07, 6);
    P::shade(cr, P::mix(wood, P::hex(0xF0C890), 0.3), line * 0.7);
    const double bell = w * 0.16, coins = w * 0.8;
    P::ellipse(cr, bell, top - h * 0.05, w * 0.05, h * 0.015);
    P::shade(cr, kDarkWood, 3);
    cairo_arc(cr, bell, top - h * 0.06, w * 0.04, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    P::shade(cr, kGold, 3);
    for (int i = 0; i < 4; ++i) {
        P::ellipse(cr, coins + (i % 2) * 3, top - h * 0.05 - i * h * 0.022, w * 0.045, h * 0.014);
        P::shade(cr, kGold, 3);
    }
}

// The lid in a box of its own proportions, a little narrower than the pad it lies in, its
// middle at LIDMIDDLE of the tall box's height: on the node's middle.
constexpr double LIDMIDDLE = 0.65, LIDSCALE = 0.85, LIDSHAPE = 110.0 / 160.0;

void lid(cairo_t* cr, const std::string& n, int w, int h) {
    const double line = std::max(3.0, w * 0.03);
    P::ellipse(cr, w / 2.0, h / 2.0, w * 0.44, h * 0.4);
    P::set(cr, P::hex(0x15131C));
    cairo_fill(cr);
    const bool open = P::has(n, "_02");
    P::ellipse(cr, w / 2.0, h * (open ? 0.4 : 0.5), w * 0.4, h * (open ? 0.26 : 0.34));
    P::shade(cr, kWood, line);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, w * (0.5 + 0.13 * i), h * (open ? 0.18 : 0.2));
        cairo_line_to(cr, w * (0.5 + 0.13 * i), h * (open ? 0.62 : 0.8));
    }
    stroke(cr, kDarkWood, line * 0.6);
    // Opening: a gold light escapes along the lower edge.
    if (open) {
        cairo_arc(cr, w / 2.0, h * 0.55, w * 0.36, 0.2, M_PI - 0.2);
        stroke(cr, P::hex(0xFFE08A), line);
    }
    // A gold arrow down on the lid: the way to the next floor, where the bare lid read as a
    // barrel or a nut.
    const double mid = h * (open ? 0.4 : 0.5), shaft = w * 0.05, head = w * 0.13;
    cairo_move_to(cr, w / 2.0 - shaft, mid - h * 0.2);
    cairo_line_to(cr, w / 2.0 + shaft, mid - h * 0.2);
    cairo_line_to(cr, w / 2.0 + shaft, mid);
    cairo_line_to(cr, w / 2.0 + head, mid);
    cairo_line_to(cr, w / 2.0, mid + h * 0.2);
    cairo_line_to(cr, w / 2.0 - head, mid);
    cairo_line_to(cr, w / 2.0 - shaft, mid);
    cairo_close_path(cr);
    P::shade(cr, kGold, line * 0.7);
}

void trapdoor(cairo_t* cr, const std::string& n, int w, int h) {
    const double lh = w * LIDSHAPE * LIDSCALE, lw = w * LIDSCALE;
    cairo_save(cr);
    cairo_translate(cr, (w - lw) / 2, h * LIDMIDDLE - lh / 2);
    cairo_scale(cr, LIDSCALE, LIDSCALE);
    lid(cr, n, w, static_cast<int>(std::lround(w * LIDSHAPE)));
    cairo_restore(cr);
}

// Ziza Rava's mark: a pink face with three eyes and a crown of spikes.
void zizarava(cairo_t* cr, int w, int h) {
    const double line = std::max(3.0, w * 0.035);
    P::star(cr, w / 2.0, h * 0.3, w * 0.3, 5, 0.5);
    P::shade(cr, kGold, line * 0.7);
    cairo_arc(cr, w / 2.0, h * 0.58, w * 0.3, 0, 2 * M_PI);
    P::shaderound(cr, P::hex(0xF07AB8), line);
    for (int i = -1; i <= 1; ++i) {
        cairo_arc(cr, w * (0.5 + 0.14 * i), h * (i == 0 ? 0.5 : 0.56), w * 0.05, 0, 2 * M_PI);
        P::set(cr, P::ink());
        cairo_fill(cr);
    }
}

// The episode door's frame and opening within its picture: the screen's mouse area over it.
struct DoorFrame {
    double x0, y0, x1, y1, inset;
};

DoorFrame doorframe(int w, int h) { return {w * 0.2, h * 0.1, w * 0.995, h * 0.99, w * 0.07}; }

// A door in a wooden frame, its lintel bare: the screen stars a won episode's. The name's
// number (0 to 3) says how far it has swung open, the opening left clear so that what lies
// behind it shows.
void episodedoor(cairo_t* cr, const std::string& n, int w, int h) {
    const double line = std::max(3.0, w * 0.022);
    const DoorFrame f = doorframe(w, h);
    const int open = std::clamp(n.empty() ? 0 : n.back() - '0', 0, 3);
    // The frame: an arch of dark wood around the opening.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    P::rounded(cr, f.x0, f.y0, f.x1 - f.x0, f.y1 - f.y0, f.inset * 1.4);
    cairo_rectangle(cr, f.x0 + f.inset, f.y0 + f.inset * 1.6, f.x1 - f.x0 - 2 * f.inset,
                    f.y1 - f.y0 - f.inset * 1.6);
    P::shade(cr, kDarkWood, line);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The leaf, hinged on the left, narrower as it swings into the room.
    const double ox = f.x0 + f.inset, oy = f.y0 + f.inset * 1.6;
    const double ow = f.x1 - f.x0 - 2 * f.inset, oh = f.y1 - oy;
    const double leaf = ow * (1.0 - 0.28 * open);
    cairo_move_to(cr, ox, oy);
    cairo_line_to(cr, ox + leaf, oy + oh * 0.04 * open);
    cairo_line_to(cr, ox + leaf, oy + oh * (1 - 0.04 * open));
    cairo_line_to(cr, ox, oy + oh);
    cairo_close_path(cr);
    P::shade(cr, P::mix(kWood, P::hex(0xB8323A), 0.35), line);
    for (int i = 1; i < 3; ++i) { // the leaf's panels
        const double px = ox + leaf * 0.14, pw = leaf * 0.72;
        P::rounded(cr, px, oy + oh * (0.08 + 0.45 * (i - 1)), pw, oh * 0.38, line);
        P::set(cr, kDarkWood, 0.35);
        cairo_fill(cr);
    }
    // The knob on the leaf's face, seen narrower as the leaf turns: a full knob on a leaf swung
    // open stood past its edge, over the opening.
    const double knob = line * 1.3, knobw = std::min(knob, leaf * 0.12);
    cairo_save(cr);
    cairo_translate(cr, std::min(ox + leaf * 0.86, ox + leaf - knobw - line), oy + oh * 0.55);
    cairo_scale(cr, knobw / knob, 1.0);
    cairo_arc(cr, 0, 0, knob, 0, 2 * M_PI);
    cairo_restore(cr);
    P::shaderound(cr, kGold, line * 0.6);
}

// The starry night seen through an open episode door, drawn 20 units right of the door.
void spacedoor(cairo_t* cr, int w, int h) {
    const DoorFrame f = doorframe(w, h);
    const double shift = w * 20.0 / 300;
    const double ox = f.x0 + f.inset - shift, oy = f.y0 + f.inset * 1.6;
    const double ow = f.x1 - f.x0 - 2 * f.inset, oh = f.y1 - oy;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, oy, 0, oy + oh);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.10, 0.05, 0.22);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.36, 0.16, 0.50);
    cairo_rectangle(cr, ox, oy, ow, oh);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    std::uint32_t seed = 11;
    for (int i = 0; i < 26; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double x = ox + ow * ((seed >> 8) % 1000) / 1000.0;
        seed = seed * 1664525u + 1013904223u;
        const double y = oy + oh * ((seed >> 8) % 1000) / 1000.0;
        cairo_arc(cr, x, y, w * (i % 5 == 0 ? 0.012 : 0.006), 0, 2 * M_PI);
        P::set(cr, P::hex(0xFFF3B0), 0.9);
        cairo_fill(cr);
    }
}

} // namespace

void Things::draw(cairo_t* cr, const std::string& n, int w, int h) {
    if (P::has(n, "tillcounter"))
        tillcounter(cr, w, h);
    else if (P::has(n, "front") || P::has(n, "back"))
        openchest(cr, n, w, h);
    else if (P::has(n, "treasure"))
        chest(cr, w, h);
    else if (P::has(n, "boosterpack"))
        boosterpack(cr, w, h);
    else if (P::has(n, "apple"))
        apple(cr, w, h);
    else if (P::has(n, "anvil"))
        anvil(cr, w, h);
    else if (P::has(n, "copysmall"))
        copier(cr, w, h);
    else if (P::has(n, "trading_post"))
        stall(cr, P::hex(0x4CAF50), w, h, true);
    else if (P::has(n, "shop"))
        shopstall(cr, w, h);
    else if (P::has(n, "episodedoor"))
        episodedoor(cr, n, w, h);
    else if (P::has(n, "spacedoor"))
        spacedoor(cr, w, h);
    else if (P::has(n, "trapdoor"))
        trapdoor(cr, n, w, h);
    else if (P::has(n, "zizarava"))
        zizarava(cr, w, h);
    else
        chest(cr, w, h);
}

} // namespace art
