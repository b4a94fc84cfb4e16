#include "Draw.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace art {

namespace {

struct Rgb {
    double r, g, b;
};

Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

// The twelve UI colours, and the words that pick them in names.
Rgb colourOf(const std::string& name) {
    static const std::pair<const char*, std::uint32_t> words[] = {
        {"brightcyan", 0x7FF3FF}, {"cyan", 0x2FB8C8},   {"gray", 0x8A8F99},  {"grey", 0x8A8F99},
        {"blue", 0x3B6FD8},       {"red", 0xD8453B},    {"green", 0x4CAF50}, {"yellow", 0xF2C230},
        {"gold", 0xF2C230},       {"purple", 0x8E4FC8}, {"white", 0xF4F1EA}, {"orange", 0xF08A24},
        {"black", 0x2A2830},      {"pink", 0xF07AB8},
    };
    const auto slash = name.rfind('/');
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    for (const auto& [w, v] : words)
        if (last.find(w) != std::string::npos) return hex(v);
    for (const auto& [w, v] : words)
        if (name.find(w) != std::string::npos) return hex(v);
    return hex(0x8A8F99);
}

const Rgb kInk = hex(0x1B1A22);

std::uint32_t hashOf(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

void set(cairo_t* cr, Rgb c, double shade = 1.0, double a = 1.0) {
    cairo_set_source_rgba(cr, c.r * shade, c.g * shade, c.b * shade, a);
}

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Fills the current path with a colour and strokes it with the ink outline.
void fillInk(cairo_t* cr, Rgb c, double line) {
    set(cr, c);
    cairo_fill_preserve(cr);
    set(cr, kInk);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void panel(cairo_t* cr, const std::string& n, int w, int h, bool border) {
    const Rgb c = colourOf(n);
    const double line = border ? std::max(4.0, std::min(w, h) * 0.025) : 0;
    const double r = std::min(w, h) * 0.12;
    rounded(cr, line, line, w - 2 * line, h - 2 * line, r);
    if (border)
        fillInk(cr, c, line * 2);
    else {
        set(cr, c);
        cairo_fill(cr);
    }
    // a lighter band along the top edge
    rounded(cr, line * 2.5, line * 2.5, w - 5 * line, h * 0.18, r * 0.6);
    set(cr, c, 1.15, 0.55);
    cairo_fill(cr);
}

void die(cairo_t* cr, const std::string& n, int w, int h) {
    const double line = w * 0.05;
    rounded(cr, line, line, w - 2 * line, h - 2 * line, w * 0.18);
    fillInk(cr, n.find("locked") != std::string::npos ? hex(0x8A8F99) : hex(0xF4F1EA), line);
    int face = 0;
    if (!n.empty() && n.back() >= '1' && n.back() <= '6') face = n.back() - '0';
    static const int pips[7][9] = {{0},
                                   {0, 0, 0, 0, 1},
                                   {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                   {1, 0, 0, 0, 1, 0, 0, 0, 1},
                                   {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                   {1, 0, 1, 0, 1, 0, 1, 0, 1},
                                   {1, 0, 1, 1, 0, 1, 1, 0, 1}};
    set(cr, kInk);
    for (int i = 0; i < 9; ++i)
        if (pips[face][i]) {
            cairo_arc(cr, w * (0.28 + 0.22 * (i % 3)), h * (0.28 + 0.22 * (i / 3)), w * 0.075, 0,
                      2 * M_PI);
            cairo_fill(cr);
        }
}

void slot(cairo_t* cr, const std::string& n, int w, int h) {
    const double line = w * 0.05;
    rounded(cr, line, line, w - 2 * line, h - 2 * line, w * 0.16);
    set(cr, hex(0x2A2830), 1.0, n.find("shade") != std::string::npos ? 0.6 : 1.0);
    cairo_fill_preserve(cr);
    set(cr, colourOf(n));
    cairo_set_line_width(cr, line * 1.5);
    cairo_stroke(cr);
}

void star(cairo_t* cr, double cx, double cy, double r, int points) {
    for (int i = 0; i < points * 2; ++i) {
        const double a = M_PI * i / points - M_PI / 2, rr = i % 2 ? r * 0.45 : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void icon(cairo_t* cr, const std::string& n, int w, int h) {
    const double s = std::min(w, h);
    star(cr, w / 2.0, h / 2.0, s * 0.45, 4 + static_cast<int>(hashOf(n) % 4));
    fillInk(cr, colourOf(n), s * 0.05);
}

void spark(cairo_t* cr, const std::string& n, int w, int h) {
    star(cr, w / 2.0, h / 2.0, std::min(w, h) * 0.48, 4);
    set(cr, colourOf(n + "white"));
    cairo_fill(cr);
}

void background(cairo_t* cr, const std::string& n, int w, int h) {
    const Rgb c = colourOf(n + (hashOf(n) % 2 ? "blue" : "purple"));
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, c.r * 0.5, c.g * 0.5, c.b * 0.6);
    cairo_pattern_add_color_stop_rgb(sky, 1, c.r, c.g, c.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // three rows of hills, each darker, shaped by the name
    std::uint32_t seed = hashOf(n);
    for (int row = 0; row < 3; ++row) {
        cairo_move_to(cr, 0, h);
        for (int x = 0; x <= w; x += w / 16) {
            seed = seed * 1664525u + 1013904223u;
            cairo_line_to(cr, x, h * (0.55 + 0.13 * row) + (seed >> 24) % 60);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        set(cr, hex(0x4CAF50), 0.9 - 0.25 * row);
        cairo_fill_preserve(cr);
        set(cr, kInk);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
}

// A figure: head, body and one feature that tells it apart by silhouette.
void figure(cairo_t* cr, const std::string& n, int w, int h, bool monster) {
    const std::uint32_t k = hashOf(n);
    static const char* coats[] = {"blue", "red", "green", "purple", "orange", "cyan"};
    const Rgb c = monster ? colourOf(n + (k % 2 ? "green" : "purple")) : colourOf(n + coats[k % 6]);
    const double line = std::max(3.0, w * 0.03);
    const double bodyw = w * (monster ? 0.7 : 0.45), top = h * 0.38;
    cairo_move_to(cr, (w - bodyw * 0.7) / 2, top);
    cairo_line_to(cr, (w + bodyw * 0.7) / 2, top);
    cairo_line_to(cr, (w + bodyw) / 2, h - line * 2);
    cairo_line_to(cr, (w - bodyw) / 2, h - line * 2);
    cairo_close_path(cr);
    fillInk(cr, c, line);
    const double hr = w * (monster ? 0.2 : 0.16);
    cairo_arc(cr, w / 2.0, top - hr * 0.6, hr, 0, 2 * M_PI);
    fillInk(cr, c, line);
    switch (k % 4) {
    case 0: // pointed hat
        cairo_move_to(cr, w / 2.0 - hr * 1.3, top - hr * 1.2);
        cairo_line_to(cr, w / 2.0 + hr * 1.3, top - hr * 1.2);
        cairo_line_to(cr, w / 2.0 + hr * 0.3, line);
        cairo_close_path(cr);
        break;
    case 1: // horns
        for (int side : {-1, 1}) {
            cairo_move_to(cr, w / 2.0 + side * hr * 0.5, top - hr * 1.3);
            cairo_line_to(cr, w / 2.0 + side * hr * 1.4, line);
            cairo_line_to(cr, w / 2.0 + side * hr * 0.9, top - hr * 0.9);
            cairo_close_path(cr);
        }
        break;
    case 2: // round ears
        for (int side : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, w / 2.0 + side * hr, top - hr * 1.4, hr * 0.45, 0, 2 * M_PI);
        }
        break;
    default: // crest
        star(cr, w / 2.0, top - hr * 1.7, hr * 0.7, 3);
    }
    fillInk(cr, colourOf(n + "yellow"), line);
    for (int side : {-1, 1}) { // eyes
        cairo_arc(cr, w / 2.0 + side * hr * 0.4, top - hr * 0.7, hr * 0.14, 0, 2 * M_PI);
        set(cr, kInk);
        cairo_fill(cr);
    }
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
    set(cr, kInk);
    cairo_set_line_width(cr, 18);
    cairo_stroke_preserve(cr);
    set(cr, colourOf(n + "yellow"));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

void tile(cairo_t* cr, const std::string& n, int w, int h) {
    cairo_move_to(cr, w / 2.0, 4);
    cairo_line_to(cr, w - 4, h / 2.0);
    cairo_line_to(cr, w / 2.0, h - 4);
    cairo_line_to(cr, 4, h / 2.0);
    cairo_close_path(cr);
    fillInk(cr, colourOf(n), 6);
}

void bar(cairo_t* cr, const std::string& n, int w, int h) {
    rounded(cr, 2, 2, w - 4, h - 4, std::min(w, h) * 0.3);
    fillInk(cr, colourOf(n), 4);
}

// A soft halo: rounded rings fading outward, clear in the middle where its bar lies.
void glow(cairo_t* cr, const std::string& n, int w, int h) {
    const Rgb c = colourOf(n);
    const double reach = std::min(w, h) * 0.3;
    for (int i = 0; i < 12; ++i) {
        const double inset = reach * i / 12.0;
        rounded(cr, inset, inset, w - 2 * inset, h - 2 * inset, std::min(w, h) * 0.4 - inset * 0.5);
        set(cr, c, 1.0, 0.06 + 0.05 * i);
        cairo_set_line_width(cr, reach / 12.0 + 1);
        cairo_stroke(cr);
    }
}

void flat(cairo_t* cr, const std::string& n, int, int) {
    set(cr, colourOf(n));
    cairo_paint(cr);
}

} // namespace

cairo_surface_t* draw(const std::string& kind, const std::string& name, int w, int h) {
    using Painter = std::function<void(cairo_t*, const std::string&, int, int)>;
    static const std::map<std::string, Painter> painters = {
        {"panel", [](cairo_t* c, const std::string& n, int w, int h) { panel(c, n, w, h, true); }},
        {"borderless",
         [](cairo_t* c, const std::string& n, int w, int h) { panel(c, n, w, h, false); }},
        {"button", [](cairo_t* c, const std::string& n, int w, int h) { panel(c, n, w, h, true); }},
        {"die", die},
        {"slot", slot},
        {"icon", icon},
        {"spark", spark},
        {"bg", background},
        {"figure",
         [](cairo_t* c, const std::string& n, int w, int h) { figure(c, n, w, h, false); }},
        {"monster",
         [](cairo_t* c, const std::string& n, int w, int h) { figure(c, n, w, h, true); }},
        {"line", connector},
        {"tile", tile},
        {"bar", bar},
        {"glow", glow},
        {"flat", flat},
    };
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    const auto it = painters.find(kind);
    (it == painters.end() ? painters.at("flat") : it->second)(cr, name, w, h);
    cairo_destroy(cr);
    return s;
}

cairo_surface_t* label(const std::string& text, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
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
