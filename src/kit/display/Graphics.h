#pragma once

#include <cstdint>
#include <vector>

#include "kit/gpu/Bitmap.h"

namespace kit::display {

// A vector drawing: filled rectangles, circles, ellipses and paths, and stroked lines, kept
// as a list of shapes and rendered into a bitmap on the CPU (the drawable sprites turn the
// result into a texture once). Colours are 0xRRGGBB with a separate alpha.
class Graphics {
public:
    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1.0);
    void endFill();
    // A thickness of 0 or less stops stroking.
    void lineStyle(double thickness = 0, std::uint32_t rgb = 0, double alpha = 1.0);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double width, double height);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    // Paints the drawing over the bitmap's pixels (source over, straight alpha), 1:1 at its
    // origin; pixels outside the bitmap are left out.
    void renderInto(gpu::Bitmap& bitmap) const;
    bool empty() const { return shapes_.empty() && path_.size() < 3; }

private:
    struct Point {
        double x, y;
    };
    struct Box {
        double left, top, right, bottom;
    };
    enum class Kind { Rect, Ellipse, Polygon, Segment };
    struct Shape {
        Kind kind;
        double x0, y0, x1, y1; // box, or the segment's ends
        double thickness;
        std::vector<Point> points;
        std::uint32_t rgb;
        double alpha;
        bool contains(double x, double y) const;
        Box bounds() const;
    };
    void closePath();

    std::vector<Shape> shapes_;
    std::vector<Point> path_;
    bool filling_ = false;
    std::uint32_t fillRgb_ = 0;
    double fillAlpha_ = 1;
    double lineThickness_ = 0;
    std::uint32_t lineRgb_ = 0;
    double lineAlpha_ = 1;
    Point pen_{0, 0};
};

} // namespace kit::display
