#include "Scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Bookcase.h"
#include "Castle.h"
#include "Depth.h"
#include "Dressing.h"
#include "Flora.h"
#include "Masonry.h"
#include "Minerals.h"
#include "Paint.h"
#include "Wares.h"

namespace art {

namespace {

using P = Paint;

using D = Depth;
using Floor = Depth::Floor;
using Edge = Depth::Edge;

// An area's palette: sky top and bottom, far, middle and near tones and its light; where the
// light stands, whether the area lies under an open sky (a far range in the haze behind its
// motif, sharp or rounded), whether its light falls in shafts, its ground and its near pieces.
struct Area {
    const char* word;
    std::uint32_t skyTop, skyLow, far, mid, near, light;
    void (*motif)(cairo_t*, const Area&, int, int, std::uint32_t);
    Depth::Lamp lamp;
    bool outdoors, sharp, rays;
    Floor floor;
    Edge edge;
    // A fight's backdrop keeps the band clear where the won fight's ribbon hangs: nothing
    // hangs from its top there (icicles, vines, smoke, a sun in the corner), and the near
    // pieces keep to the corners beyond the ribbon's ends.
    bool cleartop = false;
    // Where its ground begins, a share of the height: a wall stands down to it.
    double groundtop = Depth::GROUNDTOP;
    // How far what hangs from the top reaches down, a share of its own length: over a map
    // the vines are a fringe above its top row of nodes, where they ran down across them.
    double hangreach = 1.0;
};

constexpr double MAPHANGREACH = 0.2;

// A ridge of the layer's tone from y, rough by amp, filled to the bottom and outlined.
void ridge(cairo_t* cr, int w, int h, double y, double amp, int teeth, Rgb c, std::uint32_t& seed,
           bool sharp, Rgb light) {
    // Its sides run straight down past the picture's edges, so that no outline shows there.
    cairo_move_to(cr, -10, h + 10);
    double top = y;
    for (int i = 0; i <= teeth; ++i) {
        const double x = w * i / static_cast<double>(teeth);
        top = y - amp * P::unit(seed);
        if (i == 0) cairo_line_to(cr, -10, top);
        if (sharp)
            cairo_line_to(cr, x, top);
        else
            cairo_curve_to(cr, x - w / teeth * 0.5, top, x - w / teeth * 0.5, top, x, top);
    }
    cairo_line_to(cr, w + 10, top);
    cairo_line_to(cr, w + 10, h + 10);
    cairo_close_path(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    P::shade(cr, c, 6);
    D::rim(cr, path, P::mix(c, light, 0.6), 0, 7, 0.8); // the light along its crest
    cairo_path_destroy(path);
}

Masonry::Tones wallTones(const Area& a) { return {P::hex(a.mid), P::hex(a.far), P::hex(a.light)}; }

void bricks(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    Masonry::wall(cr, wallTones(a), a.groundtop + 0.01, w, h, seed);
}

// The dungeon's two wall torches, in fights only: the map's nodes and links and the backpack's
// labels stand anywhere on the wall, and a torch half behind them reads as a fault. Each is a
// short sconce, its flame at the height the win banner hides, so that no handle reaches down
// beside the banner's gold and stars and their counts. They stand out by the wall's edges,
// where a fight's cards never reach: a three-column board hid the left one, and the foe's
// pedestal stood under the board's edge to hide the right one.
void torches(cairo_t* cr, const Area& a, int w, int h) {
    for (int side : {-1, 1}) {
        const double x = w / 2.0 + side * w * 0.44;
        // Its light a soft glow that fades out before the picture's edge: a disc cut by
        // the edge read as a stain.
        D::glow(cr, P::hex(a.light), x, h * 0.35, std::min(x * 0.95, h * 0.12), 0.5);
        Masonry::bracket(cr, x, h * 0.37, h * 0.085);
        P::rounded(cr, x - 16, h * 0.4, 32, 36, 8);
        P::shade(cr, P::hex(0x6B3E1F), 5);
        P::rounded(cr, x - 30, h * 0.39, 60, 22, 6);
        P::shade(cr, P::hex(0x5A5E78), 5);
        P::star(cr, x, h * 0.34, 56, 5, 0.5);
        P::shade(cr, P::hex(a.light), 5);
        P::star(cr, x, h * 0.35, 26, 5, 0.5);
        P::shadeflat(cr, P::hex(0xFFF3B0));
        cairo_new_path(cr);
    }
}

void towers(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    ridge(cr, w, h, h * 0.62, h * 0.06, 8, P::hex(a.far), s, false, P::hex(a.light));
    Castle::towers(cr, {P::hex(a.far), P::hex(a.mid), P::hex(a.light)}, w, h, s);
}

Flora::Tones greensOf(const Area& a) {
    return {P::hex(a.far), P::hex(a.mid), P::hex(a.light), P::hex(a.skyLow)};
}

void trees(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    // The moon in the top right corner, clear of the map's nodes as the jungle's sun.
    if (!a.cleartop) {
        cairo_arc(cr, w * 0.975, h * 0.03, h * 0.08, 0, 2 * M_PI);
        P::shade(cr, P::hex(a.light), 5);
    }
    Flora::woods(cr, greensOf(a), w, h, seed);
}

// Spikes hanging from the top edge across the width, each a little off its even place and
// its own width: how many, their half width, their least length and its random extra (shares
// of the height), their tone and outline.
struct Spikes {
    int count;
    double half, least, extra;
    Rgb tone;
    double line;
};

void hanging(cairo_t* cr, int w, int h, const Spikes& k, std::uint32_t& s) {
    for (int i = 0; i < k.count; ++i) {
        const double x = w * (i + 0.5 * (P::unit(s) - 0.5)) / (k.count - 1.0),
                     len = h * (k.least + k.extra * P::unit(s)),
                     half = k.half * (0.7 + 0.6 * P::unit(s));
        cairo_move_to(cr, x - half, -5);
        cairo_line_to(cr, x + half * 0.3 * (P::unit(s) - 0.5), len);
        cairo_line_to(cr, x + half, -5);
        cairo_close_path(cr);
        P::shade(cr, k.tone, k.line);
    }
}

Minerals::Tones mineralTones(const Area& a) {
    return {P::hex(a.far), P::hex(a.mid), P::hex(a.light)};
}

void crystals(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    P::layer(cr, !a.cleartop, [&] {
        hanging(cr, w, h, {14, 50, 0.12, 0.2, P::hex(a.far), 5}, s);
    }); // stalactites
    ridge(cr, w, h, h * 0.7, h * 0.1, 12, P::hex(a.mid), s, true, P::hex(a.light));
    Minerals::crystals(cr, mineralTones(a), w, h, s);
}

void leaves(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    // The sun in the top right corner, where no map node and no fight's text lies.
    if (!a.cleartop) {
        cairo_arc(cr, w * 0.975, h * 0.03, h * 0.09, 0, 2 * M_PI);
        P::shade(cr, P::hex(a.light), 5);
    }
    ridge(cr, w, h, h * 0.6, h * 0.12, 10, P::hex(a.far), s, false, P::hex(a.light));
    Flora::undergrowth(cr, greensOf(a), w, h, s, !a.cleartop, a.hangreach);
}

void peaks(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.1 + 0.28 * i), top = h * (0.12 + 0.1 * P::unit(s)), base = h * 0.7;
        cairo_move_to(cr, x - w * 0.22, base);
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + w * 0.22, base);
        cairo_close_path(cr);
        P::shade(cr, P::hex(a.far), 6);
        cairo_move_to(cr, x - w * 0.06, top + h * 0.12); // snow cap
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + w * 0.06, top + h * 0.12);
        cairo_line_to(cr, x, top + h * 0.09);
        cairo_close_path(cr);
        P::shade(cr, P::hex(a.light), 4);
    }
    Flora::pines(cr, greensOf(a), 0.8, w, h, s);
}

