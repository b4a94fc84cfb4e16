// Draws the symbol sheet: a row of 90 x 90 tiles of small icons, in this order:
//   0 sword, 1 shield, 2 heart, 3 fire, 4 die, 5 star, 6 coin, 7 lightning, 8 drop,
//   9 poison.
//   symbolsheet <out.png>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/gpu/Bitmap.h"
#include "kit/log/Log.h"

namespace {

constexpr int kTile = 90;
constexpr int kTiles = 10;
// Samples per pixel in each direction, so 16 per pixel and 16 steps of edge coverage.
constexpr int kSamples = 4;

struct P {
    double x, y;
};
using Shape = std::function<bool(double, double)>;

// Even-odd test: counts the edges crossed by a ray going right from the point; an odd count means
// inside. In a square from 0 to 10, the point (5, 5) crosses only the right edge, so in flips
// once.
bool inPolygon(const std::vector<P>& poly, double x, double y) {
    bool in = false;
    // j trails i by one and starts at the last vertex, so the closing edge is tested too and the
    // list need not repeat its first point.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // The first condition picks edges that span y. It also skips horizontal ones, which would
        // make the division below divide by zero.
        if ((poly[i].y > y) != (poly[j].y > y) &&
            x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}

// The lambda holds its own copy of the points, so the shape stays valid after this call returns.
Shape polygon(std::vector<P> poly) {
    return [poly](double x, double y) { return inPolygon(poly, x, y); };
}

Shape circle(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape rect(double x0, double y0, double x1, double y1) {
    return [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

// Paints a shape over tile t, antialiased by supersampling.
void paint(kit::gpu::Bitmap& b, int t, const Shape& shape, std::uint32_t rgb) {
    // Coordinates are local to the tile and only its own pixels are visited, so a shape that
    // reaches outside is cut off and can't touch its neighbours.
    for (int py = 0; py < kTile; ++py)
        for (int px = 0; px < kTile; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (shape(px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples)) ++hits;
            // Pixels the shape misses keep what earlier shapes painted.
            if (hits == 0) continue;
            // The covered share serves as the opacity: 8 of 16 hits give 0.5.
            const double a = double(hits) / (kSamples * kSamples);
            const std::uint32_t old = b.pixel(t * kTile + px, py);
            const double oa = (old & 0xFF) / 255.0;
            // Source-over blending of colours not multiplied by alpha. Pixels are RGBA with alpha
            // in the low byte, hence the extra 8 in the shift for old. Half coverage of 0x20 over
            // opaque 0xF4 gives (32 * 0.5 + 244 * 0.5) / 1 = 138; over a transparent pixel the
            // division restores 32, and the alpha becomes 128.
            auto mix = [&](int shift) {
                const double src = (rgb >> shift) & 0xFF, dst = (old >> (shift + 8)) & 0xFF;
                const double outA = a + oa * (1 - a);
                return static_cast<std::uint32_t>(
                    std::lround((src * a + dst * oa * (1 - a)) / (outA > 0 ? outA : 1)));
            };
            const auto outA = static_cast<std::uint32_t>(std::lround((a + oa * (1 - a)) * 255));
            b.setPixel(t * kTile + px, py, (mix(16) << 24) | (mix(8) << 16) | (mix(0) << 8) | outA);
        }
}

// Outer and inner corners alternate, starting straight up because y grows downwards. With 5 points
// the corners are 36 degrees apart; the star below begins at (45, 8).
std::vector<P> star(double cx, double cy, double outer, double inner, int points) {
    std::vector<P> p;
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

// Shapes of a tile are painted back to front, so swapping calls changes what covers what. The tile
// numbers must keep the order listed at the top.
void drawSheet(kit::gpu::Bitmap& b) {
    // 0 sword
    paint(b, 0, polygon({{62, 10}, {78, 12}, {80, 28}, {34, 66}, {24, 56}}), 0xD8DEE6);
    // Crosses the lower end of the blade, so it comes after it.
    paint(b, 0, polygon({{18, 50}, {24, 44}, {46, 66}, {40, 72}}), 0x8A5A2B);
    paint(b, 0, polygon({{12, 70}, {22, 60}, {30, 68}, {20, 78}}), 0x6B4220);
    // 1 shield
    paint(b, 1, polygon({{45, 8}, {78, 18}, {74, 52}, {45, 82}, {16, 52}, {12, 18}}), 0x3A6FD8);
    paint(b, 1, polygon({{45, 18}, {68, 25}, {65, 50}, {45, 70}}), 0x7FA6F0);
    // 2 heart
    paint(b, 2, circle(31, 34, 18), 0xE0303A);
    paint(b, 2, circle(59, 34, 18), 0xE0303A);
    // Fills the space below the two circles and narrows to the tip.
    paint(b, 2, polygon({{14, 40}, {76, 40}, {45, 80}}), 0xE0303A);
    // 3 fire
    paint(b, 3,
          polygon({{45, 6}, {66, 34}, {72, 58}, {60, 80}, {30, 80}, {18, 58}, {26, 32}, {36, 44}}),
          0xF07820);
    paint(b, 3, polygon({{45, 36}, {58, 56}, {54, 76}, {36, 76}, {32, 58}}), 0xFFD040);
    // 4 die
    paint(b, 4, rect(14, 14, 76, 76), 0xF4F4F4);
    for (P p : {P{28, 28}, P{45, 45}, P{62, 62}}) paint(b, 4, circle(p.x, p.y, 6), 0x202020);
    // 5 star
    paint(b, 5, polygon(star(45, 48, 40, 17, 5)), 0xFFD21E);
    // 6 coin
    paint(b, 6, circle(45, 45, 34), 0xC99A1C);
    // The smaller disc leaves a rim 8 pixels wide in the darker colour.
    paint(b, 6, circle(45, 45, 26), 0xF2C438);
    paint(b, 6, rect(40, 28, 50, 62), 0xC99A1C);
    // 7 lightning
    paint(b, 7, polygon({{52, 4}, {22, 50}, {42, 50}, {34, 86}, {70, 36}, {50, 36}, {60, 4}}),
          0xFFE23A);
    // 8 drop
    paint(b, 8, circle(45, 56, 24), 0x38A0F0);
    // The base is 44 wide at y = 46, where the circle is about 43.6 wide, so the sides meet
    // without a visible step.
    paint(b, 8, polygon({{45, 6}, {67, 46}, {23, 46}}), 0x38A0F0);
    // 9 poison
    paint(b, 9, circle(45, 50, 30), 0x5BC236);
    paint(b, 9, circle(36, 42, 7), 0x2E6B1A);
    paint(b, 9, circle(56, 56, 5), 0x2E6B1A);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        kit::log::Log::error("usage: symbolsheet <out.png>");
        return 2;
    }
    // Starts fully transparent, so whatever no shape covers stays see-through in the PNG.
    kit::gpu::Bitmap sheet(kTile * kTiles, kTile, 0x00000000);
    drawSheet(sheet);
    std::string error;
    if (!sheet.writePng(argv[1], error)) {
        kit::log::Log::error(std::string("symbolsheet: ") + error);
        return 1;
    }
    return 0;
}
