/*
 * Records fills and strokes as a list of shapes, then rasterises them on the CPU by counting
 * sample hits per pixel. Each shape copies the colour and alpha in force when it is recorded, so a
 * later change of style leaves it alone. While a fill is on, lineTo grows an open path, which
 * closePath turns into a polygon once the pen jumps or the fill changes or ends. Painting follows
 * list order, so later shapes cover earlier ones.
 */
#include "kit/display/Graphics.h"

#include <algorithm>
#include <cmath>

namespace kit::display {

namespace {

// Samples per pixel side: edges get 16 levels of coverage.
constexpr int kSamples = 4;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Straight-alpha source over destination.
std::uint32_t over(std::uint32_t dst, std::uint32_t rgb, double alpha) {
    // Bitmap pixels hold red in the top byte and alpha in the lowest, while rgb has no alpha byte,
    // hence the extra 8 bits of shift for dst. White at alpha 0.5 over opaque black (0x000000FF)
    // gives 127.5 per channel, rounded to 0x80, so 0x808080FF.
    const double da = (dst & 0xFF) / 255.0;
    const double oa = alpha + da * (1 - alpha);
    // With both sides fully transparent there is no colour to weigh, and mix would divide by zero.
    if (oa <= 0) return 0;
    auto mix = [&](int shift, std::uint32_t src) {
        const double s = ((src >> shift) & 0xFF) / 255.0;
        const double d = ((dst >> (shift + 8)) & 0xFF) / 255.0;
        return static_cast<std::uint32_t>(
            std::lround((s * alpha + d * da * (1 - alpha)) / oa * 255));
    };
    return mix(16, rgb) << 24 | mix(8, rgb) << 16 | mix(0, rgb) << 8 |
           static_cast<std::uint32_t>(std::lround(oa * 255));
}

double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    // t is the nearest point's place along the segment, held to its ends, so strokes get round
    // caps. A segment of no length keeps t at 0 and is measured as a point, which draws a dot.
    const double t = len2 > 0 ? clamp01(((px - ax) * dx + (py - ay) * dy) / len2) : 0;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

} // namespace

void Graphics::clear() {
    shapes_.clear();
    path_.clear();
    filling_ = false;
    lineThickness_ = 0;
    pen_ = {0, 0};
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    // Must run before the new colour is stored: the path still open belongs to the previous fill
    // and is recorded with that colour.
    closePath();
    filling_ = true;
    fillRgb_ = rgb & 0xFFFFFF;
    fillAlpha_ = clamp01(alpha);
}

void Graphics::endFill() {
    // closePath records a polygon only while filling_ is set, so clearing the flag first would
    // lose the path.
    closePath();
    filling_ = false;
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
    lineThickness_ = thickness;
    lineRgb_ = rgb & 0xFFFFFF;
    lineAlpha_ = clamp01(alpha);
}

void Graphics::moveTo(double x, double y) {
    closePath();
    pen_ = {x, y};
}

void Graphics::lineTo(double x, double y) {
    if (filling_) {
        // The path starts at the pen, so one moveTo and two lineTo calls already give the three
        // points a polygon needs.
        if (path_.empty()) path_.push_back(pen_);
        path_.push_back({x, y});
    }
    if (lineThickness_ > 0)
        shapes_.push_back(
            {Kind::Segment, pen_.x, pen_.y, x, y, lineThickness_, {}, lineRgb_, lineAlpha_});
    pen_ = {x, y};
}

void Graphics::closePath() {
    // Shorter paths enclose no area and are dropped. Shape::bounds relies on this minimum when it
    // reads the first point.
    if (filling_ && path_.size() >= 3)
        shapes_.push_back({Kind::Polygon, 0, 0, 0, 0, 0, path_, fillRgb_, fillAlpha_});
    path_.clear();
}

void Graphics::drawRect(double x, double y, double width, double height) {
    if (filling_)
        shapes_.push_back({Kind::Rect, x, y, x + width, y + height, 0, {}, fillRgb_, fillAlpha_});
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, radius * 2, radius * 2);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    if (filling_)
        shapes_.push_back(
            {Kind::Ellipse, x, y, x + width, y + height, 0, {}, fillRgb_, fillAlpha_});
}

bool Graphics::Shape::contains(double x, double y) const {
    switch (kind) {
    // The right and bottom edges are left out, so two rectangles that share an edge never both
    // claim a sample lying on it.
    case Kind::Rect: return x >= x0 && x < x1 && y >= y0 && y < y1;
    case Kind::Ellipse: {
        const double rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
        if (rx <= 0 || ry <= 0) return false;
        const double nx = (x - x0 - rx) / rx, ny = (y - y0 - ry) / ry;
        return nx * nx + ny * ny <= 1;
    }
    case Kind::Segment: return segmentDistance(x, y, x0, y0, x1, y1) <= thickness / 2;
    case Kind::Polygon: break;
    }
    // Even-odd rule.
    bool inside = false;
    // j starts at the last point, so the edge back to the first is tested too and the path need
    // not be closed by hand.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point &a = points[i], &b = points[j];
        // An edge counts only when its ends lie on different sides of y, which also keeps
        // horizontal edges, with b.y - a.y of 0, out of the division.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

Graphics::Box Graphics::Shape::bounds() const {
    if (kind == Kind::Segment) {
        const double h = thickness / 2;
        return {std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h,
                std::max(y0, y1) + h};
    }
    if (kind != Kind::Polygon) return {x0, y0, x1, y1};
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points)
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    return box;
}

void Graphics::renderInto(gpu::Bitmap& bitmap) const {
    std::vector<Shape> all = shapes_;
    // A path still open is painted as if closed, but only in this local copy, so drawing can go on
    // afterwards.
    if (filling_ && path_.size() >= 3)
        all.push_back({Kind::Polygon, 0, 0, 0, 0, 0, path_, fillRgb_, fillAlpha_});
    for (const Shape& s : all) {
        const Box box = s.bounds();
        const int px0 = std::max(0, static_cast<int>(std::floor(box.left)));
        const int py0 = std::max(0, static_cast<int>(std::floor(box.top)));
        const int px1 = std::min(bitmap.width, static_cast<int>(std::ceil(box.right)) + 1);
        const int py1 = std::min(bitmap.height, static_cast<int>(std::ceil(box.bottom)) + 1);
        for (int py = py0; py < py1; ++py) {
            for (int px = px0; px < px1; ++px) {
                int hits = 0;
                // Samples sit at the centres of a 4 x 4 grid: offsets 0.125, 0.375, 0.625 and
                // 0.875 on each axis.
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        hits += s.contains(px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples);
                if (hits == 0) continue;
                // Coverage scales the shape's alpha: 8 hits of 16 at alpha 1 blend at 0.5.
                const double a = s.alpha * hits / (kSamples * kSamples);
                bitmap.setPixel(px, py, over(bitmap.pixel(px, py), s.rgb, a));
            }
        }
    }
}

} // namespace kit::display
