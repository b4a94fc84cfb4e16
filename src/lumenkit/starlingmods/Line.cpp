/*
 * Turns two end points and a thickness into four corners, which Poly4 then places as a quad.
 */
#include "lumenkit/starlingmods/Line.h"

#include <cmath>

namespace lumenkit::starlingmods {

// The base starts with every corner at zero because the real ones need thickness, which is set
// only after the base is built.
Line::Line(double x1, double y1, double x2, double y2, double thickness_, std::uint32_t colour)
    : Poly4(0, 0, 0, 0, 0, 0, 0, 0, colour), thickness(thickness_) {
    setPosition(x1, y1, x2, y2);
}

void Line::setPosition(double x1, double y1, double x2, double y2) {
    computecorners(x1, y1, x2, y2);
    setVertexPositions(l1.x, l1.y, l2.x, l2.y, l3.x, l3.y, l4.x, l4.y);
}

void Line::computecorners(double x1, double y1, double x2, double y2) {
    from = {x1, y1};
    to = {x2, y2};
    const double len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // Two equal end points have no direction: the line is a square of its thickness there.
    const double ux = len > 0 ? (x2 - x1) / len : 1;
    const double uy = len > 0 ? (y2 - y1) / len : 0;
    const double vx = uy, vy = -ux;
    const double h = thickness * 0.5;
    // (vx, vy) runs across the line. From (0, 0) to (10, 0) with thickness 2, h is 1 and the
    // corners are (-1, -1), (-1, 1), (11, -1) and (11, 1).
    l1 = {from.x + h * vx - h * ux, from.y + h * vy - h * uy};
    l2 = {from.x - h * vx - h * ux, from.y - h * vy - h * uy};
    l3 = {to.x + h * vx + h * ux, to.y + h * vy + h * uy};
    l4 = {to.x - h * vx + h * ux, to.y - h * vy + h * uy};
}

} // namespace lumenkit::starlingmods
