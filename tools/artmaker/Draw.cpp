#include "Draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

#include "Banner.h"
#include "Crest.h"
#include "Depth.h"
#include "Emblems.h"
#include "Figures.h"
#include "Host.h"
#include "MapNode.h"
#include "Marks.h"
#include "Paint.h"
#include "Scenery.h"
#include "Things.h"
#include "Ui.h"
#include "Words.h"

namespace art {

namespace {

using P = Paint;

int gResolution = 1;

// A w x h unit picture's surface and a context drawing in units on it.
cairo_surface_t* surfaceOf(int w, int h, cairo_t*& cr) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * gResolution, h * gResolution);
    cr = cairo_create(s);
    cairo_scale(cr, gResolution, gResolution);
    return s;
}

// Fills the current path with a colour and strokes it with the ink outline.
void fillInk(cairo_t* cr, Rgb c, double line) {
    P::set(cr, c);
    cairo_fill_preserve(cr);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void connector(cairo_t* cr, const std::string& n, int w, int h) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (n.find("vertical") != std::string::npos) {
        cairo_move_to(cr, w / 2.0, 8);
        cairo_line_to(cr, w / 2.0, h - 8);
    } else if (n.find("lineright") != std::string::npos) {
        cairo_move_to(cr, 8, 8);
        cairo_line_to(cr, w - 8, h - 8);
    } else {
        cairo_move_to(cr, 8, h - 8);
        cairo_line_to(cr, w - 8, 8);
    }
    P::set(cr, P::ink());
    cairo_set_line_width(cr, 18);
    cairo_stroke_preserve(cr);
    P::set(cr, P::colourOf(n + "yellow"));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

void tile(cairo_t* cr, const std::string& n, int w, int h) {
    cairo_move_to(cr, w / 2.0, 4);
    cairo_line_to(cr, w - 4, h / 2.0);
    cairo_line_to(cr, w / 2.0, h - 4);
    cairo_line_to(cr, 4, h / 2.0);
    cairo_close_path(cr);
    fillInk(cr, P::colourOf(n), 6);
}

// A soft halo: rounded rings fading outward, clear in the middle where its bar lies.
void glow(cairo_t* cr, const std::string& n, int w, int h) {
    const Rgb c = P::colourOf(n);
    const double reach = std::min(w, h) * 0.3;
    for (int i = 0; i < 12; ++i) {
        const double inset = reach * i / 12.0;
        P::rounded(cr, inset, inset, w - 2 * inset, h - 2 * inset,
                   std::min(w, h) * 0.4 - inset * 0.5);
        P::set(cr, c, 0.06 + 0.05 * i);
        cairo_set_line_width(cr, reach / 12.0 + 1);
        cairo_stroke(cr);
    }
}

// A soft shadow on the floor under a standing figure: an oval darkest in its middle.
void floorshadow(cairo_t* cr, const std::string& n, int w, int h) {
    const Rgb c = P::colourOf(n);
    for (int i = 0; i < 10; ++i) {
        const double k = 1 - i / 11.0;
        P::ellipse(cr, w / 2.0, h / 2.0, w / 2.0 * k, h / 2.0 * k);
        P::set(cr, c, 0.07);
        cairo_fill(cr);
    }
}

void flat(cairo_t* cr, const std::string& n, int, int) {
    P::set(cr, P::colourOf(n));
    cairo_paint(cr);
}

// The game's logo: the name in fat bouncing letters, outlined in ink over a red ribbon with
// folded ends; in Latin letters its "O" is a die. Each language writes the name its own way.
void word(cairo_t* cr, const std::string& n, int w, int h) {
    const double line = std::max(3.0, h * 0.035);
    // The ribbon behind the letters, its ends folded back.
    for (int side : {-1, 1}) {
        const double x = side < 0 ? w * 0.02 : w * 0.98, in = side < 0 ? w * 0.12 : w * 0.88;
        cairo_move_to(cr, x, h * 0.38);
        cairo_line_to(cr, in, h * 0.38);
        cairo_line_to(cr, in, h * 0.82);
        cairo_line_to(cr, x, h * 0.82);
        cairo_line_to(cr, x + side * -w * 0.035, h * 0.6);
        cairo_close_path(cr);
        fillInk(cr, P::hex(0x8E1E2C), line);
    }
    P::rounded(cr, w * 0.08, h * 0.3, w * 0.84, h * 0.44, h * 0.06);
    fillInk(cr, P::hex(0xD8453B), line);
    const Words::Written name = Words::logo(Words::languageOf(n));
    const std::vector<std::string> letters = Words::characters(name.text);
    const int count = static_cast<int>(letters.size());
    const int die = letters.size() > 1 && letters[1] == "O" ? 1 : -1;
    cairo_select_font_face(cr, name.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    // As tall as the picture allows, as narrow as its width needs; ideographs, kana and
    // syllables fill their whole em where capitals fill three quarters of it.
    const bool latin = name.family == Words::familyOf("en");
    double size = h * (latin ? 0.62 : 0.5), total = 0;
    std::vector<double> widths(letters.size());
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_font_size(cr, size);
        total = 0;
        for (int i = 0; i < count; ++i) {
            cairo_text_extents_t e;
            cairo_text_extents(cr, letters[i].c_str(), &e);
            widths[i] = i == die ? size * 0.78 : e.x_advance * 1.04;
            total += widths[i];
        }
        if (pass == 0) size *= std::min(1.0, w * 0.82 / total);
    }
    double x = (w - total) / 2;
    for (int i = 0; i < count; ++i) {
        const double bob = (i % 2 ? -1 : 1) * h * 0.035, turn = (i % 2 ? 1 : -1) * 0.06;
        cairo_save(cr);
        cairo_translate(cr, x + widths[i] / 2, h * 0.56 + bob);
        cairo_rotate(cr, turn);
        if (i == die) {
            const double d = size * 0.66;
            P::rounded(cr, -d / 2, -d * 0.62, d, d, d * 0.2);
            fillInk(cr, P::hex(0xFFFFFF), line);
            for (const auto& [px, py] : {std::pair{-0.22, -0.34}, {0.0, -0.12}, {0.22, 0.1}}) {
                cairo_arc(cr, px * d, py * d, d * 0.09, 0, 2 * M_PI);
                P::set(cr, P::ink());
                cairo_fill(cr);
            }
        } else {
            cairo_text_extents_t e;
            cairo_text_extents(cr, letters[i].c_str(), &e);
            cairo_move_to(cr, -e.x_advance / 2, size * 0.32);
            cairo_text_path(cr, letters[i].c_str());
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            P::set(cr, P::ink());
            cairo_set_line_width(cr, line * 2.4);
            cairo_stroke_preserve(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, -size * 0.4, 0, size * 0.32);
            cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.93, 0.45);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.62, 0.12);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        cairo_restore(cr);
        x += widths[i];
    }
}

