/*
 * Drives the frame profiler with a fake clock, from its idle state through init and warm-up to the
 * first frame count. Each measurement brackets a clock step between startframe and endframe, so
 * its length is exactly the milliseconds given. The profiler and the core it hooks into keep
 * static state, which is why both are reset around every test.
 */
#include "game/Profiler.h"

#include <gtest/gtest.h>

#include "dyn/Class.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "lumenkit/Core.h"

namespace {

class ProfilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Profiler::state().reset();
        lumenkit::Core::state().reset();
    }
    void TearDown() override {
        Profiler::state().reset();
        lumenkit::Core::state().reset();
    }
    void measure(int section, std::int64_t ms) {
        Profiler::startframe(section);
        clock.advanceMs(ms);
        Profiler::endframe(section);
    }
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
};

TEST_F(ProfilerTest, OperationsByName) {
    EXPECT_EQ(Profiler::reflection().staticMethods(),
              (std::vector<std::string>{"init", "startframe", "endframe", "update",
                                        "startframefunction", "callafterframe", "now"}));
}

TEST_F(ProfilerTest, OffUntilInitAndThenHooked) {
    // Before init a complete measurement and an update must leave no trace, neither a stored frame
    // nor a hook in the core.
    measure(Profiler::PROFILE_GUI, 5);
    Profiler::update();
    EXPECT_TRUE(Profiler::state().lastframes.empty());
    EXPECT_FALSE(lumenkit::Core::state().hasextended_startframe);
    Profiler::init();
    EXPECT_EQ(Profiler::state().fps, -1);
    EXPECT_EQ(Profiler::state().started, 2);
    EXPECT_EQ(lumenkit::Core::state().extended_startframe.size(), 1u);
    EXPECT_EQ(lumenkit::Core::state().extended_endframe.size(), 1u);
    EXPECT_TRUE(lumenkit::Core::get_showstats());
}

TEST_F(ProfilerTest, StatisticsAppearAtTheThirtyFirstMeasurement) {
    Profiler::init();
    // Thirty measurements sum to 600, a mean of 20, yet the average still reads -1. The
    // thirty-first is pattern[0], 10, which makes 610 / 31, about 19.7, and 20 is expected.
    const std::int64_t pattern[] = {10, 20, 30};
    for (int i = 0; i < 30; ++i) measure(Profiler::PROFILE_LOGIC, pattern[i % 3]);
    EXPECT_EQ(Profiler::state().averageframetime[Profiler::PROFILE_LOGIC], -1);
    measure(Profiler::PROFILE_LOGIC, pattern[30 % 3]);
    EXPECT_EQ(Profiler::state().averageframetime[Profiler::PROFILE_LOGIC], 20);
    EXPECT_EQ(Profiler::state().minframetime[Profiler::PROFILE_LOGIC], 10);
    EXPECT_EQ(Profiler::state().maxframetime[Profiler::PROFILE_LOGIC], 30);
    // The history is capped at 120 entries, so 200 measurements of 1 ms push out all the earlier
    // ones and the average drops to 1.
    for (int i = 0; i < 200; ++i) measure(Profiler::PROFILE_LOGIC, 1);
    EXPECT_EQ(Profiler::state().lastframes[Profiler::PROFILE_LOGIC].size(), 120u);
    EXPECT_EQ(Profiler::state().averageframetime[Profiler::PROFILE_LOGIC], 1);
}

TEST_F(ProfilerTest, WarmUpPhasesThenTheFirstCount) {
    Profiler::init();
    // Each step goes one millisecond past a whole second: 5001 takes started from 2 to 1, and 1001
    // more takes it to 0, when the 30 frames counted in between become fps.
    clock.advanceMs(5001);
    Profiler::update();
    EXPECT_EQ(Profiler::state().started, 1);
    for (int i = 0; i < 30; ++i) Profiler::state().framesthissecond++;
    clock.advanceMs(1001);
    Profiler::update();
    EXPECT_EQ(Profiler::state().started, 0);
    EXPECT_EQ(Profiler::state().fps, 30);
}

} // namespace
