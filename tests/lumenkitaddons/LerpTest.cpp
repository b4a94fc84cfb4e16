/*
 * Exercises the tween helper, both its stateless value functions and its named timers. A name is
 * started with a length in updates, advanced by update(), read with to() or from(), and moved to a
 * completed list one update after its timer reaches the limit. justfinished() acknowledges the
 * completion and makes the name idle again. All of this lives in static state, so the fixture
 * resets it around each test.
 */
#include "lumenkitaddons/Lerp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using lumenkitaddons::Lerp;

namespace {

class LerpTest : public ::testing::Test {
protected:
    void SetUp() override { Lerp::init(); }
    void TearDown() override { Lerp::init(); }
    // Advances all running tweens together, since update() takes no name.
    static void updates(int n) {
        for (int i = 0; i < n; ++i) Lerp::update();
    }
};

TEST_F(LerpTest, StatelessValues) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Lerp::to_value(0, 10, 5, 10), 5.0);
    // An unknown curve, a time outside 0 to the duration, or a NaN gives 0. Out-of-range times are
    // not clamped: 10.5 of 10 reads 0, not 10.
    EXPECT_EQ(Lerp::to_value(0, 10, 5, 10, "Linear"), 0.0);
    EXPECT_EQ(Lerp::to_value(0, 10, 10.5, 10), 0.0);
    EXPECT_EQ(Lerp::to_value(0, 10, -1, 10), 0.0);
    EXPECT_EQ(Lerp::to_value(0, 10, NaN, 10), 0.0);
    EXPECT_EQ(Lerp::to_value(0, 10, 1, NaN), 0.0);
    for (const char* key : {"linear", "sine_in", "quint_inout", "expo_out", "circular_in",
                            "back_inout", "bounce_in", "cubic_out"}) {
        EXPECT_NEAR(Lerp::to_value(0, 10, 10, 10, key), 10.0, 1e-9) << key;
    }
    // from_value runs from its second argument towards its first, so the start reads 0 and the end
    // 0.75. Halfway along sine_in it is 0.75 * (1 - cos 45°), about 0.22.
    EXPECT_EQ(Lerp::from_value(0.75, 0, 0, 1, "sine_in"), 0.0);
    EXPECT_NEAR(Lerp::from_value(0.75, 0, 1, 1, "sine_in"), 0.75, 1e-12);
    EXPECT_NEAR(Lerp::from_value(0.75, 0, 0.5, 1, "sine_in"),
                0.75 * (1 - std::cos(0.5 * 3.141592653589793 / 2)), 1e-12);
}

TEST_F(LerpTest, TweenLifecycle) {
    Lerp::start("fade", 3);
    EXPECT_EQ(Lerp::to(0, 30, "fade"), 0);
    updates(3);
    EXPECT_EQ(Lerp::to(0, 30, "fade"), 30);
    // Three updates fill the timer and the value is already at its end, but the tween is only
    // moved to the completed list by the fourth.
    EXPECT_FALSE(Lerp::finished("fade"));
    updates(1);
    EXPECT_TRUE(Lerp::finished("fade"));
    EXPECT_EQ(Lerp::to(0, 30, "fade"), 30);
    EXPECT_EQ(Lerp::from(0, 30, "fade"), 0);
    // Returns true once and clears the completion, so the next call is false and to() falls back
    // to the start value.
    EXPECT_TRUE(Lerp::justfinished("fade"));
    EXPECT_FALSE(Lerp::justfinished("fade"));
    EXPECT_EQ(Lerp::to(0, 30, "fade"), 0);
    // A name that was never started counts as finished, but not as just finished.
    EXPECT_TRUE(Lerp::finished("never"));
    EXPECT_FALSE(Lerp::justfinished("never"));
}

