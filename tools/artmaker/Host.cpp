#include "Host.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "Figures.h"
#include "Paint.h"

namespace art {

namespace {

using P = Paint;

constexpr std::uint32_t GLOVE = 0xF4F1EA, CUFF = 0x8E4FC8, GOLD = 0xF2C230, SEQUIN = 0xF07AB8;
// The truss's lower chord, as a share of the gloves' picture's height, which her gloves grip
// from above; a glove's size as a share of that height, and its middle's distance from the
// side its arm reaches in from, as a share of its size: whole inside the view, clear of the
// board's side columns and of her words' box.
constexpr double RAILY = 0.75, GLOVESIZE = 0.44, GLOVEIN = 0.92;
// The curtain leg's inner edge, as a share of its picture's width, where it sways least and
// most: the gloves keep clear inside it.
constexpr double DRAPENEAR = 0.62, DRAPEFAR = 0.82;
constexpr std::uint32_t VELVET = 0xA3265A;
// The truss's lower chord, as a share of its picture's height, which the lamps hang from.
constexpr double RIGLOW = 0.36;
// The figure she shows on her stage, drawn again where she leans into the hero's view.
constexpr const char* FIGURE = "purple_aloft/zizarava";
// How far (radians) she tips toward the stage as she leans in from the top right corner.
constexpr double LEANTILT = -0.18;
// Her leaning gown's hem, as a share of its picture's height: above the party's count plate.
constexpr double HEMY = 0.85;
// Her leaning figure's middle across its picture and its size, as shares of the picture's
// width and height: her spikes end a gap left of the curtain leg, which covers her cape alone.
constexpr double LEANX = 0.6, LEANBOX = 0.76;

struct Point {
    double x, y;
};

// Her sleeve from the picture's left side down to the wrist over the rail at y: an arm
// reaching out from behind the curtain leg at about the rail's height, so that the leg covers
// her sleeve's end and the view's edge cuts nothing of her.
void sleeve(cairo_t* cr, double cx, double y, double size, double line) {
    cairo_move_to(cr, -line, y - size * 1.12);
    cairo_line_to(cr, cx + size * 0.36, y - size * 0.44);
    cairo_line_to(cr, cx - size * 0.36, y - size * 0.4);
    cairo_line_to(cr, -line, y - size * 0.6);
    cairo_close_path(cr);
    P::shade(cr, P::hex(CUFF), line);
    // The sleeve's sheen along its upper side, as her gown's cloth has.
    cairo_move_to(cr, 0, y - size * 0.98);
    cairo_line_to(cr, cx, y - size * 0.52);
    cairo_set_line_width(cr, line * 1.4);
    P::set(cr, P::hex(0xFFFFFF), 0.18);
    cairo_stroke(cr);
}

// One glove over the rail at y from above: its gold cuff, the back of the hand, four fingers
// curled over the rail's front and the thumb along its side.
void glove(cairo_t* cr, double cx, double y, double size) {
    const double line = std::max(3.0, size * 0.026);
    sleeve(cr, cx, y, size, line);
    P::rounded(cr, cx - size * 0.4, y - size * 0.5, size * 0.8, size * 0.22, size * 0.08);
    P::shade(cr, P::hex(GOLD), line);
    P::ellipse(cr, cx, y - size * 0.1, size * 0.44, size * 0.24);
    P::shade(cr, P::hex(GLOVE), line);
    for (int f = 0; f < 4; ++f) {
        const double fx = cx + (f - 1.5) * size * 0.21;
        P::rounded(cr, fx - size * 0.09, y - size * 0.04, size * 0.18, size * 0.3, size * 0.09);
        P::shade(cr, P::hex(GLOVE), line);
    }
    P::ellipse(cr, cx + size * 0.5, y + size * 0.02, size * 0.1, size * 0.16);
    P::shade(cr, P::hex(GLOVE), line);
    // Three stitched lines on the back, as stage gloves have.
    cairo_set_line_width(cr, line * 0.6);
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, cx + k * size * 0.12, y - size * 0.24);
        cairo_line_to(cr, cx + k * size * 0.1, y - size * 0.08);
    }
    P::set(cr, P::mix(P::hex(GLOVE), P::ink(), 0.35));
    cairo_stroke(cr);
}