// The figure's shape in one colour, moved by dx, dy.
void maskshape(cairo_t* cr, cairo_pattern_t* shape, Rgb c, double dx, double dy) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    P::set(cr, c);
    cairo_mask(cr, shape);
    cairo_restore(cr);
}

// A contestant not met yet: a figure's shape in shadow with a gold question mark on it. Ink
// round it as round every figure, the stage's lilac light catching its upper left rim and its
// violet lighter toward the head: a flat black shape read as a hole beside the drawn figures.
void silhouette(cairo_t* cr, const std::string& n, int w, int h) {
    cairo_push_group(cr);
    Figures::character(cr, n, w, h);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    const double o = std::max(1.5, h * 0.018);
    for (const double dx : {-o, 0.0, o})
        for (const double dy : {-o, 0.0, o}) maskshape(cr, shape, P::ink(), dx, dy);
    maskshape(cr, shape, P::hex(0xB7A2E6), -o * 0.8, -o * 0.8);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(body, 0, 0x4A / 255.0, 0x3A / 255.0, 0x78 / 255.0);
    cairo_pattern_add_color_stop_rgb(body, 1, 0x22 / 255.0, 0x1A / 255.0, 0x38 / 255.0);
    cairo_save(cr);
    cairo_translate(cr, o * 0.3, o * 0.3);
    cairo_set_source(cr, body);
    cairo_mask(cr, shape);
    cairo_restore(cr);
    cairo_pattern_destroy(body);
    cairo_pattern_destroy(shape);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h * 0.42);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "?", &e);
    cairo_move_to(cr, (w - e.x_advance) / 2, h * 0.56);
    cairo_text_path(cr, "?");
    fillInk(cr, P::hex(0xF2C230), std::max(2.0, h * 0.03));
}

