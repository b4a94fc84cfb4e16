#pragma once

#include <array>
#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace utils {

// A cubic timing curve from (0, 0) to (1, 1) with two inner control points. Curves are
// shared process-wide by their control values through getBezier and never change.
class BezierEasing : public dyn::Reflected {
public:
    BezierEasing(double x1, double y1, double x2, double y2);

    static std::shared_ptr<BezierEasing> getBezier(double x1, double y1, double x2, double y2);
    // "bez_" and the four numbers in %.15g, dots turned into "p".
    static std::string cacheKey(double x1, double y1, double x2, double y2);

    double ease(double x) const;
    double getTForX(double x) const;

    static double calcBezier(double t, double a1, double a2);
    static double getSlope(double t, double a1, double a2);
    static double newtonRaphsonIterate(double x, double guessT, double x1, double x2);
    static double binarySubdivide(double x, double a, double b, double x1, double x2);

    static const dyn::Class& reflection();

    double mX1, mY1, mX2, mY2;
    std::array<double, 11> sampleValues{};
};

} // namespace utils