constexpr double HEM = 0.64; // the hem's height, as a share of the picture's

// The gown's half width at a height t (a share of the picture's), as a share of the
// picture's width: a skirt flaring from her waist, as wide there as her figure above it.
double flare(double t) { return 0.1 + 0.36 * std::pow(std::min(t, HEM) / HEM, 0.55); }

// The skirt's outline: down its left side, along a scalloped hem and up its right side.
void skirt(cairo_t* cr, int w, int h, double line) {
    const double left = w * (0.5 - flare(HEM)), right = w * (0.5 + flare(HEM));
    cairo_move_to(cr, w * (0.5 + flare(0)), -line);
    cairo_line_to(cr, w * (0.5 - flare(0)), -line);
    cairo_curve_to(cr, w * (0.5 - flare(0.3)), h * 0.3, w * (0.5 - flare(0.6)), h * 0.6, left,
                   h * HEM);
    const int scallops = 14;
    const double step = (right - left) / scallops;
    for (int i = 0; i < scallops; ++i) {
        const double x = left + i * step;
        cairo_curve_to(cr, x + step * 0.2, h * (HEM + 0.14), x + step * 0.8, h * (HEM + 0.14),
                       x + step, h * HEM);
    }
    cairo_curve_to(cr, w * (0.5 + flare(0.6)), h * 0.6, w * (0.5 + flare(0.3)), h * 0.3,
                   w * (0.5 + flare(0)), -line);
    cairo_close_path(cr);
}

// Her sleeve from the shoulder to the wrist and an open glove at its end, fingers spread up
// toward the stage, its gold cuff at the wrist.
void presentingarm(cairo_t* cr, Point shoulder, Point hand, double size, double line) {
    cairo_move_to(cr, shoulder.x, shoulder.y - size * 0.4);
    cairo_curve_to(cr, shoulder.x - size * 0.9, shoulder.y - size * 0.3, hand.x + size * 0.9,
                   hand.y + size * 0.6, hand.x - size * 0.02, hand.y + size * 0.2);
    cairo_line_to(cr, hand.x + size * 0.2, hand.y + size * 0.5);
    cairo_curve_to(cr, hand.x + size * 1.0, hand.y + size * 1.0, shoulder.x - size * 0.6,
                   shoulder.y + size * 0.4, shoulder.x, shoulder.y + size * 0.36);
    cairo_close_path(cr);
    P::shade(cr, P::hex(CUFF), line);
    cairo_save(cr);
    cairo_translate(cr, hand.x, hand.y);
    cairo_rotate(cr, -0.5);
    for (int f = 0; f < 4; ++f) {
        cairo_save(cr);
        cairo_rotate(cr, (f - 1.5) * 0.3);
        P::rounded(cr, -size * 0.075, -size * 0.62, size * 0.15, size * 0.56, size * 0.075);
        P::shade(cr, P::hex(GLOVE), line);
        cairo_restore(cr);
    }
    cairo_save(cr);
    cairo_rotate(cr, -0.9);
    P::rounded(cr, -size * 0.075, -size * 0.46, size * 0.15, size * 0.4, size * 0.075);
    P::shade(cr, P::hex(GLOVE), line);
    cairo_restore(cr);
    P::ellipse(cr, 0, 0, size * 0.22, size * 0.2);
    P::shade(cr, P::hex(GLOVE), line);
    P::rounded(cr, -size * 0.22, size * 0.14, size * 0.44, size * 0.15, size * 0.06);
    P::shade(cr, P::hex(GOLD), line);
    cairo_restore(cr);
}

} // namespace

// Both her gloves grip the truss's lower chord near the view's sides, mirrored: her arms reach
// in from above beside the view, at her stage and at the hero's turn alike.
void Host::hands(cairo_t* cr, const std::string&, int w, int h) {
    const double size = h * GLOVESIZE, y = h * RAILY, cx = size * GLOVEIN;
    glove(cr, cx, y, size);
    cairo_save(cr);
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
    glove(cr, cx, y, size);
    cairo_restore(cr);
}

