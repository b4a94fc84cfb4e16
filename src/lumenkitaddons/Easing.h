#pragma once

#include <optional>
#include <string_view>

namespace dyn {
class Class;
}

namespace lumenkitaddons {

// The classic four-argument easing curves: t elapsed, b start value, c change, d duration.
// Nothing is clamped; t outside 0..d extrapolates the formula.
class Easing {
public:
    static constexpr double PI = 3.141592653589793;
    static constexpr double PI_D2 = PI * 0.5;
    static constexpr double OVERSHOOT = 1.70158;

    using Curve = double (*)(double t, double b, double c, double d);

    static double easeLinear(double t, double b, double c, double d);
    static double easeInSine(double t, double b, double c, double d);
    static double easeOutSine(double t, double b, double c, double d);
    static double easeInOutSine(double t, double b, double c, double d);
    static double easeInQuint(double t, double b, double c, double d);
    static double easeOutQuint(double t, double b, double c, double d);
    static double easeInOutQuint(double t, double b, double c, double d);
    static double easeInQuart(double t, double b, double c, double d);
    static double easeOutQuart(double t, double b, double c, double d);
    static double easeInOutQuart(double t, double b, double c, double d);
    static double easeInQuad(double t, double b, double c, double d);
    static double easeOutQuad(double t, double b, double c, double d);
    static double easeInOutQuad(double t, double b, double c, double d);
    static double easeInExpo(double t, double b, double c, double d);
    static double easeOutExpo(double t, double b, double c, double d);
    static double easeInOutExpo(double t, double b, double c, double d);
    static double easeInCircular(double t, double b, double c, double d);
    static double easeOutCircular(double t, double b, double c, double d);
    static double easeInOutCircular(double t, double b, double c, double d);
    static double easeInBack(double t, double b, double c, double d, double s = OVERSHOOT);
    static double easeOutBack(double t, double b, double c, double d, double s = OVERSHOOT);
    static double easeInOutBack(double t, double b, double c, double d, double s = OVERSHOOT);
    // The back curves with the usual overshoot, as plain curves for a tween.
    static double backIn(double t, double b, double c, double d);
    static double backOut(double t, double b, double c, double d);
    static double easeInBounce(double t, double b, double c, double d);
    static double easeOutBounce(double t, double b, double c, double d);
    static double easeInOutBounce(double t, double b, double c, double d);
    static double easeInCubic(double t, double b, double c, double d);
    static double easeOutCubic(double t, double b, double c, double d);
    static double easeInOutCubic(double t, double b, double c, double d);

    // The curve of a key ("linear", "sine_in" ... "bounce_inout"), matched exactly and
    // case-sensitively; the back curves with their default overshoot.
    static std::optional<Curve> curve(std::string_view key);

    // "lumenkitaddons.Easing": every curve and PI_D2 by name.
    static const dyn::Class& reflection();
};

} // namespace lumenkitaddons
