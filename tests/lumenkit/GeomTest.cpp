/*
 * Checks the Geom helpers against tables of worked results, then their answers for NaN and for
 * values too large for an int. The table entries call Geom while the array is being built, and the
 * loop afterwards compares the results, naming the failing case. The expected values fix the
 * conventions callers rely on: half-open boxes and ranges, angles in degrees and a y axis that
 * points down.
 */
#include "lumenkit/Geom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using lumenkit::Geom;

namespace {

// Ordered comparisons with NaN are false, which is how a NaN coordinate ends up outside a box.
const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(GeomTest, RectangleTests) {
    struct Case {
        bool got, want;
        const char* what;
    };
    // Boxes include their left and top edges but not their right and bottom ones: x = 10 with
    // width 4 covers 10 up to, but not including, 14. A width of -3 from x = 5 is not turned round
    // to cover 2 to 5; it overlaps nothing.
    const Case cases[] = {
        {Geom::inbox(10, 5, 10, 5, 4, 4), true, "top-left corner inside"},
        {Geom::inbox(14, 5, 10, 5, 4, 4), false, "right edge outside"},
        {Geom::inbox(10, 9, 10, 5, 4, 4), false, "bottom edge outside"},
        {Geom::inbox(10, 5, 10, 5, 0, 4), false, "zero width"},
        {Geom::inbox(NaN, 5, 10, 5, 4, 4), false, "NaN"},
        {Geom::overlap(0, 0, 10, 10, 10, 0, 10, 10), false, "shared edge"},
        {Geom::overlap(0, 0, 10, 10, 10, 10, 5, 5), false, "shared corner"},
        {Geom::overlap(0, 0, 10, 10, 9.5, 9.5, 1, 1), true, "corner overlap"},
        {Geom::overlap(0, 0, 10, 10, 2, 2, 0, 5), false, "empty inside"},
        {Geom::overlap(5, 0, -3, 10, 0, 0, 10, 10), false, "negative width"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(GeomTest, ValuesFromTheTable) {
    struct Case {
        double got, want;
        const char* what;
    };
    // Halves round towards positive infinity, so 2.5 gives 3 but -2.5 gives -2. With crossed
    // bounds clamp lets the upper one win: 2 is raised to 5, then cut to 3. lerp limits its
    // fraction to 0 to 1, whereas range_lerp runs on past the end: 15 in 0 to 10 maps to 250.
    const Case cases[] = {
        {Geom::clamp(5, 0, 3), 3, "clamp above"},
        {Geom::clamp(-1, 0, 3), 0, "clamp below"},
        {Geom::clamp(2, 5, 3), 3, "clamp crossed bounds"},
        {Geom::lerp(10, 20, 1.5), 20, "lerp beyond"},
        {Geom::lerp(10, 20, -1), 10, "lerp before"},
        {Geom::lerp(10, 20, 0.25), 12.5, "lerp"},
        {Geom::range_lerp(5, 0, 10, 100, 200), 150, "range_lerp"},
        {Geom::range_lerp(15, 0, 10, 100, 200), 250, "range_lerp extrapolates"},
        {static_cast<double>(Geom::round(0.5)), 1, "round half"},
        {static_cast<double>(Geom::round(-0.5)), 0, "round minus half"},
        {static_cast<double>(Geom::round(2.5)), 3, "round 2.5"},
        {static_cast<double>(Geom::round(-2.5)), -2, "round -2.5"},
        {Geom::fround(1.5), 2.0, "fround"},
        {static_cast<double>(Geom::floor(-0.5)), -1, "floor"},
        {static_cast<double>(Geom::ceil(-0.5)), 0, "ceil"},
        {Geom::atan2(1, 0), 90, "atan2 up"},
        {Geom::atan2(0, -1), 180, "atan2 left"},
        {Geom::acos(0), 90, "acos"},
        {Geom::sin(90), 1, "sin"},
        {Geom::cos(180), -1, "cos"},
        {Geom::getangle(0, 0, 0, -10), 90, "angle up"},
        {Geom::getangle(0, 0, 0, 10), 270, "angle down"},
        {Geom::getangle(0, 0, -1, 0), 180, "angle left"},
        {Geom::getangle(3, 3, 3, 3), 0, "angle same point"},
        {Geom::distance(0, 0, 3, 4), 5, "distance"},
        {Geom::wrap(370, 0, 360), 10, "wrap above"},
        {Geom::wrap(-10, 0, 360), 350, "wrap below"},
        {Geom::wrap(360, 0, 360), 0, "wrap end"},
        {Geom::wrap(0, 10, 0), 10, "wrap reversed"},
        {Geom::wrap(7, 4, 4), 4, "wrap empty range"},
        {Geom::abs(-0.0), 0, "abs of minus zero"},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.want) << c.what;
    // The table cannot see this, since 0.0 and -0.0 compare equal.
    EXPECT_FALSE(std::signbit(Geom::abs(-0.0)));
}

TEST(GeomTest, AnglesBetween) {
    struct Case {
        double a, b, want;
    };
    // The turn is signed and takes the short way through zero: 350 to 10 is 20, not -340. A half
    // turn keeps the sign of b - a, hence both -180 and 180.
    const Case cases[] = {
        {10, 30, 20}, {350, 10, 20}, {30, 10, -20}, {180, 0, -180}, {0, 180, 180}};
    for (const Case& c : cases) EXPECT_NEAR(Geom::anglebetween(c.a, c.b), c.want, 1e-9) << c.a;
}

TEST(GeomTest, NaNAndHugeValuesAreDefined) {
    // Both argument orders are tried because a plain comparison would lose the NaN in one of them:
    // std::max(1.0, NaN) returns 1.
    EXPECT_TRUE(std::isnan(Geom::max(1, NaN)));
    EXPECT_TRUE(std::isnan(Geom::max(NaN, 1)));
    EXPECT_TRUE(std::isnan(Geom::min(1, NaN)));
    EXPECT_TRUE(std::isnan(Geom::min(NaN, 1)));
    EXPECT_TRUE(std::isnan(Geom::clamp(NaN, 0, 3)));
    EXPECT_TRUE(std::isnan(Geom::clamp(1, 0, NaN)));
    EXPECT_TRUE(std::isnan(Geom::lerp(0, 1, NaN)));
    // Converting NaN or an out-of-range double to int is undefined in C++, so these need defined
    // results: 0 for NaN and the nearest int limit otherwise.
    EXPECT_EQ(Geom::floor(NaN), 0);
    EXPECT_EQ(Geom::ceil(1e30), 2147483647);
    EXPECT_EQ(Geom::round(-1e30), -2147483647 - 1);
}

} // namespace