// The contestants she speaks to, lined up behind the truss on the stage's right, in the
// stage's shadow as the title's line-up shows them unmet, a rim of each one's own colour on
// its shoulders: the party on her stage, not an empty half beside her words.
void Host::contestants(cairo_t* cr, const std::string&, int w, int h) {
    static const struct {
        const char* name;
        std::uint32_t rim;
    } heroes[] = {{"warrior", 0xE0605A},  {"thief", 0x5CC07A}, {"robot", 0x6FD2EA},
                  {"inventor", 0xF29A48}, {"witch", 0xB98AF0}, {"jester", 0xF2C230}};
    const double each = w / 6.0, d = h * 0.014;
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_translate(cr, i * each, 0);
        cairo_push_group(cr);
        Figures::character(cr, heroes[i].name, static_cast<int>(each), h);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        // Each rimmed in its own colour on both shoulders, so that the six tell apart unmet.
        for (const auto& [dx, dy, colour, alpha] :
             {std::tuple{-d, -d, heroes[i].rim, 0.9}, std::tuple{d, -d, heroes[i].rim, 0.9},
              std::tuple{0.0, 0.0, 0x1E1630u, 0.95}}) {
            cairo_save(cr);
            cairo_translate(cr, dx, dy);
            P::set(cr, P::hex(colour), alpha);
            cairo_mask(cr, shape);
            cairo_restore(cr);
        }
        cairo_pattern_destroy(shape);
        cairo_restore(cr);
    }
}

