#include "Minerals.h"

#include <algorithm>
#include <cmath>

#include "Depth.h"

namespace art {

namespace {

using P = Paint;

// Where the ground's back edge lies (a share of the height): the things on it stand there.
constexpr double kGround = 0.78;

// The crystals' hues: the area's light drawn toward a violet, a mint, a paler or a deeper one.
constexpr std::uint32_t kHues[] = {0x9A8AFF, 0x7FFFC8, 0xCFFAFF, 0x3F98E0};

// One shard from (x, y) leaning by lean (radians), long by half wide: a six-sided prism with
// its point, the lit face left of its ridge, the point now and then broken off.
void shard(cairo_t* cr, double x, double y, double lean, double len, double half, Rgb c,
           std::uint32_t& s) {
    const bool broken = P::pick(s, 4) == 0;
    const double shoulder = len * (0.66 + 0.12 * P::unit(s)), tip = broken ? len * 0.86 : len;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, lean);
    cairo_move_to(cr, -half, 4);
    cairo_line_to(cr, -half, -shoulder);
    if (broken) {
        cairo_line_to(cr, -half * 0.4, -tip);
        cairo_line_to(cr, half * 0.5, -tip + half * 0.5);
    } else {
        cairo_line_to(cr, 0, -tip);
    }
    cairo_line_to(cr, half, -shoulder);
    cairo_line_to(cr, half, 4);
    cairo_close_path(cr);
    P::shade(cr, c, 4);
    // The ridge between its faces; the face away from the light in shade.
    cairo_move_to(cr, half * 0.15, 4);
    cairo_line_to(cr, half * 0.15, -shoulder);
    cairo_line_to(cr, broken ? half * 0.2 : 0, -tip);
    cairo_line_to(cr, half, -shoulder);
    cairo_line_to(cr, half, 4);
    cairo_close_path(cr);
    P::set(cr, P::mix(c, P::hex(0x241C3A), 0.3), 0.5);
    cairo_fill(cr);
    cairo_move_to(cr, -half * 0.55, -shoulder * 0.2);
    cairo_line_to(cr, -half * 0.55, -shoulder * (0.75 + 0.2 * P::unit(s)));
    P::set(cr, P::hex(0xFFFFFF), 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A cluster at (x, y), size across: two to four shards fanning out, the tallest in the
// middle, the others shorter, each in the next hue.
void cluster(cairo_t* cr, const Minerals::Tones& t, double x, double y, double size,
             std::uint32_t& s) {
    const int count = 2 + P::pick(s, 3), hue = P::pick(s, 4);
    Depth::glow(cr, t.light, x, y - size * 0.5, size * (1.2 + 0.8 * P::unit(s)),
                0.2 + 0.2 * P::unit(s));
    for (int i = 0; i < count; ++i) {
        const double side = (i / (count - 1.0) - 0.5) * (count - 1) / 3.0;
        const bool tallest = i == count / 2;
        const double len = size * (tallest ? 0.9 + 0.2 * P::unit(s) : 0.4 + 0.35 * P::unit(s));
        const double half = size * (0.12 + 0.1 * P::unit(s));
        const Rgb c = P::mix(t.light, P::hex(kHues[(hue + i) % 4]), 0.3 + 0.25 * P::unit(s));
        shard(cr, x + side * size * 0.5, y, side * 1.1 + 0.2 * (P::unit(s) - 0.5), len, half, c, s);
    }
}

// A block's outline: its box with a top that slants or peaks and corners knocked off.
void block(cairo_t* cr, double x, double y, double bw, double bh, std::uint32_t& s) {
    const int kind = P::pick(s, 3);
    const double left = kind == 0 ? bh * (0.1 + 0.25 * P::unit(s)) : 0;
    const double right = kind == 2 ? bh * (0.1 + 0.25 * P::unit(s)) : 0;
    const double chipL = 6 + bw * 0.2 * P::unit(s), chipR = 6 + bw * 0.2 * P::unit(s);
    const double peak = kind == 1 ? bw * (0.3 + 0.4 * P::unit(s)) : -1;
    const double base = y + bh;
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, y + left + chipL * 0.8);
    cairo_line_to(cr, x + chipL, y + left);
    if (peak > 0) cairo_line_to(cr, x + peak, y - bh * (0.12 + 0.12 * P::unit(s)));
    cairo_line_to(cr, x + bw - chipR, y + right);
    cairo_line_to(cr, x + bw, y + right + chipR * 0.8);
    cairo_line_to(cr, x + bw + 4 * P::unit(s), base);
    cairo_close_path(cr);
}

// The ice's tone: the middle tone drawn toward a deep blue, a teal or a paler one.
Rgb iceOf(const Minerals::Tones& t, std::uint32_t& s) {
    static const std::uint32_t tones[] = {0x3A78B0, 0x5AB8C0, 0xB8DCF0, 0x7A9AD8};
    return P::mix(t.mid, P::hex(tones[P::pick(s, 4)]), 0.2 + 0.45 * P::unit(s));
}

// The cuts in a block toward its lit corner, pale, and now and then a dark crack.
void cuts(cairo_t* cr, double x, double y, double bw, double bh, const Minerals::Tones& t,
          std::uint32_t& s) {
    for (int i = 1 + P::pick(s, 3); i > 0; --i) {
        const double f = 0.2 + 0.6 * P::unit(s), slope = 0.5 + 0.8 * P::unit(s);
        cairo_move_to(cr, x + bw * f, y + bh * 0.15);
        cairo_line_to(cr, x + bw * f - bh * 0.6 / slope, y + bh * 0.75);
    }
    P::set(cr, t.light, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (P::pick(s, 3) != 0) return;
    const double cx = x + bw * (0.3 + 0.4 * P::unit(s));
    cairo_move_to(cr, cx, y + bh * 0.2);
    cairo_line_to(cr, cx + 10, y + bh * 0.5);
    cairo_line_to(cr, cx - 4, y + bh * 0.9);
    P::set(cr, P::ink(), 0.45);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void iceblock(cairo_t* cr, const Minerals::Tones& t, double x, double y, double bw, double bh,
              std::uint32_t& s) {
    block(cr, x, y, bw, bh, s);
    P::shade(cr, iceOf(t, s), 5);
    cuts(cr, x, y, bw, bh, t, s);
}

} // namespace

void Minerals::crystals(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    double sizes[] = {96, 114, 132, 150, 168, 186, 204};
    P::shuffle(sizes, s);
    for (int i = 0; i < 7; ++i) {
        const double x = w * (0.08 + 0.14 * i + 0.05 * (P::unit(s) - 0.5));
        cluster(cr, t, x, h * (kGround - 0.04 * P::unit(s)), sizes[i], s);
    }
}

void Minerals::ice(cairo_t* cr, const Tones& t, int w, int h, std::uint32_t seed) {
    std::uint32_t s = seed;
    double widths[] = {0.07, 0.085, 0.1, 0.115, 0.13, 0.145};
    P::shuffle(widths, s);
    for (int i = 0; i < 6; ++i) {
        const double bw = w * widths[i], x = w * (0.03 + 0.165 * i + 0.03 * P::unit(s));
        const double bh = h * (0.08 + 0.08 * P::unit(s)), y = h * kGround - bh;
        iceblock(cr, t, x, y, bw, bh, s);
        if (P::pick(s, 3) != 0) continue;
        // a smaller block fallen against this one's top, tipped a little
        const double fw = bw * 0.55, fh = bh * 0.5, fx = x + bw * 0.2 * P::unit(s);
        cairo_save(cr);
        cairo_translate(cr, fx + fw / 2, y + bh * 0.3);
        cairo_rotate(cr, 0.3 * (P::unit(s) - 0.5));
        iceblock(cr, t, -fw / 2, -fh, fw, fh, s);
        cairo_restore(cr);
    }
}

} // namespace art
