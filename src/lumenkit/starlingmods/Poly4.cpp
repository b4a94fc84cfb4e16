/*
 * Places a quad by four free corners. The constructor and later changes both go through
 * setVertexPositions, which keeps the corners, their bounds, the vertices and the object's
 * position in step.
 */
#include "lumenkit/starlingmods/Poly4.h"

#include <algorithm>

namespace lumenkit::starlingmods {

Poly4::Poly4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
             std::uint32_t colour)
    : kit::display::Quad(1, 1, colour) {
    setVertexPositions(x1, y1, x2, y2, x3, y3, x4, y4);
}

// A zero width or height is fine here: the shape is only ever drawn from its vertices.
void Poly4::setVertexPositions(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4) {
    p1 = {x1, y1};
    p2 = {x2, y2};
    p3 = {x3, y3};
    p4 = {x4, y4};
    xmin = min4(x1, x2, x3, x4);
    ymin = min4(y1, y2, y3, y4);
    xmax = max4(x1, x2, x3, x4);
    ymax = max4(y1, y2, y3, y4);
    // Corners (10, 20), (30, 20), (10, 50), (30, 50) give vertices (0, 0), (20, 0), (0, 30), (20,
    // 30).
    const Point corners[] = {p1, p2, p3, p4};
    for (int i = 0; i < 4; ++i)
        setVertexPosition(i, static_cast<float>(corners[i].x - xmin),
                          static_cast<float>(corners[i].y - ymin));
    // Adds back the offset the loop subtracted, and so replaces any position set on the object
    // before.
    setPosition(static_cast<float>(xmin), static_cast<float>(ymin));
    _lowerRight = {xmax - xmin, ymax - ymin};
}

double Poly4::min4(double a, double b, double c, double d) { return std::min({a, b, c, d}); }

double Poly4::max4(double a, double b, double c, double d) { return std::max({a, b, c, d}); }

} // namespace lumenkit::starlingmods
