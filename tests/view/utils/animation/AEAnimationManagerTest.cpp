/*
 * Checks the animation clock on its own, without layers: how time turns into a frame, how the
 * frame wraps or clamps at the range's ends, and when the completion and marker callbacks fire.
 * Managers come from range(), and two tables cover advanceTime() and seek(); the remaining tests
 * follow one manager through several steps, so their calls depend on the time left by the ones
 * before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/animation/AEAnimationManager.h"

using utils::AEAnimationManager;

namespace {

// At 30 frames a second, frame = time * 30, so the out frame of 60 used here lies at 2 seconds.
AEAnimationManager::Ptr range(double in, double out, bool loop) {
    auto m = AEAnimationManager::make();
    m->set_framerate(30);
    m->in_frame = in;
    m->out_frame = out;
    m->loop = loop;
    return m;
}

// The first four values are the input, the last two the expected clock and frame.
struct ClockCase {
    double in_frame, start, dt;
    bool loop;
    double time, frame;
};

class ClockTable : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTable, AdvancesWrapsAndClamps) {
    const ClockCase& c = GetParam();
    auto m = range(c.in_frame, 60, c.loop);
    m->time = c.start;
    m->advanceTime(c.dt);
    EXPECT_NEAR(m->time, c.time, 1e-9);
    EXPECT_NEAR(m->frame, c.frame, 1e-9);
}

// From 0, 2.5 s wraps by 2 s to 0.5 s, frame 15. With an in frame of 10, 2.1 s wraps to 0.1 s,
// frame 3; that is below the range, so its length of 50.0001 is added, giving 53.0001.
INSTANTIATE_TEST_SUITE_P(
    Clock, ClockTable,
    ::testing::Values(ClockCase{0, 0, 2.5, true, 0.5, 15}, ClockCase{0, 1.9, 0.2, true, 0.1, 3},
                      // The clock wraps by the out frame's time, the frame into the range.
                      ClockCase{10, 1.9, 0.2, true, 0.1, 53.0001},
                      ClockCase{0, 0.1, -0.2, true, 1.9, 57}, ClockCase{0, 0.5, -0.2, true, 0.3, 9},
                      // Not looping: the frame stops just past the end, the time goes on.
                      ClockCase{0, 0, 2.5, false, 2.5, 60.0001},
                      ClockCase{0, 0.1, -0.5, false, -0.4, 0}));

struct SeekCase {
    double to;
    bool loop;
    double frame;
};

class SeekTable : public ::testing::TestWithParam<SeekCase> {};

TEST_P(SeekTable, WrapsOrClampsTheFrame) {
    auto m = range(0, 60, GetParam().loop);
    m->seek(GetParam().to);
    EXPECT_NEAR(m->frame, GetParam().frame, 1e-9);
    // Seeking derives the time from the wrapped or clamped frame, unlike advanceTime(), which lets
    // a non-looping clock run past the end.
    EXPECT_NEAR(m->time, m->frame / 30, 1e-12);
}

// The wrap length is 60.0001: 75 becomes 14.9999 and -5 becomes 55.0001. Without looping the frame
// stops at 60.0001 or at 0.
INSTANTIATE_TEST_SUITE_P(Seeks, SeekTable,
                         ::testing::Values(SeekCase{75, true, 14.9999}, SeekCase{-5, true, 55.0001},
                                           SeekCase{75, false, 60.0001}, SeekCase{-5, false, 0},
                                           SeekCase{30, true, 30}));

TEST(AEAnimationManagerTest, CompletesOnceInEitherDirection) {
    auto m = range(0, 60, false);
    int completions = 0;
    m->onComplete = [&] { ++completions; };
    m->advanceTime(2.5);
    // Already past the end, so this step must not report completion again.
    m->advanceTime(0.1);
    EXPECT_TRUE(m->completed);
    EXPECT_EQ(completions, 1);

    auto back = range(0, 60, false);
    back->time = 0.2;
    back->onComplete = [&] { ++completions; };
    // 0.2 - 1 runs back past the start, which counts as completion too; the counter is shared with
    // the first manager, hence 2.
    back->advanceTime(-1);
    EXPECT_EQ(back->frame, 0);
    EXPECT_EQ(completions, 2);

    m->reset();
    EXPECT_FALSE(m->completed);
    EXPECT_EQ(m->frame, 0);
    // With true the reset goes to the end of the range instead of the start.
    m->reset(true);
    EXPECT_EQ(m->frame, 60);
}

TEST(AEAnimationManagerTest, MarkerFiresOncePerPassAndOnlyWithACallback) {
    auto m = range(0, 60, true);
    m->markers.push_back({20, dyn::Value("changescene"), false});
    m->markers.push_back({21, dyn::Value("second"), false});
    // 0.6 s is frame 18, short of both markers.
    m->advanceTime(0.6);
    EXPECT_FALSE(m->markers[0].fired);

    std::vector<std::string> fired;
    m->onMarker = [&](const dyn::Value& v) { fired.push_back(v.asString()); };
    // Frame 21 passes the marker at 20 and lands on the one at 21; both fire, in list order.
    m->advanceTime(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"changescene", "second"}));
    // Frame 36 is beyond both, and markers that have fired stay quiet for the rest of the pass.
    m->advanceTime(0.5);
    EXPECT_EQ(fired.size(), 2u);
    // The wrap re-arms after its own seek; the next pass fires again.
    m->advanceTime(1.0);
    EXPECT_EQ(fired.size(), 2u);
    // The wrap left the clock at 0.2 s, so this reaches 0.7 s, frame 21, and both fire once more.
    m->advanceTime(0.5);
    EXPECT_EQ(fired.size(), 4u);
}

TEST(AEAnimationManagerTest, ResetInsideAMarkerCallbackIsSafe) {
    auto m = range(0, 60, true);
    m->markers.push_back({5, dyn::Value("a"), false});
    m->markers.push_back({6, dyn::Value("b"), false});
    int calls = 0;
    // 0.5 s is frame 15, past both markers. The first call removes the callback and rewinds while
    // the manager is still going through the list, so the second marker must not be reported.
    m->onMarker = [&](const dyn::Value&) {
        ++calls;
        m->onMarker = nullptr;
        m->reset();
    };
    m->advanceTime(0.5);
    EXPECT_EQ(calls, 1);
}

TEST(AEAnimationManagerTest, CloneLoopsAndRearmsAndTotalTimeCountsFromZero) {
    auto m = range(10, 60, false);
    m->markers.push_back({20, dyn::Value("x"), true});
    auto copy = m->clone();
    // The copy loops though its source does not, and a marker already fired in the source starts
    // unfired.
    EXPECT_TRUE(copy->loop);
    EXPECT_FALSE(copy->markers[0].fired);
    EXPECT_DOUBLE_EQ(copy->_framerate, 1.0 / 30);
    // Counted from frame 0: 60 / 30 = 2, not (60 - 10) / 30.
    EXPECT_DOUBLE_EQ(m->get_totaltime(), 2);
}

} // namespace
