/*
 * Turns names and numbers into colours, steps a repeatable scatter, and builds and shades shapes
 * on a cairo context. The context's current path is what the drawing helpers share: rounded, star,
 * heart, trapezoid and ellipse only add to it, and the shading and stroking helpers then work on
 * whatever path is there. shadeflat and shadesoft hand the path back for a later outline, while
 * shade, shaderound, tube, inked and mass use it up. Every tone goes through mix, so the shadows,
 * highlights and ink stay related to the base colour.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

Rgb Paint::hex(std::uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

Rgb Paint::colourOf(const std::string& name) {
    // The table's order decides when a name holds several words: "red_blue" gives blue, which
    // stands before red here. brightcyan must stay ahead of cyan, since a search for cyan would
    // match inside it.
    static const std::pair<const char*, std::uint32_t> words[] = {
        {"brightcyan", 0x7FF3FF}, {"cyan", 0x2FB8C8},   {"gray", 0x8A8F99},  {"grey", 0x8A8F99},
        {"blue", 0x3B6FD8},       {"red", 0xD8453B},    {"green", 0x4CAF50}, {"yellow", 0xF2C230},
        {"gold", 0xF2C230},       {"purple", 0x8E4FC8}, {"white", 0xF4F1EA}, {"orange", 0xF08A24},
        {"black", 0x2A2830},      {"pink", 0xF07AB8},
    };
    // The last part wins over the folders before it: "red/blue_box" is blue, and "red/box" falls
    // back to the whole name and is red. A name with no slash is its own last part.
    const auto slash = name.rfind('/');
    const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    for (const auto& [w, v] : words)
        if (last.find(w) != std::string::npos) return hex(v);
    for (const auto& [w, v] : words)
        if (name.find(w) != std::string::npos) return hex(v);
    return hex(0x8A8F99);
}

// t is not clamped: 0 gives a, 1 gives b, and a share outside that range runs past them. A channel
// going from 0.2 to 1.0 at t 0.5 comes out as 0.6.
Rgb Paint::mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Paint::ink() { return hex(0x1B1A22); }

std::uint32_t Paint::hashOf(const std::string& s) {
    std::uint32_t h = 2166136261u;
    // The unsigned char keeps bytes above 127 from being sign-extended, so a name hashes alike
    // whether or not plain char is signed. The product wraps at 32 bits.
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

bool Paint::has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

// The seed itself moves on, so an added or dropped draw shifts all the later ones taken from the
// same seed.
std::uint32_t Paint::next(std::uint32_t& seed) { return seed = seed * 1664525u + 1013904223u; }

// Dropping the low 8 bits leaves 24, at most 16777215, so the share stays below 1 and pick never
// returns n for a small positive n.
double Paint::unit(std::uint32_t& seed) { return (next(seed) >> 8) / 16777216.0; }

int Paint::pick(std::uint32_t& seed, int n) { return static_cast<int>(unit(seed) * n); }

void Paint::set(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void Paint::rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A corner can't be larger than half the shorter side: a 60 by 22 box asked for radius 20 gets
    // 11.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Paint::star(cairo_t* cr, double cx, double cy, double r, int points, double inner) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches take turns, starting with a tip straight up: 5 points make 10 corners
        // 36 degrees apart, the odd ones at r * inner.
        const double a = M_PI * i / points - M_PI / 2, rr = i % 2 ? r * inner : r;
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void Paint::heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy + s * 0.4);
    cairo_curve_to(cr, cx - s * 0.6, cy, cx - s * 0.4, cy - s * 0.5, cx, cy - s * 0.2);
    cairo_curve_to(cr, cx + s * 0.4, cy - s * 0.5, cx + s * 0.6, cy, cx, cy + s * 0.4);
    cairo_close_path(cr);
}

void Paint::trapezoid(cairo_t* cr, double x, double top, double halftop, double foot,
                      double halffoot) {
    cairo_move_to(cr, x - halftop, top);
    cairo_line_to(cr, x + halftop, top);
    cairo_line_to(cr, x + halffoot, foot);
    cairo_line_to(cr, x - halffoot, foot);
    cairo_close_path(cr);
}

void Paint::ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A scale of zero would put the context into an error state, so a flat ellipse keeps a tiny
    // radius.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore but the scale does not, so a later stroke has an even width
    // all round.
    cairo_restore(cr);
}

void Paint::inked(cairo_t* cr, Rgb c, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, ink());
    // The ink shows 0.45 of the width on each side: a line of 10 lies on one of 19. The first
    // stroke must preserve the path for the second.
    cairo_set_line_width(cr, width * 1.9);
    cairo_stroke_preserve(cr);
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// shaderound spells out this same mix itself, so a change of the shadow's tone has to be made in
// both.
Rgb Paint::shadowof(Rgb base) { return mix(base, hex(0x241C3A), 0.38); }

namespace {

// The base painted inside the current path, then what inside draws over it, clipped to the
// path, given its extents; the shape's path stays current for its outline.
template <class Inside>
void onface(cairo_t* cr, Rgb base, Inside&& inside) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    // Clipping uses up the path, and restoring the context lifts the clip without bringing the
    // path back, so a copy is taken first and appended at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Paint::set(cr, base);
    cairo_paint(cr);
    inside(x0, y0, x1, y1);
    cairo_restore(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

} // namespace

void Paint::shadesoft(cairo_t* cr, Rgb base) {
    onface(cr, base, [&](double, double y0, double, double y1) {
        const double h = y1 - y0;
        const Rgb dark = shadowof(base);
        // On a face 100 high from y 0 the fade starts at 30 and is full at 80. Below that the
        // gradient's last stop carries on, so the foot is solid shadow.
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, y0 + h * 0.3, 0, y0 + h * 0.8);
        cairo_pattern_add_color_stop_rgba(fade, 0, dark.r, dark.g, dark.b, 0);
        cairo_pattern_add_color_stop_rgba(fade, 1, dark.r, dark.g, dark.b, 1);
        cairo_set_source(cr, fade);
        cairo_paint(cr);
        cairo_pattern_destroy(fade);
    });
}

void Paint::shadeflat(cairo_t* cr, Rgb base, bool shine) {
    onface(cr, base, [&](double x0, double y0, double x1, double y1) {
        const double w = x1 - x0, h = y1 - y0;
        // The shadow: the lower right, cut by a slanted line.
        cairo_move_to(cr, x0 - 1, y0 + h * 0.62);
        // The cut falls from 48% of the height at the right to 62% at the left. The shape runs 1
        // past the box on the other sides, where the clip trims it to the outline.
        cairo_line_to(cr, x1 + 1, y0 + h * 0.48);
        cairo_line_to(cr, x1 + 1, y1 + 1);
        cairo_line_to(cr, x0 - 1, y1 + 1);
        cairo_close_path(cr);
        set(cr, shadowof(base));
        cairo_fill(cr);
        // The highlight: a soft oval near the top left.
        // A small mark even on a large shape; grounds and ridges go without, their pattern
        // carries them.
        const double rx = std::min({w * 0.2, h * 0.35, 60.0});
        if (shine && w <= 800) {
            ellipse(cr, x0 + w * 0.1 + rx, y0 + h * 0.22, rx, std::min(h * 0.09, rx * 0.45));
            set(cr, mix(base, hex(0xFFFFFF), 0.55), 0.85);
            cairo_fill(cr);
        }
    });
}

void Paint::shaderound(cairo_t* cr, Rgb base, double line) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    set(cr, mix(base, hex(0x241C3A), 0.38));
    cairo_paint(cr);
    // The whole face is in shadow first. This oval of the base reaches from 6% outside the left
    // and top to 94% across and down, which leaves the crescent at the lower right.
    ellipse(cr, x0 + w * 0.44, y0 + h * 0.44, w * 0.5, h * 0.5);
    set(cr, base);
    cairo_fill(cr);
    ellipse(cr, x0 + w * 0.3, y0 + h * 0.24, w * 0.14, h * 0.07);
    set(cr, mix(base, hex(0xFFFFFF), 0.55), 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    set(cr, ink());
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void Paint::shade(cairo_t* cr, Rgb base, double line) {
    // shadeflat leaves the path current, and the stroke below relies on that.
    shadeflat(cr, base);
    set(cr, ink());
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Paint::tube(cairo_t* cr, Rgb c, double width) {
    set(cr, ink());
    // The rim is 2 on each side whatever the width, where the rim of inked grows with it.
    cairo_set_line_width(cr, width + 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    set(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

Rgb Paint::darker(Rgb c, double t) { return mix(c, ink(), t); }

Rgb Paint::lighter(Rgb c, double t) { return mix(c, hex(0xFFFFFF), t); }

void Paint::mass(cairo_t* cr, Rgb base, double line) {
    cairo_path_t* path = cairo_copy_path(cr);
    set(cr, ink());
    // Half of the stroke falls inside the shape and the fill covers it, so a line of 6 is drawn 12
    // wide to leave 6 showing. The same fill hides the ink where parts overlap.
    cairo_set_line_width(cr, line * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    shadeflat(cr, base);
    // shadeflat put the path back, and without this the next shape would be joined to it.
    cairo_new_path(cr);
}

void Paint::setvertical(cairo_t* cr, double y0, double y1,
                        std::initializer_list<std::pair<double, Rgb>> stops) {
    // The gradient runs only in y, so x plays no part. Above y0 and below y1 the end colours carry
    // on.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgb(g, at, c.r, c.g, c.b);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g); // the source holds it
}

} // namespace art
