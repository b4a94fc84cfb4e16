/*
 * Checks cubic easing curves against known outputs, then what lies behind them: the sharing and
 * key text of getBezier, the sample table and the solving of x for the curve parameter. The table
 * cases go through getBezier and ease() alone, while the later tests read sampleValues, getTForX
 * and calcBezier directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "utils/animation/BezierEasing.h"

using utils::BezierEasing;

namespace {

// A tolerance of 0 asks for exact equality, which suits the ends and the straight curves. With y1
// at 1.5 the output may pass 1, as 1.08 at x 0.6 does.
struct EaseCase {
    double x1, y1, x2, y2, x, expected, tolerance;
};

class BezierEaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(BezierEaseTable, EasesAsTheCurveSays) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(BezierEasing::getBezier(c.x1, c.y1, c.x2, c.y2)->ease(c.x), c.expected,
                c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, BezierEaseTable,
    ::testing::Values(EaseCase{0.25, 0.1, 0.25, 1, 0.5, 0.80240, 5e-6},
                      EaseCase{0.25, 0.1, 0.25, 1, 0.25, 0.40851, 5e-6},
                      EaseCase{0.42, 0, 0.58, 1, 0.5, 0.5, 1e-9},
                      EaseCase{0.3, 1.5, 0.7, 1, 0.6, 1.08, 0.01},
                      // The ends never touch the table.
                      EaseCase{0.25, 0.1, 0.25, 1, 0, 0, 0}, EaseCase{0.25, 0.1, 0.25, 1, 1, 1, 0},
                      // A straight curve passes any input, also outside [0, 1].
                      EaseCase{0.3, 0.3, 0.6, 0.6, 1.7, 1.7, 0},
                      EaseCase{0.3, 0.3, 0.6, 0.6, -0.4, -0.4, 0},
                      // Past sample 9 the last interval is solved.
                      EaseCase{0.42, 0, 0.58, 1, 0.97, 0.9978, 0.001}));

TEST(BezierEasingTest, SharesOneCurvePerKeyAndKeysInShortestForm) {
    auto a = BezierEasing::getBezier(0.25, 0.1, 0.25, 1);
    // Compares pointers, so a second request must give the same object, not merely an equal one.
    EXPECT_EQ(a, BezierEasing::getBezier(0.25, 0.1, 0.25, 1));
    EXPECT_NE(a, BezierEasing::getBezier(0.25, 0.1, 0.25, 0.9));
    EXPECT_EQ(BezierEasing::cacheKey(0.25, 0.1, 0.25, 1), "bez_0p25_0p1_0p25_1");
    EXPECT_EQ(BezierEasing::cacheKey(0.833, 0.833, 0.167, 0.167), "bez_0p833_0p833_0p167_0p167");
    EXPECT_EQ(BezierEasing::cacheKey(0.00001, 0, 1, 1), "bez_1e-05_0_1_1");
}

TEST(BezierEasingTest, StraightCurveLeavesItsTableEmpty) {
    auto e = BezierEasing::getBezier(0.2, 0.2, 0.9, 0.9);
    for (double v : e->sampleValues) EXPECT_EQ(v, 0);
    auto curved = BezierEasing::getBezier(0.42, 0, 0.58, 1);
    EXPECT_NEAR(curved->sampleValues[10], 1.0, 1e-12);
}

TEST(BezierEasingTest, BisectsWhereTheSlopeIsFlat) {
    // Control x values near 0 and 1 flatten the curve's x at both ends.
    auto e = BezierEasing::getBezier(0.99, 0, 0.01, 1);
    // At t = 0.5 the slope of x is 0.75 * 0.99 - 1.5 * 0.98 + 0.75 * 0.99 = 0.015, so many t give
    // nearly the same x. The check puts t back through the curve instead of comparing t itself.
    double t = e->getTForX(0.5);
    EXPECT_NEAR(BezierEasing::calcBezier(t, 0.99, 0.01), 0.5, 1e-3);
}

} // namespace
