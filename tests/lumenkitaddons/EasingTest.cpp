/*
 * Checks the easing curves against independently written formulas. Each reference is a function of
 * the elapsed fraction x alone, and out and in-out forms are built from the in form by reflection
 * and halving. The main test scales a reference by start b, change c and duration d and compares
 * it with the library curve looked up by key. The same table of keys then drives the zero-duration
 * test, so a curve added there is covered by both.
 */
#include "lumenkitaddons/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using lumenkitaddons::Easing;

namespace {

// The curves as fractions u(x) of the change, written from their textbook definitions
// (in-out curves as halves of the in curve), independent of the evaluation order used.
using Unit = std::function<double(double)>;
const double PI = 3.141592653589793;
// The customary back overshoot, which carries the curve about a tenth of the change past its end.
const double S = 1.70158;

// Four parabolas that meet at their joints: at x = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1
// and the second 0.25 + 0.75 = 1.
double bounce(double x) {
    const double k = 7.5625;
    if (x < 1 / 2.75) return k * x * x;
    if (x < 2 / 2.75) return k * std::pow(x - 1.5 / 2.75, 2) + 0.75;
    if (x < 2.5 / 2.75) return k * std::pow(x - 2.25 / 2.75, 2) + 0.9375;
    return k * std::pow(x - 2.625 / 2.75, 2) + 0.984375;
}
// Turns an in curve half a turn about the middle, so it starts fast and ends slowly. The parameter
// is captured by value because the returned function outlives it.
Unit out(Unit in) {
    return [in](double x) { return 1 - in(1 - x); };
}
// Plays the in curve at double speed and half height, then its mirror image. For the square, x =
// 0.25 gives 0.5² / 2 = 0.125 and x = 0.75 gives 1 - 0.125 = 0.875.
Unit inout(Unit in) {
    return [in](double x) { return x < 0.5 ? in(2 * x) / 2 : 1 - in(2 - 2 * x) / 2; };
}
Unit power(double n) {
    return [n](double x) { return std::pow(x, n); };
}
// Goes negative while (s + 1)x is below s, which is the pull back before the start.
Unit back(double s) {
    return [s](double x) { return x * x * ((s + 1) * x - s); };
}

struct Curve {
    const char* key;
    Unit unit;
};

const std::vector<Curve>& curves() {
    static const Unit sine = [](double x) { return 1 - std::cos(x * PI / 2); };
    // The power alone would give 2^-10 at x = 0, not 0, so the start is a separate case.
    static const Unit expo = [](double x) { return x == 0 ? 0 : std::pow(2, 10 * (x - 1)); };
    static const Unit circ = [](double x) { return 1 - std::sqrt(1 - x * x); };
    static const Unit bin = [](double x) { return 1 - bounce(1 - x); };
    // The in-out back curve widens the overshoot by 1.525, because halving the curve would also
    // halve how far it swings past the ends.
    static const std::vector<Curve> list = {
        {"linear", [](double x) { return x; }},
        {"sine_in", sine},
        {"sine_out", out(sine)},
        {"sine_inout", inout(sine)},
        {"quint_in", power(5)},
        {"quint_out", out(power(5))},
        {"quint_inout", inout(power(5))},
        {"quart_in", power(4)},
        {"quart_out", out(power(4))},
        {"quart_inout", inout(power(4))},
        {"quad_in", power(2)},
        {"quad_out", out(power(2))},
        {"quad_inout", inout(power(2))},
        {"expo_in", expo},
        {"expo_out", [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
        {"expo_inout",
         [](double x) {
             // Both ends are exact by this case alone: at 0 the formula would leave 2^-10 / 2,
             // about 0.0005.
             if (x == 0 || x == 1) return x;
             return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
         }},
        {"circular_in", circ},
        {"circular_out", out(circ)},
        {"circular_inout", inout(circ)},
        {"cubic_in", power(3)},
        {"cubic_out", out(power(3))},
        {"cubic_inout", inout(power(3))},
        {"back_in", back(S)},
        {"back_out", out(back(S))},
        {"back_inout", inout(back(S * 1.525))},
        {"bounce_in", bin},
        {"bounce_out", bounce},
        {"bounce_inout", inout(bin)},
    };
    return list;
}

TEST(EasingTest, AllCurvesMatchTheirClosedForms) {
    // Stops a dropped table entry from quietly shrinking the coverage of this test and the
    // zero-duration one.
    ASSERT_EQ(curves().size(), 28u);
    // The points fall on both sides of one half and in all four pieces of the bounce.
    const double points[] = {0, 0.05, 0.2, 0.3, 0.42, 0.5, 0.55, 0.7, 0.8, 0.93, 1};
    struct Span {
        double b, c, d;
    };
    // Covers the plain unit case, a falling value with an offset, and a larger span. For quad_in
    // at x = 0.5 the second one gives 3 - 7.5 * 0.25 = 1.125 at time 1.
    const Span spans[] = {{0, 1, 1}, {3, -7.5, 2}, {-100, 250, 60}};
    for (const Curve& curve : curves()) {
        auto fn = Easing::curve(curve.key);
        // Has to be an assertion that ends the test, since dereferencing an empty optional below
        // is undefined.
        ASSERT_TRUE(fn.has_value()) << curve.key;
        for (const Span& s : spans) {
            for (double x : points) {
                double want = s.b + s.c * curve.unit(x);
                EXPECT_NEAR((*fn)(x * s.d, s.b, s.c, s.d), want, 1e-12 * (1 + std::fabs(s.c)))
                    << curve.key << " at x = " << x << ", b = " << s.b;
            }
        }
    }
}

TEST(EasingTest, KeysAreExact) {
    // Lookup does no trimming, case folding or separator matching, and an unknown name gives an
    // empty result rather than a default curve.
    for (const char* key : {"Linear", "sine-in", "", "elastic_in", "bounce_inout "}) {
        EXPECT_FALSE(Easing::curve(key).has_value()) << key;
    }
}

TEST(EasingTest, EndsAndSpecialCases) {
    // The ends are compared exactly, because an exponential only approaches its limit and needs
    // its own case to reach 5 or 5 + 3 = 8.
    EXPECT_EQ(Easing::easeInExpo(0, 5, 3, 2), 5.0);
    EXPECT_EQ(Easing::easeOutExpo(2, 5, 3, 2), 8.0);
    EXPECT_EQ(Easing::easeInOutExpo(0, 5, 3, 2), 5.0);
    EXPECT_EQ(Easing::easeInOutExpo(2, 5, 3, 2), 8.0);
    // 0.5 falls in the second parabola: 7.5625 * (0.5 - 1.5 / 2.75)² + 0.75 = 0.015625 + 0.75.
    EXPECT_NEAR(Easing::easeOutBounce(0.5, 0, 1, 1), 0.765625, 1e-12);
    // The overshoot of about a tenth of the change, below the start and above the end.
    EXPECT_NEAR(Easing::easeInBack(0.42, 0, 1, 1), -0.1, 0.01);
    // 0.58 is 1 - 0.42, so the out curve peaks where the in curve has its dip, mirrored to 1.1.
    EXPECT_NEAR(Easing::easeOutBack(0.58, 0, 1, 1), 1.1, 0.01);
    for (double t : {0.1, 0.3, 0.5, 0.8}) {
        EXPECT_NEAR(Easing::easeInBack(t, 1, 2, 1, 0), Easing::easeInCubic(t, 1, 2, 1), 1e-12);
        EXPECT_NEAR(Easing::easeOutBack(t, 1, 2, 1, 0), Easing::easeOutCubic(t, 1, 2, 1), 1e-12);
        EXPECT_NEAR(Easing::easeInOutBack(t, 1, 2, 1, 0), Easing::easeInOutCubic(t, 1, 2, 1),
                    1e-12);
    }
}

TEST(EasingTest, ZeroDurationGivesNotANumberButForExpo) {
    for (const Curve& curve : curves()) {
        // Time over duration is 0 / 0 here, hence NaN. The expo curves test for an end before
        // dividing: time 0 returns the start, 4, while expo_out sees time equal to duration and
        // returns 4 + 6 = 10.
        double v = (*Easing::curve(curve.key))(0, 4, 6, 0);
        std::string key = curve.key;
        if (key == "expo_in" || key == "expo_inout")
            EXPECT_EQ(v, 4.0) << key;
        else if (key == "expo_out")
            EXPECT_EQ(v, 10.0) << key;
        else
            EXPECT_TRUE(std::isnan(v)) << key << " gives " << v;
    }
}

} // namespace
