/*
 * Checks the glow's pulse by stepping a fake clock and the shared tweens together, then by setting
 * the pulse directly. A full pulse is one leg from blur 16 and alpha 2.0 down to blur 0 and alpha
 * 0.2, and one leg back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/tween/Tweens.h"
#include "utils/animation/SuperGlowFilter.h"

using utils::SuperGlowFilter;

namespace {

class SuperGlowFilterTest : public ::testing::Test {
protected:
    // The pulse doesn't end by itself, so a glow left undisposed would otherwise stay among the
    // shared tweens for the next test.
    void TearDown() override { kit::tween::Tweens::shared().clear(); }
    // Steps one frame at a time, 60 to the second: 0.5 makes 30 updates.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) {
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
        }
    }
    // Declared before the guard that is built on it, so it is also destroyed after it.
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
};

TEST_F(SuperGlowFilterTest, PulsesDownAndBackForEver) {
    auto glow = SuperGlowFilter::make(0xFFFFFF, 2.0, 16.0, 0.8);
    EXPECT_EQ(glow->seconds, 2.0);
    seconds(1.0);
    EXPECT_NEAR(glow->alpha(), 0.2, 1e-9);
    EXPECT_NEAR(glow->blur(), 0, 1e-9);
    seconds(1.0);
    EXPECT_NEAR(glow->alpha(), 2.0, 1e-9);
    seconds(0.5);
    // Cubic ease-in: an eighth of the way at half the leg.
    EXPECT_NEAR(glow->blur(), 16 - 16 * 0.125, 1e-6);
    glow->dispose();
    double after = glow->blur();
    seconds(0.5);
    EXPECT_EQ(glow->blur(), after);
}

TEST_F(SuperGlowFilterTest, NewLengthAppliesFromTheNextLeg) {
    auto glow = SuperGlowFilter::make(0xFFFFFF, 2.0, 16.0, 0.8);
    seconds(0.5);
    EXPECT_EQ(glow->set_seconds(4.0), 4.0);
    // Completes the one-second leg already running, which the new length leaves alone.
    seconds(0.5);
    EXPECT_NEAR(glow->alpha(), 0.2, 1e-9);
    // The new legs last two seconds and lead back up from the faint end.
    seconds(1.0);
    EXPECT_NEAR(glow->blur(), 16 * 0.5 * 0.5 * 0.5, 1e-6);
    seconds(1.0);
    EXPECT_NEAR(glow->blur(), 16, 1e-6);
    seconds(2.0);
    EXPECT_NEAR(glow->blur(), 0, 1e-6);
}

TEST_F(SuperGlowFilterTest, ManualPulseAndPaddingBeyondTheBlur) {
    SuperGlowFilter glow(0xFFFFFF, 2.0, 16.0, 0.8);
    EXPECT_EQ(glow.padding().left, 16 + 64);
    for (auto [value, blur, alpha] :
         {std::tuple{-3.0, 16.0, 2.0}, {0.5, 8.0, 1.1}, {7.0, 0.0, 0.2}}) {
        // The value is held within 0 to 1, so -3 acts as 0 and 7 as 1; 0.5 gives alpha 2.0 - 0.5 *
        // 1.8 = 1.1.
        glow.update(value);
        EXPECT_DOUBLE_EQ(glow.blur(), blur);
        EXPECT_DOUBLE_EQ(glow.alpha(), alpha);
        EXPECT_EQ(glow.padding().top, std::ceil(blur) + 64);
        EXPECT_EQ(glow.padding().right, std::ceil(blur) + 64);
    }
}

} // namespace