void shelves(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    Bookcase::shelves(cr, {P::hex(a.far), P::hex(a.mid), P::hex(a.light)}, w, h, seed);
}

// The stage's valance along its top with its row of bulbs; none between the shares of the
// width from and to, where a screen's heading or a fight's lines stand on it.
// The valance's bulbs whose middles lie between the shares from and to of the width.
void bulbs(cairo_t* cr, const Area& a, int w, int h, bool lit, double from, double to) {
    for (int i = 0; i < 24; ++i) {
        const double x = w * (i + 0.5) / 24;
        if (x < w * from || x > w * to) continue;
        cairo_arc(cr, x, h * 0.06, 10, 0, 2 * M_PI);
        const bool bright = lit || i % 2 == 0;
        P::set(cr, bright ? P::hex(a.light) : P::mix(P::hex(a.light), P::ink(), 0.45));
        cairo_fill(cr);
    }
}

void valance(cairo_t* cr, const Area& a, int w, int h, bool lit, double from, double to) {
    cairo_rectangle(cr, 0, 0, w, h * 0.08);
    P::shade(cr, P::hex(a.mid), 5);
    bulbs(cr, a, w, h, lit, 0, from);
    bulbs(cr, a, w, h, lit, to, 1);
}

// Each spotlight's pool of light on the boards before the stage.
void pools(cairo_t* cr, const Area& a, int w, int h, bool lit) {
    for (int i = 0; i < 3; ++i) { // each beam's pool of light on the boards
        cairo_save(cr);
        cairo_translate(cr, w * (0.25 + 0.25 * i), h * 0.86);
        cairo_scale(cr, 2.6, 1);
        D::glow(cr, P::hex(a.light), 0, 0, h * 0.1, lit ? 0.4 : 0.28);
        cairo_restore(cr);
    }
}