// A figure's place on the stage: a pool of warm light round its feet, brightest under the
// one in the spotlight, and the figure's own dark contact shadow in it. The pool is fw wide
// (the figure's width) a quarter more, or 2 * spread of it, and fh * 0.12 high.
void stagespot(cairo_t* cr, double cx, double cy, double fw, double fh, bool lit,
               double spread = 0.62) {
    P::ellipse(cr, cx, cy, fw * spread, fh * 0.06);
    P::set(cr, P::hex(0xFFF2B0), lit ? 0.45 : 0.22);
    cairo_fill(cr);
    P::ellipse(cr, cx, cy + fh * 0.01, fw * 0.36, fh * 0.03);
    P::set(cr, P::ink(), 0.45);
    cairo_fill(cr);
}

// The pool and shadow alone, for a figure a screen stands on the boards itself.
void stagespotimage(cairo_t* cr, const std::string&, int w, int h) {
    const double fw = w / 1.24;
    stagespot(cr, w / 2.0, h / 2.0, fw, std::min(fw / 0.62, (h - 2) / 0.12), true);
}

// A spotlight's cone from the rig down to a figure's pool: faint, brighter on the lit one.
// Fills the current path with the spotlights' warm light, its strength (offset, alpha) down
// from top to foot.
void fillwarmlight(cairo_t* cr, double top, double foot,
                   std::initializer_list<std::pair<double, double>> stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, foot);
    for (const auto& [at, alpha] : stops)
        cairo_pattern_add_color_stop_rgba(g, at, 1.0, 0.95, 0.69, alpha);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void spotcone(cairo_t* cr, double cx, double top, double feet, double fw, bool lit,
              double spread = 0.62) {
    P::trapezoid(cr, cx, top, fw * 0.18, feet, fw * spread);
    fillwarmlight(cr, top, feet, {{0, lit ? 0.30 : 0.10}, {1, lit ? 0.16 : 0.05}});
}

// A riser on a board where a chosen fighter will stand, under a spotlight's cone: its lit top
// an ellipse with a warm pool in it, its front a violet band with a gold rim. The cone runs
// from the picture's top to the riser's top, as wide as it there; the riser fills the
// picture's lower fifth.
void plinth(cairo_t* cr, const std::string&, int w, int h) {
    const double cx = w / 2.0, rx = w * 0.46, ry = h * 0.065, side = h * 0.07;
    const double top = h - ry - side - 4, line = std::max(2.0, w * 0.012);
    // The cone fades in from the picture's top, where a hard edge read as a lamp shade.
    P::trapezoid(cr, cx, 0, w * 0.14, top, rx);
    fillwarmlight(cr, 0, top, {{0, 0}, {0.3, 0.2}, {1, 0.16}});
    // The front: the top's lower half carried down by the band's height.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, top + side);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    cairo_line_to(cr, cx - rx, top);
    cairo_line_to(cr, cx + rx, top);
    cairo_close_path(cr);
    P::setvertical(cr, top, top + side + ry, {{0, P::hex(0x4A3F6E)}, {1, P::hex(0x241D38)}});
    cairo_fill_preserve(cr);
    P::set(cr, P::ink());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // The gold rim along the top's front edge.
    cairo_save(cr);
    cairo_translate(cr, cx, top + line);
    cairo_scale(cr, rx - line, ry);
    cairo_arc(cr, 0, 0, 1, 0.05, M_PI - 0.05);
    cairo_restore(cr);
    P::set(cr, P::hex(0xC9A24A));
    cairo_set_line_width(cr, line * 1.2);
    cairo_stroke(cr);
    P::ellipse(cr, cx, top, rx, ry);
    fillInk(cr, P::hex(0x6A5E8A), line);
    P::ellipse(cr, cx, top, rx * 0.7, ry * 0.62);
    P::set(cr, P::hex(0xFFF2B0), 0.4);
    cairo_fill(cr);
}

