/*
 * Works out scalar maths, angles, ranges and rectangle tests on doubles; the maths helpers keep
 * nothing between calls, so they can be called in any order. Angles are degrees at the interface
 * and radians inside: the trigonometric wrappers convert through toradians and todegrees, while
 * getangle and anglebetween convert in place. floor, ceil and round pass their result to
 * Convert::truncate to become a 32-bit integer. reflection offers the same helpers to callers that
 * look them up by name.
 */
#include "lumenkit/Geom.h"

#include "dyn/ClassBuilder.h"
#include "lumenkit/Convert.h"

#include <cmath>

namespace lumenkit {

double Geom::abs(double x) { return std::fabs(x); }
double Geom::sqrt(double x) { return std::sqrt(x); }
double Geom::exp(double x) { return std::exp(x); }
double Geom::log(double x) { return std::log(x); }
double Geom::pow(double base, double exponent) { return std::pow(base, exponent); }
double Geom::sin(double degrees) { return std::sin(toradians(degrees)); }
double Geom::cos(double degrees) { return std::cos(toradians(degrees)); }
double Geom::tan(double degrees) { return std::tan(toradians(degrees)); }
// Input outside -1..1 gives NaN, which todegrees passes on; acos behaves the same.
double Geom::asin(double x) { return todegrees(std::asin(x)); }
double Geom::acos(double x) { return todegrees(std::acos(x)); }
double Geom::atan(double x) { return todegrees(std::atan(x)); }
// The result lies in -180..180 and grows clockwise when y points down, the opposite direction to
// getangle.
double Geom::atan2(double y, double x) { return todegrees(std::atan2(y, x)); }
double Geom::todegrees(double radians) { return radians * 180.0 / PI; }
double Geom::toradians(double degrees) { return degrees * PI / 180.0; }

std::int32_t Geom::floor(double x) { return Convert::truncate(std::floor(x)); }
std::int32_t Geom::ceil(double x) { return Convert::truncate(std::ceil(x)); }
std::int32_t Geom::round(double x) { return Convert::truncate(fround(x)); }
// Stays a double, so large values do not saturate as they do in round. floor also works below
// zero: -2.7 becomes floor(-2.2), which is -3.
double Geom::fround(double x) { return std::floor(x + 0.5); }

double Geom::max(double a, double b) { return (a > b || std::isnan(a)) ? a : b; }
double Geom::min(double a, double b) { return (a < b || std::isnan(a)) ? a : b; }

double Geom::clamp(double value, double min, double max) {
    double t = Geom::max(value, min);
    // The upper limit is applied last, so it wins when the limits are swapped: clamp(5, 10, 3) is
    // first raised to 10, then returns 3. A NaN value or min survives Geom::max and comes out as
    // NaN.
    if (t > max || std::isnan(max)) return max;
    return t;
}

double Geom::lerp(double from, double to, double amount) {
    double a = amount;
    if (a <= 0)
        a = 0;
    else if (a > 1)
        a = 1;
    return (to - from) * a + from;
}

double Geom::range_lerp(double value, double fromstart, double fromend, double tostart,
                        double toend) {
    // Not limited to the target range: mapping 0..10 to 100..200 turns 5 into 150 and 15 into 250.
    // Equal fromstart and fromend divide by zero and give an infinity or NaN.
    return (value - fromstart) * (toend - tostart) / (fromend - fromstart) + tostart;
}

double Geom::wrap(double value, double min, double max) {
    double r = max - min;
    // An empty range would make fmod return NaN.
    if (r == 0) return min;
    // fmod keeps the sign of its first argument, so r is added and the remainder taken again:
    // wrap(-30, 0, 360) goes from -30 to 330. A value equal to max comes back as min.
    return std::fmod(std::fmod(value - min, r) + r, r) + min;
}

double Geom::distance(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1;
    double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double Geom::getangle(double x1, double y1, double x2, double y2) {
    const double twopi = 2 * PI;
    double a = std::atan2(y2 - y1, x2 - x1);
    // Subtracting from a full turn reverses the direction and makes the angle positive, and fmod
    // folds a full turn to 0. A target straight below gives 360 - 90 = 270, one straight above
    // gives 90.
    return std::fmod(twopi - a, twopi) * 180.0 / PI;
}

double Geom::anglebetween(double a, double b) {
    // Sine and cosine drop whole turns, so atan2 yields the shorter way round: a = 350 and b = 10
    // differ by 340, which becomes -20, and the final minus gives 20.
    double d = (a - b) * PI / 180.0;
    return -(std::atan2(std::sin(d), std::cos(d)) * 180.0 / PI);
}

bool Geom::inbox(double x, double y, double rx, double ry, double rw, double rh) {
    return x >= rx && x < rx + rw && y >= ry && y < ry + rh;
}

bool Geom::overlap(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                   double h2) {
    // The negated form also rejects NaN sizes, which fail every comparison.
    if (!(w1 > 0 && h1 > 0 && w2 > 0 && h2 > 0)) return false;
    return std::fmax(x1, x2) < std::fmin(x1 + w1, x2 + w2) &&
           std::fmax(y1, y2) < std::fmin(y1 + h1, y2 + h2);
}

const dyn::Class& Geom::reflection() {
    using D = double;
    // Built once and kept by reference. Inside these lambdas the bare names resolve to the Geom
    // members, so sin here takes degrees.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Geom>("lumenkit.Geom")
            .constant("PI", dyn::Value(PI))
            .staticMethod("abs", [](D x) { return abs(x); })
            .staticMethod("sqrt", [](D x) { return sqrt(x); })
            .staticMethod("exp", [](D x) { return exp(x); })
            .staticMethod("log", [](D x) { return log(x); })
            .staticMethod("pow", [](D a, D b) { return pow(a, b); })
            .staticMethod("sin", [](D x) { return sin(x); })
            .staticMethod("cos", [](D x) { return cos(x); })
            .staticMethod("tan", [](D x) { return tan(x); })
            .staticMethod("asin", [](D x) { return asin(x); })
            .staticMethod("acos", [](D x) { return acos(x); })
            .staticMethod("atan", [](D x) { return atan(x); })
            .staticMethod("atan2", [](D y, D x) { return atan2(y, x); })
            .staticMethod("todegrees", [](D x) { return todegrees(x); })
            .staticMethod("toradians", [](D x) { return toradians(x); })
            .staticMethod("floor", [](D x) { return floor(x); })
            .staticMethod("ceil", [](D x) { return ceil(x); })
            .staticMethod("round", [](D x) { return round(x); })
            .staticMethod("fround", [](D x) { return fround(x); })
            .staticMethod("max", [](D a, D b) { return max(a, b); })
            .staticMethod("min", [](D a, D b) { return min(a, b); })
            .staticMethod("clamp", [](D v, D a, D b) { return clamp(v, a, b); })
            .staticMethod("lerp", [](D a, D b, D t) { return lerp(a, b, t); })
            .staticMethod("range_lerp",
                          [](D v, D a, D b, D c, D d) { return range_lerp(v, a, b, c, d); })
            .staticMethod("wrap", [](D v, D a, D b) { return wrap(v, a, b); })
            .staticMethod("distance", [](D a, D b, D c, D d) { return distance(a, b, c, d); })
            .staticMethod("getangle", [](D a, D b, D c, D d) { return getangle(a, b, c, d); })
            .staticMethod("anglebetween", [](D a, D b) { return anglebetween(a, b); })
            .staticMethod("inbox",
                          [](D x, D y, D a, D b, D c, D d) { return inbox(x, y, a, b, c, d); })
            .staticMethod("overlap", [](D a, D b, D c, D d, D e, D f, D g,
                                        D h) { return overlap(a, b, c, d, e, f, g, h); })
            .build();
    return cls;
}

} // namespace lumenkit
