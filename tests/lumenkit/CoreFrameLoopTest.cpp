/*
 * Checks how a display frame is turned into updates, and how the stage's rate and the smoothing
 * setting reach shared state. Times are counted in thirds of a millisecond, which makes a step at
 * 60 frames per second exactly 50. The planning and step-length checks work on plain arguments,
 * while the others write to the Core singleton, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"

using lumenkit::Core;

namespace {

class CoreFrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { Core::state().reset(); }
    void TearDown() override {
        Core::state().reset();
        // The smoothing test reaches Gfx through Core, so resetting Core alone would leave that
        // change for later tests.
        lumenkit::Gfx::state().reset();
    }
};

struct PlanCase {
    const char* what;
    std::int64_t late; // now3 - target3
    bool frameskip;
    bool run;
    int updates;
    std::int64_t targetshift; // change of target3 before the updates add their steps
};

// Step length 50 (60 frames per second); target3 at a point past 8.3 days of running, so
// that 32-bit time would already have wrapped.
TEST_F(CoreFrameLoopTest, PlanTable) {
    // The LL suffix makes the whole product 64-bit. Its value, 2332800000, is above the 32-bit
    // signed maximum of 2147483647.
    const std::int64_t target = 3LL * 1000 * 60 * 60 * 24 * 9;
    // The expected counts fit this sum: lateness plus half a step, in steps, rounded up, at least
    // one and at most four. For 300 late, 325 / 50 is 6.5, so 7 steps are due; four run and the
    // other three move the target by 150. Without frameskip one update runs, and a drift of more
    // than 5 also nudges the target by 1, hence 151.
    const PlanCase cases[] = {
        {"half a step early plus one waits", -26, false, false, 0, 0},
        {"half a step early runs, nudged back", -25, false, true, 1, -1},
        {"on time, no nudge", 0, false, true, 1, 0},
        {"drift within tenth: d = 5", -5, false, true, 1, 0},
        {"drift d = 6 drops one", -6, false, true, 1, -1},
        {"drift d = -6 adds one", 6, false, true, 1, 1},
        {"0.6 late with frameskip", 30, true, true, 2, 0},
        {"0.6 late without frameskip, nudged", 30, false, true, 1, 1},
        {"six and a half late with frameskip", 300, true, true, 4, 150},
        {"six and a half late without frameskip", 300, false, true, 1, 151},
        {"exactly four late", 175, true, true, 4, 0},
    };
    for (const auto& c : cases) {
        const auto plan = Core::planframe(target + c.late, target, 50, c.frameskip);
        EXPECT_EQ(plan.run, c.run) << c.what;
        // A waiting plan has no meaningful count or shift to compare.
        if (!c.run) continue;
        EXPECT_EQ(plan.updates, c.updates) << c.what;
        EXPECT_EQ(plan.target3 - target, c.targetshift) << c.what;
    }
}

TEST_F(CoreFrameLoopTest, StepLengthAndRateFromTheStage) {
    struct {
        double stagerate;
        int fps;
    } rates[] = {{60, 60}, {59.94, 60}, {144, 144}, {30, 30}, {0.2, 60}, {0, 60}};
    // Rates are rounded, so 59.94 becomes 60. A rate that rounds to 0, such as 0.2, falls back to
    // 60.
    for (const auto& r : rates) {
        Core::state().reset();
        Core::construct(r.stagerate);
        EXPECT_EQ(Core::get_fps(), r.fps) << r.stagerate;
        EXPECT_EQ(Core::state().TARGETFRAMERATE, r.fps) << r.stagerate;
    }
}

TEST_F(CoreFrameLoopTest, StepLengths) {
    EXPECT_EQ(Core::steplength(60), 50);
    EXPECT_EQ(Core::steplength(30), 100);
    // 3000 / 144 is 20.83, so the step is rounded and not cut.
    EXPECT_EQ(Core::steplength(144), 21);
}

TEST_F(CoreFrameLoopTest, ImageSmoothingSetsTheTextureMode) {
    Core::set_imagesmoothing(true);
    EXPECT_EQ(Core::state().texturesmoothing, "bilinear");
    EXPECT_EQ(lumenkit::Gfx::state().smoothing, kit::gpu::TextureSmoothing::Bilinear);
    Core::set_imagesmoothing(false);
    EXPECT_EQ(Core::state().texturesmoothing, "none");
}

} // namespace