// Paints a picture and, when dim, a share of the shade over its own shape.
void paintdimmed(cairo_t* cr, cairo_pattern_t* picture, double dim, Rgb shade = P::hex(0x120C1E)) {
    cairo_set_source(cr, picture);
    cairo_paint(cr);
    if (dim <= 0) return;
    P::set(cr, shade, dim);
    cairo_mask(cr, picture);
}

// The bulbs the stage behind leaves out over the middle of its valance for a banner, under
// the screen's dimming and the band's shadow: the line-up has no banner, so the row runs across.
void lineupbulbs(cairo_t* cr, int w, int h) {
    cairo_push_group(cr);
    Scenery::bulbrow(cr, "purple", w, h, 0.32, 0.68);
    cairo_pattern_t* row = cairo_pop_group(cr);
    paintdimmed(cr, row, 0.66, P::hex(0x000000));
    cairo_pattern_destroy(row);
}

// The finale's line-up: the six heroes where the screen's pointer finds them (their
// bodies' middles, as shares of the picture), in one row on one baseline of the boards
// between the side curtains, each under its spotlight and on its pool of light; the one a
// name picks stands taller in a bright light, the others wait in the half dark, their
// colours still told apart. They stand as large as the seats' pitch allows, their heads up
// in the stage's middle band, where small figures left it bare over the bottom third.
void lineup(cairo_t* cr, const std::string& n, int w, int h) {
    constexpr double ROW = 0.70, FIRST = 0.235, STEP = 0.107, RIG = 0.06, SIZE = 0.29;
    // Each pool and its cone's foot half as wide as a figure and a little more: one pool apiece
    // with the boards' dark between them, where wider ones ran together into one band.
    constexpr double POOL = 0.44;
    static const char* heroes[] = {"witch", "thief", "warrior", "inventor", "robot", "jester"};
    lineupbulbs(cr, w, h);
    for (int i = 0; i < 6; ++i) {
        const bool lit = P::has(n, heroes[i]);
        const double x = w * (FIRST + STEP * i);
        const double fh = h * SIZE * (lit ? 1.1 : 1.0), fw = fh * 0.62;
        const double feet = h * ROW + fh * 0.36;
        spotcone(cr, x, h * RIG, feet, fw, lit, POOL);
        if (lit) spotcone(cr, x, h * RIG, feet, fw * 1.2, true, POOL);
        stagespot(cr, x, feet, fw, fh, lit, POOL);
        if (lit) Depth::glow(cr, P::hex(0xFFF2B0), x, h * ROW, fh * 0.55, 0.22);
        cairo_save(cr);
        cairo_translate(cr, x - fw / 2, h * ROW - fh * 0.62);
        cairo_push_group(cr);
        Figures::character(cr, heroes[i], static_cast<int>(fw), static_cast<int>(fh));
        cairo_pattern_t* figure = cairo_pop_group(cr);
        paintdimmed(cr, figure, lit ? 0 : 0.32);
        cairo_pattern_destroy(figure);
        cairo_restore(cr);
    }
}

// A map figure's frame: the game centres the frame on the figure's node, so the character
// stands in its middle with its feet a little below the centre, where the node's spot is, and
// its head (a hat or plume too) low enough to stay clear of the screen's edge on a node of
// the top row.
void mapfigure(cairo_t* cr, const std::string& n, int w, int h) {
    constexpr double share = 0.37;
    cairo_save(cr);
    cairo_translate(cr, w * (1 - share) / 2, h * 0.22);
    Figures::character(cr, n, static_cast<int>(w * share), static_cast<int>(h * share));
    cairo_restore(cr);
}

// A fighter's frame in a fight: the frame's top left is where the fight prints the fighter's
// name, health bar and first words, so the fighter stands smaller in its lower right corner.
void fightmonster(cairo_t* cr, const std::string& n, int w, int h) {
    constexpr double share = 0.62;
    cairo_save(cr);
    cairo_translate(cr, w * (1 - share), h * (1 - share));
    Figures::monster(cr, n, static_cast<int>(w * share), static_cast<int>(h * share));
    cairo_restore(cr);
}

