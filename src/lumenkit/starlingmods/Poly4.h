#pragma once

#include <cstdint>

#include "kit/display/Quad.h"

namespace lumenkit::starlingmods {

struct Point {
    double x = 0;
    double y = 0;
};

// A quad whose four corners can be placed anywhere: any quadrilateral, or a triangle when
// two corners coincide. Corners 1..4 are vertices 0..3 (triangles 0-1-2 and 1-3-2); the
// object sits at the corners' top-left and its vertices are relative to that.
class Poly4 : public kit::display::Quad {
public:
    Poly4(double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0, double x3 = 0, double y3 = 0,
          double x4 = 0, double y4 = 0, std::uint32_t colour = 0xFFFFFF);

    void setVertexPositions(double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0,
                            double x3 = 0, double y3 = 0, double x4 = 0, double y4 = 0);
    static double min4(double a, double b, double c, double d);
    static double max4(double a, double b, double c, double d);

    Point p1, p2, p3, p4;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    Point _lowerRight;
};

} // namespace lumenkit::starlingmods
