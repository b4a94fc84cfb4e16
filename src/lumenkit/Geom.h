#pragma once

#include <cstdint>

namespace dyn {
class Class;
}

namespace lumenkit {

// Maths helpers with angles in degrees, rectangle tests, clamping, wrapping and
// interpolation. All are pure functions.
class Geom {
public:
    static constexpr double PI = 3.141592653589793;

    static double abs(double x);
    static double sqrt(double x);
    static double exp(double x);
    static double log(double x);
    static double pow(double base, double exponent);
    static double sin(double degrees);
    static double cos(double degrees);
    static double tan(double degrees);
    static double asin(double x);
    static double acos(double x);
    static double atan(double x);
    static double atan2(double y, double x);
    static double todegrees(double radians);
    static double toradians(double degrees);
    // Whole-number results; NaN gives 0 and values beyond 32 bits saturate.
    static std::int32_t floor(double x);
    static std::int32_t ceil(double x);
    // Halves round up: 2.5 gives 3, -2.5 gives -2.
    static std::int32_t round(double x);
    static double fround(double x);
    // a when a > b or a is NaN, else b (so a NaN on either side wins).
    static double max(double a, double b);
    static double min(double a, double b);

    static double clamp(double value, double min, double max);
    // amount is limited to 0..1: never extrapolates.
    static double lerp(double from, double to, double amount);
    static double range_lerp(double value, double fromstart, double fromend, double tostart,
                             double toend);
    static double wrap(double value, double min, double max);
    static double distance(double x1, double y1, double x2, double y2);
    // Counter-clockwise on screen (y grows down) from +x, in [0, 360).
    static double getangle(double x1, double y1, double x2, double y2);
    // b - a brought into -180..180.
    static double anglebetween(double a, double b);
    // Left and top edges inside, right and bottom outside.
    static bool inbox(double x, double y, double rx, double ry, double rw, double rh);
    // Touching edges do not overlap; empty rectangles overlap nothing.
    static bool overlap(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                        double h2);

    // "lumenkit.Geom": every helper and PI by name. Registered on first use.
    static const dyn::Class& reflection();
};

} // namespace lumenkit