// The hero's canvas in a fight stands in the bottom left corner, part of it off the
// screen's left and bottom edges: the whole hero stands, a little smaller, in its upper
// right, inside the portrait frame drawn behind it and under the cards of a full board.
void fightfigure(cairo_t* cr, const std::string& n, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.17, -h * 0.06);
    cairo_scale(cr, 0.82, 0.82);
    Figures::character(cr, n, w, h);
    cairo_restore(cr);
}

} // namespace

void setResolution(int pixelsPerUnit) { gResolution = pixelsPerUnit; }

cairo_surface_t* draw(const std::string& kind, const std::string& name, int w, int h) {
    using Painter = std::function<void(cairo_t*, const std::string&, int, int)>;
    static const std::map<std::string, Painter> painters = {
        {"panel",
         [](cairo_t* c, const std::string& n, int w, int h) { Ui::panel(c, n, w, h, true); }},
        {"borderless",
         [](cairo_t* c, const std::string& n, int w, int h) { Ui::panel(c, n, w, h, false); }},
        {"button", Ui::button},
        {"cells", Ui::cells},
        {"die", Ui::die},
        {"slot", Ui::slot},
        {"icon", Ui::icon},
        {"spark", Ui::spark},
        {"stripe", Ui::stripe},
        {"heroframe", Ui::heroframe},
        {"bg", Scenery::background},
        {"band", Scenery::band},
        {"hosthands", Host::hands},
        {"hostgown", Host::gown},
        {"hostcontestants", Host::contestants},
        {"hostrig", Host::rig},
        {"hostlamps", Host::lamps},
        {"hostface", Host::face},
        {"hostdrape", Host::drape},
        {"figure", Figures::character},
        {"mapfigure", mapfigure},
        {"monster", Figures::monster},
        {"fightmonster", fightmonster},
        {"fightfigure", fightfigure},
        {"line", connector},
        {"tile", tile},
        {"spot", MapNode::paint},
        {"thing", Things::draw},
        {"emblem", Emblems::draw},
        {"titleplate", Emblems::plate},
        {"bar", Ui::bar},
        {"glow", glow},
        {"flat", flat},
        {"floorshadow", floorshadow},
        {"word", word},
        {"silhouette", silhouette},
        {"lineup", lineup},
        {"stagespot", stagespotimage},
        {"plinth", plinth},
        {"banner", Banner::draw},
        {"crest", Crest::draw},
        {"sign", Marks::sign},
        {"arrow", Marks::arrow},
        {"cursor", Marks::cursor},
    };
    cairo_t* cr = nullptr;
    cairo_surface_t* s = surfaceOf(w, h, cr);
    const auto it = painters.find(kind);
    (it == painters.end() ? painters.at("flat") : it->second)(cr, name, w, h);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* strip(const std::string& kind, const std::string& folder,
                       const std::vector<std::string>& names, int tile) {
    const int count = static_cast<int>(names.size());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tile * count * gResolution,
                                                    tile * gResolution);
    cairo_t* cr = cairo_create(s);
    for (int i = 0; i < count; ++i) {
        if (names[i] == "-") continue;
        cairo_surface_t* one = draw(kind, folder + "/" + names[i], tile, tile);
        cairo_set_source_surface(cr, one, tile * i * gResolution, 0);
        cairo_paint(cr);
        cairo_surface_destroy(one);
    }
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* label(const std::string& text, const std::string& path, int w, int h) {
    cairo_t* cr = nullptr;
    cairo_surface_t* s = surfaceOf(w, h, cr);
    cairo_select_font_face(cr, Words::familyOf(Words::languageOf(path)).c_str(),
                           CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    double size = h * 0.75;
    cairo_text_extents_t ext;
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
        if (ext.x_advance <= w * 0.95 || size < 4) break;
        size *= 0.9;
    }
    cairo_move_to(cr, (w - ext.x_advance) / 2, (h - ext.height) / 2 - ext.y_bearing);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, text.c_str());
    cairo_destroy(cr);
    return s;
}

} // namespace art
