#pragma once

#include <cstdint>

#include "lumenkit/starlingmods/Poly4.h"

namespace lumenkit::starlingmods {

// A straight line `thickness` wide between two points, with square ends reaching half the
// thickness beyond each point.
class Line : public Poly4 {
public:
    Line(double x1, double y1, double x2, double y2, double thickness, std::uint32_t colour);

    // Moves the end points and recomputes the corners with the current thickness.
    void setPosition(double x1, double y1, double x2, double y2);

    Point from, to;
    Point l1, l2, l3, l4;
    double thickness = 1;

private:
    void computecorners(double x1, double y1, double x2, double y2);
};

} // namespace lumenkit::starlingmods