TEST_F(LerpTest, StateTable) {
    // idle, running, completed, running and completed: finished, to, justfinished.
    struct Case {
        const char* state;
        bool finished;
        int to;
        bool just;
    };
    // "both" is a running timer that also has a completed entry, the state left by restarting a
    // name before its completion is acknowledged.
    auto make = [](const std::string& state) {
        if (state == "running" || state == "both") Lerp::start("a", 10);
        if (state == "completed" || state == "both") Lerp::addtocomplete("a");
        if (state == "running") updates(5);
    };
    // The running case stands at 5 of 10 updates, so 100 to 200 reads 150. With both, the
    // completed entry decides the value, while the running timer still keeps finished() false.
    const Case cases[] = {{"idle", true, 100, false},
                          {"running", false, 150, false},
                          {"completed", true, 200, true},
                          {"both", false, 200, true}};
    for (const Case& c : cases) {
        Lerp::init();
        make(c.state);
        EXPECT_EQ(Lerp::finished("a"), c.finished) << c.state;
        EXPECT_EQ(Lerp::to(100, 200, "a"), c.to) << c.state;
        EXPECT_EQ(Lerp::justfinished("a"), c.just) << c.state;
        if (!c.just) continue;
        // Acknowledging leaves the name idle.
        EXPECT_TRUE(Lerp::finished("a")) << c.state;
        EXPECT_EQ(Lerp::to(100, 200, "a"), 100) << c.state;
    }
}

TEST_F(LerpTest, TruncatesTowardZero) {
    Lerp::start("t", 100);
    updates(37);
    // 37 of 100 updates give -3.7, which truncates to -3, whereas rounding down would give -4.
    EXPECT_EQ(Lerp::to(0, -10, "t"), -3);
    EXPECT_NEAR(Lerp::to_float(0, -10, "t"), -3.7, 1e-12);
}

TEST_F(LerpTest, RestartAndCancelKeepOtherTweens) {
    Lerp::start("a", 10);
    Lerp::start("b", 20);
    Lerp::start("c", 5);
    updates(5);
    // Restarting reuses the name's entry and sets its counter back to 0, so the index keeps three
    // names.
    Lerp::start("a", 50);
    EXPECT_EQ(Lerp::state().timerindex.size(), 3u);
    EXPECT_EQ(Lerp::to(0, 50, "a"), 0);
    // Despite its name, this also cancels a tween that is still running: "b" had 15 updates to go
    // and is idle afterwards.
    Lerp::removefromcomplete("b");
    EXPECT_TRUE(Lerp::finished("b"));
    updates(1); // c completes here
    EXPECT_TRUE(Lerp::incompletelist("c"));
    Lerp::start("d", 8); // reuses a freed slot with its own counters
    updates(2);
    // "a" has had 1 + 2 updates since its restart, so 50 * 3 / 50 = 3, while "d" has had only 2 of
    // its 8.
    EXPECT_EQ(Lerp::to(0, 50, "a"), 3);
    EXPECT_EQ(Lerp::to(0, 8, "d"), 2);
    EXPECT_EQ(Lerp::to(0, 4, "c"), 4);
    // Still three slots after four names, which shows that "d" took over a freed one.
    EXPECT_EQ(Lerp::state().lerptimer.size(), 3u);
}

TEST_F(LerpTest, ZeroDurationCompletesOnFirstUpdate) {
    Lerp::start("z", 0);
    // Even a zero length stays unfinished until an update has run. Negative lengths complete on
    // the first update too.
    EXPECT_FALSE(Lerp::finished("z"));
    updates(1);
    EXPECT_TRUE(Lerp::finished("z"));
    EXPECT_TRUE(Lerp::justfinished("z"));
    Lerp::start("n", -3);
    updates(1);
    EXPECT_TRUE(Lerp::incompletelist("n"));
}

TEST_F(LerpTest, RestartingACompletedNameReadsEndUntilAcknowledged) {
    Lerp::start("r", 1);
    updates(2);
    // The old completion survives the restart, so reads give the end value although a new timer is
    // running.
    Lerp::start("r", 10);
    EXPECT_EQ(Lerp::to(0, 10, "r"), 10);
    EXPECT_FALSE(Lerp::finished("r"));
    // Acknowledging removes the new timer along with the completion, so the name is idle at once.
    EXPECT_TRUE(Lerp::justfinished("r"));
    EXPECT_TRUE(Lerp::finished("r"));
    Lerp::addtocomplete("x");
    Lerp::addtocomplete("x");
    EXPECT_EQ(Lerp::state().completelist.size(), 1u);
}

} // namespace
