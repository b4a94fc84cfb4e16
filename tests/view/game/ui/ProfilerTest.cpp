/*
 * Checks the profiler's measurements, statistics, warm-up and drawn texts under a fake clock,
 * which makes each duration exact. The base fixture resets the static profiler and core state
 * around each test and feeds in frame times through measure(). The drawing fixture adds a
 * recording backend, so that texts() can run one update and return the strings and colours it
 * drew. Tests that need a steady read-out call running() first to get past the warm-up.
 */
#include "game/ui/Profiler.h"

#include <gtest/gtest.h>

#include "dyn/Class.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/display/Painter.h"
#include "kit/display/RecordingBackend.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"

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
    // The clock moves just between the start and the end call, so the recorded time is exactly ms.
    void measure(int section, std::int64_t ms) {
        Profiler::startframe(section);
        clock.advanceMs(ms);
        Profiler::endframe(section);
    }
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
};

TEST_F(ProfilerTest, OperationsByName) {
    // Whole vectors are compared, so the order of the names counts as well as their presence; a
    // new reflected static method has to be added here.
    EXPECT_EQ(Profiler::reflection().staticMethods(),
              (std::vector<std::string>{"init", "startframe", "endframe", "update",
                                        "startframefunction", "callafterframe", "now"}));
}

TEST_F(ProfilerTest, OffUntilInitAndThenHooked) {
    // Before init a measurement and an update must leave no trace: no stored frames and no start
    // hook in the core. After init there is one hook at each end of the frame.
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
    const std::int64_t pattern[] = {10, 20, 30};
    // Thirty samples, ten each of 10, 20 and 30 ms, are still one too few, and the average stays
    // at its unset value of -1.
    for (int i = 0; i < 30; ++i) measure(Profiler::PROFILE_LOGIC, pattern[i % 3]);
    EXPECT_EQ(Profiler::state().averageframetime[Profiler::PROFILE_LOGIC], -1);
    // Sample 31 is 10 ms again. The first thirty average exactly 20; with this one the mean is 610
    // / 31, about 19.7.
    measure(Profiler::PROFILE_LOGIC, pattern[30 % 3]);
    EXPECT_EQ(Profiler::state().averageframetime[Profiler::PROFILE_LOGIC], 20);
    EXPECT_EQ(Profiler::state().minframetime[Profiler::PROFILE_LOGIC], 10);
    EXPECT_EQ(Profiler::state().maxframetime[Profiler::PROFILE_LOGIC], 30);
    // The history holds 120 samples, so 200 more push out the older ones and the average falls to
    // 1.
    for (int i = 0; i < 200; ++i) measure(Profiler::PROFILE_LOGIC, 1);
    EXPECT_EQ(Profiler::state().lastframes[Profiler::PROFILE_LOGIC].size(), 120u);
    EXPECT_EQ(Profiler::state().averageframetime[Profiler::PROFILE_LOGIC], 1);
}

TEST_F(ProfilerTest, WarmUpPhasesThenTheFirstCount) {
    Profiler::init();
    // One update after 5001 ms moves started from 2 to 1, and another after 1001 ms more moves it
    // to 0, where the first rate is available.
    clock.advanceMs(5001);
    Profiler::update();
    EXPECT_EQ(Profiler::state().started, 1);
    // Frames are counted by hand here, since no real frame hook runs; the thirty become the rate
    // of 30.
    for (int i = 0; i < 30; ++i) Profiler::state().framesthissecond++;
    clock.advanceMs(1001);
    Profiler::update();
    EXPECT_EQ(Profiler::state().started, 0);
    EXPECT_EQ(Profiler::state().fps, 30);
}

// The read-out as drawn: texts with their colours, and boxes.
class ProfilerDrawTest : public ProfilerTest {
protected:
    void SetUp() override {
        ProfilerTest::SetUp();
        lumenkit::Text::reset();
        lumenkit::Gfx::state().screenwidth = 800;
        lumenkit::Gfx::state().screenheight = 600;
        // The texture below is created without being given a painter, so the recording one is made
        // current first.
        painter.makeCurrent();
        lumenkit::Gfx::state().drawto =
            lumenkit::starlingmods::LumenkitRenderTexture::create(800, 600);
        Profiler::init();
    }
    void TearDown() override {
        lumenkit::Gfx::state().reset();
        lumenkit::Text::reset();
        ProfilerTest::TearDown();
    }
    std::vector<std::pair<std::string, std::uint32_t>> texts() {
        // Earlier records are dropped so that the result holds the texts of this one update. The
        // mask below cuts off the alpha byte, leaving plain RGB to compare.
        backend.reset();
        Profiler::update();
        std::vector<std::pair<std::string, std::uint32_t>> out;
        for (const auto& r : backend.ofKind(kit::display::DrawKind::Text))
            out.emplace_back(r.text, r.color & 0xFFFFFF);
        return out;
    }
    // Enters the counting state with a chosen rate. The start time is now, so the next update has
    // no elapsed second that would replace that rate.
    void running(int fps) {
        Profiler::state().started = 0;
        Profiler::state().fps = fps;
        Profiler::state().starttime = Profiler::now();
    }
    kit::display::RecordingBackend backend;
    kit::display::Painter painter{backend};
};

TEST_F(ProfilerDrawTest, WarmUpShowsOnlyTheStartingNote) {
    using T = std::vector<std::pair<std::string, std::uint32_t>>;
    EXPECT_EQ(texts(), (T{{"starting profiler...", 0xCCCCCC}}));
    // After 5001 ms the second call moves started from 2 to 1, which is still warm-up, so the note
    // stays.
    clock.advanceMs(5001);
    EXPECT_EQ(texts(), (T{{"starting profiler...", 0xCCCCCC}}));
}

TEST_F(ProfilerDrawTest, FramesPerSecondAndSectionLines) {
    using T = std::vector<std::pair<std::string, std::uint32_t>>;
    // 28 and 29 lie on either side of the colour change: 28 is drawn in the warning colour, 29 in
    // white.
    running(28);
    EXPECT_EQ(texts(), (T{{"FPS: 28", 0xEB8931}}));
    // 31 samples per section are the fewest that give statistics; with 30 the section lines would
    // have no average to show.
    for (int i = 0; i < 31; ++i) measure(Profiler::PROFILE_MAIN, 1);
    for (int i = 0; i < 31; ++i) measure(Profiler::PROFILE_GUI, 40);
    // Measuring has moved the clock by 31 + 31 * 40 = 1271 ms, so the start time must be set again
    // or the update would work out a new rate.
    running(29);
    EXPECT_EQ(texts(), (T{{"FPS: 29", 0xFFFFFF},
                          {"<1ms per frame", 0xCCCCCC},
                          {"min: 1, max: 1", 0xCCCCCC},
                          {"gui: 40ms, (40ms - 40ms)", 0xEB8931}}));
}

} // namespace
