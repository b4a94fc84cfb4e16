/*
 * Computes eased values from elapsed time, start, change and duration, and offers the curves under
 * two sets of names. Most formulas first turn t into a fraction of d; the in-out forms mostly
 * scale it to 0..2 and join their halves at b + c / 2. The curve lookup hands out plain function
 * pointers by short key, which Lerp uses, while reflection exposes the functions under their own
 * names. Nothing here keeps state between calls apart from the class description, built once. The
 * formulas divide by d, so it must not be zero.
 */
#include "lumenkitaddons/Easing.h"

#include "dyn/ClassBuilder.h"

#include <cmath>
#include <utility>

namespace lumenkitaddons {

// The expressions keep the classic evaluation order, so rounding matches that form.

double Easing::easeLinear(double t, double b, double c, double d) { return c * t / d + b; }

// At t = 0 the cosine is 1 and the two c terms cancel to b; at t = d it is 0, leaving b + c.
double Easing::easeInSine(double t, double b, double c, double d) {
    return -c * std::cos(t / d * PI_D2) + c + b;
}

double Easing::easeOutSine(double t, double b, double c, double d) {
    return c * std::sin(t / d * PI_D2) + b;
}

double Easing::easeInOutSine(double t, double b, double c, double d) {
    return -c / 2 * (std::cos(PI * t / d) - 1) + b;
}

double Easing::easeInQuint(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t * t * t + b;
}

double Easing::easeOutQuint(double t, double b, double c, double d) {
    // Shifts the fraction to -1..0, where the odd power also runs from -1 to 0; adding 1 turns
    // that into 0..1.
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}

double Easing::easeInOutQuint(double t, double b, double c, double d) {
    // Dividing by half of d makes t run 0..2. With b 0, c 10, d 4: t = 1 becomes 0.5 and gives 5 *
    // 0.03125 = 0.15625; t = 3 becomes 1.5, then -0.5, and gives 5 * 1.96875 = 9.84375.
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

double Easing::easeInQuart(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t * t + b;
}

double Easing::easeOutQuart(double t, double b, double c, double d) {
    t = t / d - 1;
    // An even power loses the sign of t, so the rise has to be 1 - t^4, which is why c is negated
    // here and not in the quint form.
    return -c * (t * t * t * t - 1) + b;
}

double Easing::easeInOutQuart(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

double Easing::easeInQuad(double t, double b, double c, double d) {
    t /= d;
    return c * t * t + b;
}

double Easing::easeOutQuad(double t, double b, double c, double d) {
    t /= d;
    // The same as 1 - (1 - t)^2: at half time 0.5 * 1.5 = 0.75 of the change is done.
    return -c * t * (t - 2) + b;
}

double Easing::easeInOutQuad(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    // Shifts by 1, not by 2 as the higher powers do, because the formula holds a t - 2 factor
    // itself. At the end t = 1 gives -1 - 1 = -2, and -c / 2 times that is c.
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

double Easing::easeInExpo(double t, double b, double c, double d) {
    // The power never falls to 0: at the start it would still add c / 1024, so b is returned
    // outright.
    if (t == 0) return b;
    return c * std::pow(2.0, 10 * (t / d - 1)) + b;
}

double Easing::easeOutExpo(double t, double b, double c, double d) {
    // The formula ends c / 1024 short of the target, so the exact end is a case of its own.
    if (t == d) return b + c;
    return c * (-std::pow(2.0, -10 * t / d) + 1) + b;
}

double Easing::easeInOutExpo(double t, double b, double c, double d) {
    // Both end tests compare the raw t, so they must come before the rescaling. Without them each
    // end would be off by c / 2048.
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2.0, 10 * (t - 1)) + b;
    t -= 1;
    return c / 2 * (-std::pow(2.0, -10 * t) + 2) + b;
}

// Follows a quarter circle. Past t = d the root's argument turns negative and the result is NaN,
// so t must not exceed d.
double Easing::easeInCircular(double t, double b, double c, double d) {
    t /= d;
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}

double Easing::easeOutCircular(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}

double Easing::easeInOutCircular(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

// A positive s makes the curve dip to the far side of b first: the bracket is negative while t / d
// is below s / (s + 1), about 0.63 for the default. At t = d the bracket is 1, so the end is b + c
// whatever s is.
double Easing::easeInBack(double t, double b, double c, double d, double s) {
    t /= d;
    return c * t * t * ((s + 1) * t - s) + b;
}

double Easing::easeOutBack(double t, double b, double c, double d, double s) {
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}

double Easing::easeInOutBack(double t, double b, double c, double d, double s) {
    // Both halves use the scaled k. Where they join, its terms cancel, so they meet at b + c / 2
    // for any s.
    const double k = s * 1.525;
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((k + 1) * t - k)) + b;
    t -= 2;
    return c / 2 * (t * t * ((k + 1) * t + k) + 2) + b;
}

// Plays easeOutBounce backwards: time is mirrored to d - t and the result taken from c. At t = 0
// that is c - c, which leaves b.
double Easing::easeInBounce(double t, double b, double c, double d) {
    return c - easeOutBounce(d - t, 0, c, d) + b;
}

// Four parabolas of equal steepness, split at 4/11, 8/11 and 10/11 of the duration. Each later one
// is centred in its span and lifted so that it reaches the full change at both edges, which keeps
// the pieces joined.
double Easing::easeOutBounce(double t, double b, double c, double d) {
    t /= d;
    if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
    if (t < 2 / 2.75) {
        // With b 0, c 1, d 1 and t 0.5: 0.5 - 0.545455 = -0.045455, whose square times 7.5625 is
        // 0.015625; adding 0.75 gives 0.765625.
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + 0.75) + b;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + 0.9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
}

double Easing::easeInOutBounce(double t, double b, double c, double d) {
    // Each half runs a whole bounce at double speed from 0 and halves the result; b is added
    // outside, or it would be halved too.
    if (t < d / 2) return easeInBounce(t * 2, 0, c, d) * 0.5 + b;
    return easeOutBounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

double Easing::easeInCubic(double t, double b, double c, double d) {
    t /= d;
    return c * t * t * t + b;
}

double Easing::easeOutCubic(double t, double b, double c, double d) {
    t = t / d - 1;
    return c * (t * t * t + 1) + b;
}

double Easing::easeInOutCubic(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

// Default arguments are not part of a function pointer's type, so the five-parameter curves cannot
// serve as a Curve. These wrappers fix s at OVERSHOOT.
double Easing::backIn(double t, double b, double c, double d) { return easeInBack(t, b, c, d); }
double Easing::backOut(double t, double b, double c, double d) { return easeOutBack(t, b, c, d); }

namespace {

double backInOut(double t, double b, double c, double d) {
    return Easing::easeInOutBack(t, b, c, d);
}

// Keys must stay unique: the lookup returns the first match, so a later duplicate would never be
// reached.
const std::pair<std::string_view, Easing::Curve> CURVES[] = {
    {"linear", Easing::easeLinear},
    {"sine_in", Easing::easeInSine},
    {"sine_out", Easing::easeOutSine},
    {"sine_inout", Easing::easeInOutSine},
    {"quint_in", Easing::easeInQuint},
    {"quint_out", Easing::easeOutQuint},
    {"quint_inout", Easing::easeInOutQuint},
    {"quart_in", Easing::easeInQuart},
    {"quart_out", Easing::easeOutQuart},
    {"quart_inout", Easing::easeInOutQuart},
    {"quad_in", Easing::easeInQuad},
    {"quad_out", Easing::easeOutQuad},
    {"quad_inout", Easing::easeInOutQuad},
    {"expo_in", Easing::easeInExpo},
    {"expo_out", Easing::easeOutExpo},
    {"expo_inout", Easing::easeInOutExpo},
    {"circular_in", Easing::easeInCircular},
    {"circular_out", Easing::easeOutCircular},
    {"circular_inout", Easing::easeInOutCircular},
    {"cubic_in", Easing::easeInCubic},
    {"cubic_out", Easing::easeOutCubic},
    {"cubic_inout", Easing::easeInOutCubic},
    {"back_in", Easing::backIn},
    {"back_out", Easing::backOut},
    {"back_inout", backInOut},
    {"bounce_in", Easing::easeInBounce},
    {"bounce_out", Easing::easeOutBounce},
    {"bounce_inout", Easing::easeInOutBounce},
};

} // namespace

std::optional<Easing::Curve> Easing::curve(std::string_view key) {
    for (const auto& [name, fn] : CURVES) {
        if (name == key) return fn;
    }
    // Lerp::to_value answers this case with its start value.
    return std::nullopt;
}

namespace {

const dyn::Class& buildreflection() {
    using D = double;
    using E = Easing;
    auto builder = dyn::ClassBuilder<Easing>("lumenkitaddons.Easing");
    builder.constant("PI_D2", dyn::Value(E::PI_D2));
    struct Named {
        const char* name;
        E::Curve curve;
    };
    // Curves of the common four-argument form share one loop; the back curves also take s and are
    // added one by one below.
    static const Named plain[] = {
        {"easeLinear", E::easeLinear},
        {"easeInSine", E::easeInSine},
        {"easeOutSine", E::easeOutSine},
        {"easeInOutSine", E::easeInOutSine},
        {"easeInQuint", E::easeInQuint},
        {"easeOutQuint", E::easeOutQuint},
        {"easeInOutQuint", E::easeInOutQuint},
        {"easeInQuart", E::easeInQuart},
        {"easeOutQuart", E::easeOutQuart},
        {"easeInOutQuart", E::easeInOutQuart},
        {"easeInQuad", E::easeInQuad},
        {"easeOutQuad", E::easeOutQuad},
        {"easeInOutQuad", E::easeInOutQuad},
        {"easeInExpo", E::easeInExpo},
        {"easeOutExpo", E::easeOutExpo},
        {"easeInOutExpo", E::easeInOutExpo},
        {"easeInCircular", E::easeInCircular},
        {"easeOutCircular", E::easeOutCircular},
        {"easeInOutCircular", E::easeInOutCircular},
        {"easeInBounce", E::easeInBounce},
        {"easeOutBounce", E::easeOutBounce},
        {"easeInOutBounce", E::easeInOutBounce},
        {"easeInCubic", E::easeInCubic},
        {"easeOutCubic", E::easeOutCubic},
        {"easeInOutCubic", E::easeInOutCubic},
    };
    for (const Named& n : plain) {
        builder.staticMethod(n.name, [f = n.curve](D t, D b, D c, D d) { return f(t, b, c, d); });
    }
    const dyn::Value none;
    // One entry for each parameter, in order, so that the overshoot lands on s, the fifth.
    const std::vector<dyn::Value> overshoot = {none, none, none, none, dyn::Value(E::OVERSHOOT)};
    builder
        .staticMethod("easeInBack",
                      [](D t, D b, D c, D d, D s) { return E::easeInBack(t, b, c, d, s); })
        .defaults(overshoot)
        .staticMethod("easeOutBack",
                      [](D t, D b, D c, D d, D s) { return E::easeOutBack(t, b, c, d, s); })
        .defaults(overshoot)
        .staticMethod("easeInOutBack",
                      [](D t, D b, D c, D d, D s) { return E::easeInOutBack(t, b, c, d, s); })
        .defaults(overshoot);
    return builder.build();
}

} // namespace

// The class is built on the first call, and later calls return the same reference.
const dyn::Class& Easing::reflection() {
    static const dyn::Class& cls = buildreflection();
    return cls;
}

} // namespace lumenkitaddons