void Host::gown(cairo_t* cr, const std::string&, int w, int h) {
    const double line = std::max(4.0, w * 0.003);
    // The skirt itself, lit in its middle and shadowed toward its sides, so that it reads as
    // cloth hanging round her and not as a flat band.
    skirt(cr, w, h, line);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(0, 0, w, 0);
    const Rgb dark = P::mix(P::hex(CUFF), P::ink(), 0.45), lit = P::hex(CUFF);
    for (const auto& [at, c] : {std::pair{0.0, dark}, std::pair{0.5, lit}, std::pair{1.0, dark}})
        cairo_pattern_add_color_stop_rgb(cloth, at, c.r, c.g, c.b);
    cairo_set_source(cr, cloth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cloth);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line * 2);
    cairo_stroke(cr);
    // Folds: long soft strokes fanning out with the skirt, shadow beside light, inside its
    // outline: the outer ones start wider than her waist and showed as ghost stripes there.
    cairo_save(cr);
    skirt(cr, w, h, line);
    cairo_clip(cr);
    for (int i = -5; i <= 5; ++i) {
        const double top = w * (0.5 + i * flare(0.05) / 5.5),
                     foot = w * (0.5 + i * flare(HEM) / 5.5);
        for (const auto& [dx, c, a] :
             {std::tuple{0.0, P::ink(), 0.3}, std::tuple{w * 0.008, P::hex(0xFFFFFF), 0.12}}) {
            cairo_move_to(cr, top + dx, 0);
            cairo_curve_to(cr, top + dx, h * 0.35, foot + dx, h * 0.5, foot + dx, h * HEM);
            cairo_set_line_width(cr, w * 0.006);
            P::set(cr, c, a);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // The gold trim along the hem, a row of beads over it.
    const double left = w * (0.5 - flare(HEM)), right = w * (0.5 + flare(HEM));
    cairo_move_to(cr, left + line, h * (HEM - 0.02));
    cairo_line_to(cr, right - line, h * (HEM - 0.02));
    cairo_set_line_width(cr, h * 0.05);
    P::set(cr, P::hex(GOLD));
    cairo_stroke(cr);
    for (double x = left + w * 0.02; x < right - w * 0.01; x += w * 0.025) {
        P::ellipse(cr, x, h * (HEM + 0.04), w * 0.006, w * 0.006);
        P::shade(cr, P::hex(GOLD), line * 0.6);
    }
    std::uint32_t seed = P::hashOf("gown");
    const auto unit = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    // Sequins: small stars scattered inside the silhouette, brighter toward its middle.
    for (int i = 0; i < 140; ++i) {
        const double t = 0.06 + 0.66 * unit(), half = flare(t) * 0.9;
        const double u = unit() * 2 - 1, x = w * (0.5 + u * half), y = h * t;
        const double r = w * (0.004 + 0.004 * unit());
        // None on the upper left and the upper middle right, so that her face and the
        // sparkle of her lights stand on plain cloth.
        if (t < 0.5 && (x < w * 0.54 || (x > w * 0.6 && x < w * 0.8))) continue;
        P::star(cr, x, y, r, 4, 0.35);
        P::set(cr, P::hex(i % 3 ? SEQUIN : GOLD), 0.85 - 0.5 * std::abs(u));
        cairo_fill(cr);
    }
}

void Host::face(cairo_t* cr, const std::string&, int w, int h) {
    const double line = std::max(4.0, h * 0.014);
    // Her shoulder and gown come in from the view's right side under her chin, ending in her
    // hem's gold scallops: she leans in from beside the view, her head whole in the picture.
    cairo_move_to(cr, w * 0.5, HEMY * h);
    cairo_curve_to(cr, w * 0.52, h * 0.7, w * 0.6, h * 0.6, w * 0.72, h * 0.54);
    cairo_curve_to(cr, w * 0.84, h * 0.3, w * 0.94, h * 0.24, w + line, h * 0.24);
    cairo_line_to(cr, w + line, HEMY * h);
    cairo_close_path(cr);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(w * 0.5, 0, w, 0);
    const Rgb dark = P::mix(P::hex(CUFF), P::ink(), 0.45), lit = P::hex(CUFF);
    cairo_pattern_add_color_stop_rgb(cloth, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(cloth, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, cloth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cloth);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line * 2);
    cairo_stroke(cr);
    const double r = h * 0.03;
    for (double x = w * 0.5 + r; x < w + r; x += r * 2) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, HEMY * h, r, 0, M_PI);
    }
    P::shade(cr, P::hex(GOLD), line * 0.8);
    // Her arm from that shoulder across under her chin to a glove raised toward the stage,
    // the host's greeting: the hand whole, a clear gap right of the health plate on its left.
    presentingarm(cr, {w * 0.66, h * 0.68}, {w * 0.22, h * 0.5}, h * 0.34, line);
    // Her figure as her stage shows it, its spikes and crown's star whole inside the view a
    // gap under its top edge and clear of its right side, tipped toward the stage.
    const double box = h * LEANBOX;
    // A frilled collar between her figure and her gown, so that the two read as one body.
    for (int k = 0; k < 7; ++k) {
        const double t = (k - 3) / 3.0;
        P::ellipse(cr, w * LEANX + t * box * 0.34, h * 0.45 + box * (0.4 - 0.05 * t * t), box * 0.09,
                   box * 0.07);
        P::shade(cr, P::hex(k % 2 ? GOLD : SEQUIN), line);
    }
    cairo_save(cr);
    cairo_translate(cr, w * LEANX, h * 0.45);
    cairo_rotate(cr, LEANTILT);
    cairo_translate(cr, -box / 2, -box / 2);
    Figures::monster(cr, FIGURE, static_cast<int>(box), static_cast<int>(box));
    cairo_restore(cr);
}