// One fold of a curtain: round, so lit down its middle and dark at both sides.
void fold(cairo_t* cr, Rgb tone, double x, double fw, int h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + fw, 0);
    const Rgb dark = P::mix(tone, P::hex(0x241C3A), 0.55),
              lit = P::mix(tone, P::hex(0xFFFFFF), 0.18);
    cairo_pattern_add_color_stop_rgb(g, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(g, 0.4, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_rectangle(cr, x, 0, fw, h);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The stage's spotlights and bulbs; lit, the beams are stronger and the bulbs between the
// always-lit ones come on, so that its two frames are one stage whose lights change.
void spotlitstage(cairo_t* cr, const Area& a, int w, int h, bool lit) {
    for (int i = 0; i < 3; ++i) { // spotlights
        const double x = w * (0.25 + 0.25 * i);
        cairo_move_to(cr, x - 40, 0);
        cairo_line_to(cr, x + 40, 0);
        cairo_line_to(cr, x + 220, h * 0.8);
        cairo_line_to(cr, x - 220, h * 0.8);
        cairo_close_path(cr);
        P::set(cr, P::hex(a.light), lit ? 0.26 : 0.18);
        cairo_fill(cr);
    }
    for (int side : {0, 1}) // curtains with folds
        for (int f = 0; f < 5; ++f)
            fold(cr, P::hex(a.mid), side ? w - (f + 1) * w * 0.035 : f * w * 0.035, w * 0.04, h);
    valance(cr, a, w, h, lit, 0, 0);
}

void stage(cairo_t* cr, const Area& a, int w, int h, std::uint32_t) {
    spotlitstage(cr, a, w, h, false);
}

void litstage(cairo_t* cr, const Area& a, int w, int h, std::uint32_t) {
    spotlitstage(cr, a, w, h, true);
}

void lava(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    ridge(cr, w, h, h * 0.5, h * 0.25, 9, P::hex(a.far), s, true, P::hex(a.light));
    ridge(cr, w, h, h * 0.7, h * 0.12, 14, P::hex(a.mid), s, true, P::hex(a.light));
    for (int i = 0; i < 5; ++i) { // lava rivers
        const double x = w * P::unit(s);
        cairo_move_to(cr, x, h * 0.6);
        cairo_curve_to(cr, x + 60, h * 0.68, x - 60, h * 0.72, x + 20, h * 0.8);
        P::set(cr, P::hex(a.light));
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
}

void vortex(cairo_t* cr, const Area& a, int w, int h, std::uint32_t) {
    for (int i = 0; i < 28; ++i) {
        const double a0 = i * 0.5, r = h * 0.03 * i;
        cairo_arc(cr, w / 2.0, h * 0.4, r, a0, a0 + 2.2);
        P::set(cr, i % 2 ? P::hex(a.light) : P::hex(a.mid), 0.5);
        cairo_set_line_width(cr, 18);
        cairo_stroke(cr);
    }
}

void counter(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    shelves(cr, a, w, h, seed);
    // The shelves stand back in the shade, calm behind the keeper's words and the goods.
    P::set(cr, P::ink(), 0.5);
    cairo_paint(cr);
    // The counter runs on past the right edge: its end there stands before the keeper.
    cairo_rectangle(cr, w * 0.1, h * 0.62, w * 0.9 + 10, h * 0.2);
    P::shade(cr, P::hex(0x8A4A1C), 6);
    for (int i = 0; i < 5; ++i) { // potions on the counter
        const double x = w * (0.18 + 0.12 * i);
        cairo_arc(cr, x, h * 0.58, 30, 0, 2 * M_PI);
        static const std::uint32_t brews[] = {0xE0413B, 0x3B6FD8, 0x7BC043};
        P::shade(cr, P::hex(brews[i % 3]), 4);
        cairo_rectangle(cr, x - 8, h * 0.52 - 20, 16, 22);
        P::shade(cr, P::hex(0xC8B27A), 3);
    }
}

// The smithy: its brick wall and, right of the goods, the forge's arch with the fire inside.
void forge(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    bricks(cr, a, w, h, seed);
    const double x = w * 0.8, y = h * 0.5, r = h * 0.14;
    D::glow(cr, P::hex(a.light), x, y + r * 0.6, r * 3.2, 0.45);
    cairo_move_to(cr, x - r * 1.3, h * 0.79);
    cairo_arc(cr, x, y, r * 1.3, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + r * 1.3, h * 0.79);
    cairo_close_path(cr);
    P::shade(cr, P::hex(a.far), 6);
    cairo_move_to(cr, x - r, h * 0.79);
    cairo_arc(cr, x, y, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + r, h * 0.79);
    cairo_close_path(cr);
    cairo_pattern_t* fire = cairo_pattern_create_linear(0, y - r, 0, h * 0.79);
    cairo_pattern_add_color_stop_rgb(fire, 0, 0.16, 0.08, 0.06);
    cairo_pattern_add_color_stop_rgb(fire, 0.6, 0.95, 0.45, 0.12);
    cairo_pattern_add_color_stop_rgb(fire, 1, 1.0, 0.85, 0.45);
    cairo_set_source(cr, fire);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fire);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// The trading post's tent: striped canvas in round folds, its pole in the middle, dressed
// with its wares.
void tent(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    const int folds = 16;
    for (int i = 0; i < folds; ++i)
        fold(cr, P::hex(i % 2 ? a.mid : a.far), w * i / static_cast<double>(folds),
             w / static_cast<double>(folds), h);
    cairo_rectangle(cr, w * 0.495, 0, w * 0.01, h);
    P::shade(cr, P::hex(0x6B3E1F), 4);
    Wares::dress(cr, {P::hex(a.far), P::hex(a.mid), P::hex(a.light)}, w, h, seed);
}

// A frozen cave: icicles along the top, a glacier's sharp edge and blocks of ice before it.
void glacier(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    P::layer(cr, !a.cleartop, [&] {
        hanging(cr, w, h, {22, 28, 0.06, 0.12, P::hex(a.light), 4}, s);
    }); // icicles
    ridge(cr, w, h, h * 0.55, h * 0.14, 7, P::hex(a.far), s, true, P::hex(a.light));
    Minerals::ice(cr, mineralTones(a), w, h, s);
}

// A volcano's cone in the middle distance with its glowing crater and the smoke above it.
void volcano(cairo_t* cr, const Area& a, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    ridge(cr, w, h, h * 0.66, h * 0.08, 10, P::hex(a.far), s, true, P::hex(a.light));
    const double cx = w * 0.62, top = h * 0.22, base = h * 0.78;
    for (int i = 0; i < 3 && !a.cleartop; ++i) { // smoke
        cairo_arc(cr, cx - 60 + 80 * i, top - 70 - 50 * (i % 2), 70 + 20 * i, 0, 2 * M_PI);
        P::shade(cr, P::mix(P::hex(a.far), P::hex(0x8A8098), 0.5), 4);
    }
    cairo_move_to(cr, cx - w * 0.3, base);
    cairo_line_to(cr, cx - w * 0.05, top);
    cairo_line_to(cr, cx + w * 0.05, top);
    cairo_line_to(cr, cx + w * 0.3, base);
    cairo_close_path(cr);
    P::shade(cr, P::hex(a.mid), 6);
    cairo_move_to(cr, cx - w * 0.05, top); // the crater's lava and its run down the side
    cairo_line_to(cr, cx + w * 0.05, top);
    cairo_curve_to(cr, cx + 20, top + 140, cx + 70, top + 260, cx + 30, base);
    cairo_line_to(cr, cx - 10, base);
    cairo_curve_to(cr, cx + 20, top + 260, cx - 40, top + 140, cx - w * 0.05, top);
    cairo_close_path(cr);
    P::shade(cr, P::hex(a.light), 4);
}

// clang-format off
const Area kAreas[] = {
    {"dungeon", 0x1E2030, 0x2E3248, 0x3A3E58, 0x4A4E68, 0x3A3040, 0xF5A53A, bricks,
     {0.5, 0.36, 0.4}, false, false, false, Floor::FLAGS, Edge::NONE},
    {"castle", 0x3A3470, 0xE89870, 0x6A5A8A, 0x8A8098, 0x6A6070, 0xFFE08A, towers,
     {0.3, 0.6, 0.3}, true, false, false, Floor::FLAGS, Edge::NONE},
    {"forest", 0x0E2430, 0x1E4A4A, 0x1A3A3A, 0x245A44, 0x1E3A2A, 0xE8F0D0, trees,
     {0.975, 0.03, 0.2}, true, false, true, Floor::STROKES, Edge::FOLIAGE},
    {"grotto", 0x0A1A30, 0x1A3A58, 0x22405A, 0x2A5070, 0x1A2A40, 0x7FF3FF, crystals,
     {0.5, 0.8, 0.35}, true, true, false, Floor::STROKES, Edge::ROCKS},
    {"jungle", 0x6AC8A8, 0xD8F0A8, 0x3A8A4A, 0x2E7A3A, 0x5A4A2A, 0xFFE066, leaves,
     {0.975, 0.03, 0.22}, true, false, true, Floor::STROKES, Edge::FOLIAGE},
    {"mountain", 0x6A9AD8, 0xD8ECF8, 0x7A8AA8, 0x2E5A4A, 0xDCE8F0, 0xFFFFFF, peaks,
     {0.3, 0.06, 0.2}, true, true, true, Floor::SNOW, Edge::ROCKS},
    {"library", 0x4A2E22, 0x6A4432, 0x5A3A2A, 0x7A5030, 0x4A3224, 0xFFD080, shelves,
     {0.2, 0.12, 0.3}, false, false, true, Floor::BOARDS, Edge::NONE},
    {"lightsup", 0x2A1048, 0x6A2A8A, 0x4A2070, 0xB8323A, 0x2A1A3A, 0xFFF3B0, litstage,
     {0.5, 0.0, 0.45}, false, false, false, Floor::BOARDS, Edge::NONE},
    {"gameshow", 0x2A1048, 0x6A2A8A, 0x4A2070, 0xB8323A, 0x2A1A3A, 0xFFF3B0, stage,
     {0.5, 0.0, 0.35}, false, false, false, Floor::BOARDS, Edge::NONE},
    {"boss", 0x1A0808, 0x6A1A10, 0x3A1414, 0x2A1010, 0x201010, 0xFF7A20, lava,
     {0.5, 0.95, 0.4}, true, true, false, Floor::STROKES, Edge::ROCKS},
    {"finale", 0x1A0830, 0x4A1A6A, 0x2A1048, 0x8E4FC8, 0x2A1A3A, 0xF07AB8, vortex,
     {0.5, 0.4, 0.35}, false, false, false, Floor::BOARDS, Edge::NONE},
    {"shop", 0x3A2A22, 0x5A4032, 0x5A3A2A, 0x7A5030, 0x4A3224, 0xFFD080, counter,
     {0.5, 0.25, 0.35}, false, false, false, Floor::BOARDS, Edge::NONE},
    {"ice", 0x8AB8E8, 0xE8F4FF, 0x9AB8D8, 0x6AA8D0, 0xE0EEF8, 0xF4FBFF, glacier,
     {0.2, 0.05, 0.25}, true, true, true, Floor::SNOW, Edge::ICICLES},
    {"volcano", 0x2A0E0A, 0x7A2A14, 0x4A1E16, 0x5A2418, 0x2A1410, 0xFF9A30, volcano,
     {0.62, 0.22, 0.3}, true, true, false, Floor::STROKES, Edge::ROCKS},
    {"blacksmith", 0x1E1A1E, 0x3A2A26, 0x3A3238, 0x4A4048, 0x2A2224, 0xFF8A30, forge,
     {0.8, 0.6, 0.4}, false, false, false, Floor::FLAGS, Edge::NONE},
    {"trading", 0x3A2A1A, 0x5A4028, 0x5E4630, 0x6A5036, 0x4A3424, 0xFFE0A0, tent,
     {0.5, 0.05, 0.4}, false, false, false, Floor::BOARDS, Edge::NONE},
    {"velvet", 0x1A2A2A, 0x3A5A50, 0x2A4A44, 0x2E6A52, 0x2A2A2A, 0xFFE0A0, stage,
     {0.5, 0.0, 0.35}, false, false, false, Floor::BOARDS, Edge::NONE},
    {"rehearsal", 0x1E2838, 0x3A4A62, 0x2E3A50, 0x3E5A78, 0x262C36, 0xCFE8FF, stage,
     {0.5, 0.0, 0.35}, false, false, false, Floor::BOARDS, Edge::NONE},
    {"", 0x2A2440, 0x5A4A7A, 0x3A3458, 0x4A4468, 0x2A2838, 0xFFF3B0, stage, {0.5, 0.0, 0.35},
     false, false, false, Floor::BOARDS, Edge::NONE},
};
// clang-format on

// A room's light: a warm pool around its lamp over the walls, the ceiling falling into shade
// (but for a stage's, whose valance carries its own bulbs).
void indoorlight(cairo_t* cr, const Area& a, int w, int h) {
    D::glow(cr, P::hex(a.light), a.lamp.x * w, a.lamp.y * h, a.lamp.reach * h * 2.2, 0.2);
    if (a.motif != stage && a.motif != litstage) D::shadeTop(cr, 0.45, h * 0.4, w);
}

// One chain from the picture's top down to y: links alternately seen face on (a brass ring)
// and edge on (a bar), each outlined in ink so the chain reads over the valance's red.
void chain(cairo_t* cr, double x, double y, double line) {
    const double link = line * 2.4;
    for (int i = 0; i * link < y; ++i) {
        const double cy = i * link + link / 2;
        const double rx = i % 2 ? line * 0.5 : line * 1.1;
        P::ellipse(cr, x, cy, rx, link * 0.68);
        P::set(cr, P::ink());
        cairo_set_line_width(cr, line * 1.2);
        cairo_stroke_preserve(cr);
        P::set(cr, P::hex(i % 2 ? 0xB8862E : 0xE8C060));
        cairo_set_line_width(cr, line * 0.5);
        cairo_stroke(cr);
    }
}

// A cream board for a screen's title, hung on two long chains from the top middle down into
// the air over the doors, which stand on the boards: it fills the band above them, where it
// hung on the valance over an empty band, and ends above the tooltips over the doors (their
// tops 77 px above the doors' on a 720p screen).
void signboard(cairo_t* cr, int w, int h) {
    const double line = std::max(3.0, w * 0.004);
    const double top = h * 0.15;
    for (const double x : {0.38, 0.62}) chain(cr, w * x, top + line, line);
    P::rounded(cr, w * 0.32, top, w * 0.36, h * 0.1, h * 0.03);
    P::shade(cr, P::hex(0xFFF3D6), line * 1.5);
}

const Area& areaOf(const std::string& n) {
    for (const Area& a : kAreas)
        if (*a.word && P::has(n, a.word)) return a;
    if (P::has(n, "zizarava")) return areaOf("finale");
    return kAreas[sizeof kAreas / sizeof kAreas[0] - 1];
}

} // namespace

void Scenery::bulbrow(cairo_t* cr, const std::string& n, int w, int h, double from, double to) {
    const Area& a = areaOf(n);
    bulbs(cr, a, w, h, a.motif == litstage, from, to);
}

Scenery::MapTones Scenery::maptones(const std::string& n) {
    const Area& a = areaOf(n);
    const Rgb white = P::hex(0xFFFFFF);
    return {P::mix(P::hex(a.near), P::ink(), 0.6), P::mix(P::hex(a.light), white, 0.25)};
}

void Scenery::background(cairo_t* cr, const std::string& n, int w, int h) {
    const Area& a = areaOf(n);
    const Rgb light = P::hex(a.light), air = P::hex(a.skyLow);
    const std::uint32_t seed = P::hashOf(a.word);
    D::sky(cr, P::hex(a.skyTop), air, light, a.lamp, w, h);
    // Far things fade toward the air: a range past the motif, and haze along its foot.
    if (a.outdoors)
        D::distance(cr, P::mix(air, P::hex(a.far), 0.4), air, h * 0.5, h * 0.14, a.sharp, w, h,
                    seed + 1);
    const bool staged = a.motif == stage || a.motif == litstage;
    if (staged) Dressing::backwall(cr, n, w, h);
    Area shown = a;
    shown.cleartop = P::has(n, "combat") && a.edge != Edge::NONE;
    shown.groundtop = P::has(n, "overworld") ? D::MAPGROUNDTOP : D::GROUNDTOP;
    shown.hangreach = P::has(n, "overworld") ? MAPHANGREACH : 1.0;
    a.motif(cr, shown, w, h, seed);
    if (staged) Dressing::curtains(cr, n, w, h);
    // The fight's wall carries what the map's, under its nodes, goes without.
    if (a.motif == bricks && P::has(n, "combat")) {
        Masonry::arch(cr, wallTones(a), w, h, seed + 4);
        Masonry::banners(cr, wallTones(a), w, h);
    }
    if (!a.outdoors) indoorlight(cr, a, w, h);
    if (a.motif == bricks && P::has(n, "combat")) torches(cr, a, w, h);
    if (a.outdoors) D::haze(cr, air, h * 0.74, h * 0.07, 0.4, w);
    D::ground(cr, P::hex(a.near), light, a.lamp, a.floor, w, h, shown.groundtop);
    if (a.motif == stage || a.motif == litstage) pools(cr, a, w, h, a.motif == litstage);
    D::edges(cr, a.edge, P::hex(a.edge == Edge::ROCKS ? a.far : a.mid), light, w, h, seed + 2,
             shown.cleartop ? 0.4 : 1);
    if (a.rays) D::rays(cr, light, a.lamp, 0.16, w, h);
    // An open sky darkens toward its top, where the screens write the fight's and the map's
    // lines in white.
    if (a.outdoors) D::shadeTop(cr, 0.45, h * 0.2, w);
    if (P::has(n, "signboard")) signboard(cr, w, h);
    // A heading on the valance's middle, or a fight's enemy name, dice and next move along its
    // right half, stand on it clear of bulbs.
    if (staged && P::has(n, "clearbanner")) valance(cr, a, w, h, a.motif == litstage, 0.32, 0.68);
    if (staged && P::has(n, "combat")) valance(cr, a, w, h, a.motif == litstage, 0.4, 0.82);
    D::grain(cr, w, h, seed + 3);
    // The equipment screen dims its area; the map lays a deeper vignette than the rest.
    if (P::has(n, "equipment")) {
        P::set(cr, P::ink(), 0.45);
        cairo_paint(cr);
    } else {
        D::vignette(cr, P::has(n, "overworld") ? 0.5 : 0.35, w, h);
    }
}

namespace {

// Whether a band keeps clear at x: behind the enemy's name and health ("clearhud"), a gap
// about the plate's middle, or in a fight's top band under the see-through banner of the
// enemy's innate rule and beside it the enemy's health plate ("clearbanner").
bool keptclear(const std::string& n, double x, int w) {
    if (P::has(n, "clearhud") && x > w * 0.58 && x < w * 0.76) return true;
    return P::has(n, "clearbanner") && x > w * 0.2 && x < w * 0.8;
}

// One swag of a top band's bunting from x0 over count pennants a pitch apart: a cord tied
// to the beam by a nail at each end, sagging, the pennants hanging from it in the area's
// light and middle tones, each whole under the picture's top edge as the band bobs up.
void swag(cairo_t* cr, const Area& a, double x0, int first, int count, double pitch, double beam,
          double line) {
    const double x1 = x0 + count * pitch, tie = beam * 0.85, sag = beam;
    const double half = pitch * 0.3, drop = beam * 1.4;
    const auto cordy = [&](double x) {
        const double t = (x - x0) / (x1 - x0);
        return tie + sag * 4 * t * (1 - t);
    };
    for (int k = 0; k < count; ++k) {
        const double x = x0 + (k + 0.5) * pitch, ya = cordy(x - half), yb = cordy(x + half);
        cairo_move_to(cr, x - half, ya);
        cairo_line_to(cr, x + half, yb);
        cairo_line_to(cr, x, (ya + yb) / 2 + drop);
        cairo_close_path(cr);
        P::shade(cr, P::hex((first + k) % 2 ? a.mid : a.light), line);
    }
    cairo_move_to(cr, x0, tie);
    for (double x = x0; x < x1; x += pitch / 8) cairo_line_to(cr, x, cordy(x));
    cairo_line_to(cr, x1, tie);
    // A pale cord over an ink one, so that it reads on a dark wall.
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line * 2.2);
    cairo_stroke_preserve(cr);
    P::set(cr, P::mix(P::hex(a.light), P::hex(a.near), 0.35));
    cairo_set_line_width(cr, line * 1.2);
    cairo_stroke(cr);
    for (const double x : {x0, x1}) {
        cairo_arc(cr, x, tie, line * 1.4, 0, 2 * M_PI);
        P::shade(cr, P::hex(a.light), line * 0.6);
    }
}

// A top band's bunting: even swags of up to six pennants along the beam, none where it keeps
// clear; pennants cut by the top edge with no cord between them read as a broken picture.
void bunting(cairo_t* cr, const Area& a, const std::string& n, double beam, double line, int w) {
    constexpr int SWAG = 6;
    const int count = std::max(2, w / 96);
    const double pitch = static_cast<double>(w) / count;
    const auto clear = [&](int i) { return keptclear(n, (i + 0.5) * pitch, w); };
    for (int i = 0; i < count;) {
        if (clear(i)) {
            ++i;
            continue;
        }
        int end = i;
        while (end < count && !clear(end)) ++end;
        // The run split into even swags: a short one left at its end read as a remnant.
        const int swags = (end - i + SWAG - 1) / SWAG;
        for (int k = 0; k < swags; ++k) {
            const int from = i + (end - i) * k / swags, to = i + (end - i) * (k + 1) / swags;
            swag(cr, a, from * pitch, from, to - from, pitch, beam, line);
        }
        i = end;
    }
}

// The taller set pieces' pennants hang from the beam's edge, which covers their tops.
void pennants(cairo_t* cr, const Area& a, const std::string& n, double beam, double line, int w,
              int h) {
    const int count = std::max(2, w / 160);
    for (int i = 0; i < count; ++i) {
        const double x = (i + 0.5) * w / count, half = std::min(40.0, w / count * 0.3);
        if (keptclear(n, x, w)) continue;
        cairo_move_to(cr, x - half, beam * 0.8);
        cairo_line_to(cr, x + half, beam * 0.8);
        cairo_line_to(cr, x, std::min(h - line, beam + h * 0.45));
        cairo_close_path(cr);
        P::shade(cr, P::hex(i % 2 ? a.mid : a.light), line);
    }
}

} // namespace

void Scenery::band(cairo_t* cr, const std::string& n, int w, int h) {
    const Area& a = areaOf(n);
    cairo_pattern_t* shadow = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
    cairo_set_source(cr, shadow);
    cairo_paint(cr);
    cairo_pattern_destroy(shadow);
    // An area's top band (120 high) has a thin beam and short bunting, keeping to the top
    // half of its height, above the texts the screens set under it (the enemy's name, a
    // find's header); the finale's taller set pieces stand mid-screen, clear of texts.
    const bool top = h <= 120;
    const double beam = std::max(12.0, h * (top ? 0.16 : 0.28)), line = std::max(3.0, beam * 0.12);
    if (!top) pennants(cr, a, n, beam, line, w, h);
    cairo_rectangle(cr, -line, line / 2, w + 2 * line, beam);
    P::shade(cr, P::hex(a.near), line);
    if (top) bunting(cr, a, n, beam, line, w);
}

} // namespace art