// The leg drawn as the left one: deep velvet down the whole view, its folds lit and shadowed
// in turn, its inner edge swaying gently and trimmed with a gold braid.
void Host::drape(cairo_t* cr, const std::string& n, int w, int h) {
    if (P::has(n, "right")) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    const double line = std::max(3.0, w * 0.06);
    const auto edge = [&](double y) {
        const double t = 0.5 + 0.5 * std::sin(y / h * M_PI * 5);
        return w * (DRAPENEAR + (DRAPEFAR - DRAPENEAR) * t);
    };
    const auto outline = [&] {
        cairo_move_to(cr, -line, -line);
        for (double y = -line; y <= h + line; y += h / 120.0) cairo_line_to(cr, edge(y), y);
        cairo_line_to(cr, -line, h + line);
        cairo_close_path(cr);
    };
    const auto inneredge = [&] {
        cairo_move_to(cr, edge(0), 0);
        for (double y = 0; y <= h; y += h / 120.0) cairo_line_to(cr, edge(y), y);
    };
    // The shadow the leg casts on what goes behind it, her sleeves' ends and the truss's.
    inneredge();
    P::set(cr, P::ink(), 0.35);
    cairo_set_line_width(cr, w * (1 - DRAPEFAR) * 2);
    cairo_stroke(cr);
    outline();
    cairo_pattern_t* folds = cairo_pattern_create_linear(0, 0, w * DRAPEFAR, 0);
    const Rgb deep = P::mix(P::hex(VELVET), P::ink(), 0.55), lit = P::hex(VELVET);
    for (int k = 0; k <= 6; ++k) {
        const Rgb& c = k % 2 ? lit : deep;
        cairo_pattern_add_color_stop_rgb(folds, k / 6.0, c.r, c.g, c.b);
    }
    cairo_set_source(cr, folds);
    cairo_fill(cr);
    cairo_pattern_destroy(folds);
    // Its folds' creases, each with the sheen of the velvet beside it.
    for (const double at : {0.22, 0.46}) {
        for (const auto& [dx, c, a] : {std::tuple{0.0, P::ink(), 0.55},
                                       std::tuple{line * 1.2, P::hex(0xFFFFFF), 0.22}}) {
            cairo_move_to(cr, w * at + dx, 0);
            cairo_line_to(cr, w * at + dx, h);
            cairo_set_line_width(cr, line * 0.8);
            P::set(cr, c, a);
            cairo_stroke(cr);
        }
    }
    // The braid along the inner edge, inked as the set's other pieces are.
    inneredge();
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line * 2.4);
    cairo_stroke_preserve(cr);
    P::set(cr, P::hex(GOLD));
    cairo_set_line_width(cr, line * 1.2);
    cairo_stroke(cr);
}

void Host::lamps(cairo_t* cr, const std::string&, int w, int h) {
    const double line = std::max(3.0, h * 0.025), low = h * RIGLOW;
    // Hung under the truss; their beams fall soft toward the stage.
    const int lamps = 9;
    for (int i = 0; i < lamps; ++i) {
        // Spread short of the truss's ends, where her gloves grip it.
        const double x = w * (i + 1.0) / (lamps + 1), tilt = (i - (lamps - 1) / 2.0) * -0.06;
        cairo_move_to(cr, x - h * 0.065, low + h * 0.2);
        cairo_line_to(cr, x + h * 0.065, low + h * 0.2);
        cairo_line_to(cr, x + h * 0.4 + tilt * h * 3, h);
        cairo_line_to(cr, x - h * 0.4 + tilt * h * 3, h);
        cairo_close_path(cr);
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, low, 0, h);
        cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.95, 0.69, 0.2);
        cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.95, 0.69, 0);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
        cairo_save(cr);
        cairo_translate(cr, x, low);
        cairo_rotate(cr, tilt);
        // Short enough to hang whole over the view's foot at her stage, where they were cut.
        P::rounded(cr, -h * 0.03, 0, h * 0.06, h * 0.07, h * 0.02); // the clamp
        P::shade(cr, P::hex(0x44505E), line);
        P::rounded(cr, -h * 0.08, h * 0.04, h * 0.16, h * 0.14, h * 0.04); // the can
        P::shade(cr, P::hex(0x2A2838), line);
        P::ellipse(cr, 0, h * 0.18, h * 0.065, h * 0.025); // its lit lens
        P::shadeflat(cr, P::hex(i % 2 ? 0xF07AB8 : 0xFFF3B0));
        cairo_new_path(cr);
        cairo_restore(cr);
    }
}

void Host::rig(cairo_t* cr, const std::string&, int w, int h) {
    const double line = std::max(3.0, h * 0.025), top = h * 0.08, low = h * RIGLOW;
    // The truss: two chords and the zigzag between them, in the rig's grey.
    const Rgb steel = P::hex(0x5A5E78);
    for (const double y : {top, low - h * 0.04}) {
        cairo_rectangle(cr, -line, y, w + 2 * line, h * 0.04);
        P::shade(cr, steel, line);
    }
    cairo_set_line_width(cr, line * 1.6);
    const double bay = (low - top) * 1.1;
    for (double x = 0; x < w + bay; x += bay) {
        cairo_move_to(cr, x, top + h * 0.04);
        cairo_line_to(cr, x + bay / 2, low - h * 0.04);
        cairo_line_to(cr, x + bay, top + h * 0.04);
    }
    P::set(cr, P::mix(steel, P::ink(), 0.3));
    cairo_stroke(cr);
}

} // namespace art
