/*
 * Checks Game's delayed calls and its frame clock against a clock the tests move by hand. A delay
 * is given in seconds and becomes a timer that fires when the shared Timers run what is due, while
 * Game keeps its own list of running timers that has to stay in step. The last tests cover the
 * times and blink phase that updatetimer derives from the clock, and tween lookup for an untouched
 * object.
 */
#include "support/game/GameFixture.h"

#include "dyn/Class.h"
#include "dyn/Function.h"

namespace {

using kit::app::Timers;

class GameClockTest : public GameFixture {
protected:
    // Time passes, then due timers fire, as between two frames.
    void after(std::int64_t ms) {
        clock.advanceMs(ms);
        Timers::shared().runDue();
    }
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(GameClockTest, NoPositiveDelayCallsAtOnce) {
    // NaN is handled like zero and negative delays: the function runs inside delaycall and no
    // timer is kept.
    for (double delay : {0.0, -1.0, std::nan("")}) {
        calls = 0;
        Game::delaycall(count, delay);
        EXPECT_EQ(calls, 1) << delay;
    }
    EXPECT_TRUE(Game::state().runningtimers.empty());
    Game::delaycall(nullptr, 0.5);
    EXPECT_EQ(Timers::shared().pending(), 0u);
}

TEST_F(GameClockTest, ATinyDelayRunsBetweenFramesNotInsideTheCall) {
    // 0.0004 s is 0.4 ms, which truncates to 0 ms, yet it still waits for the next runDue, even
    // when the clock has not moved.
    Game::delaycall(count, 0.0004);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Game::state().runningtimers.size(), 1u);
    after(0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Game::state().runningtimers.empty());
}

TEST_F(GameClockTest, DelaysTruncateToWholeMilliseconds) {
    // 1.9999 s is 1999.9 ms and truncates to 1999: nothing at 1998, the call one millisecond
    // later. Rounding would give 2000 and fail here.
    Game::delaycall(count, 1.9999);
    after(1998);
    EXPECT_EQ(calls, 0);
    after(1);
    EXPECT_EQ(calls, 1);
    after(5000);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameClockTest, StoppingAllTimersDropsEveryPendingCall) {
    Game::delaycall(count, 0.25);
    Game::delaycall(count, 0.5);
    Game::stopalltimers();
    EXPECT_TRUE(Game::state().runningtimers.empty());
    after(1000);
    EXPECT_EQ(calls, 0);
}

TEST_F(GameClockTest, ACallThatDelaysAnotherLeavesOnlyTheNewTimer) {
    // Starts at a value the callback must overwrite, so a callback that never ran cannot pass for
    // the expected 0. That 0 means the firing timer has left the list before its function runs.
    std::size_t pendingInside = 99;
    Game::delaycall(
        [&] {
            pendingInside = Game::state().runningtimers.size();
            Game::delaycall(count, 0.1);
        },
        0.25);
    after(250);
    EXPECT_EQ(pendingInside, 0u);
    EXPECT_EQ(Game::state().runningtimers.size(), 1u);
    after(100);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameClockTest, DelayCallByNameTakesAScriptFunction) {
    auto fn = dyn::HostFunction::make("f", 0, [this](std::span<const dyn::Value>) {
        ++calls;
        return dyn::Value();
    });
    const dyn::Value args[] = {fn, dyn::Value(0.25)};
    Game::reflection().callStatic("delaycall", args);
    after(250);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameClockTest, ClockUpdatesGiveTheBlinkPhaseAndFrameTime) {
    // The phase changes just after a multiple of 350 ms: 350 is still 0 and 351 is 1, 1050 is
    // still 0 and 1051 is 1.
    const std::pair<std::int64_t, int> phases[] = {
        {350, 0}, {351, 1}, {699, 1}, {1050, 0}, {1051, 1}};
    for (const auto& [ms, phase] : phases) {
        // The table holds absolute times, so the clock moves by the difference from the last
        // update; the entries must stay in ascending order.
        clock.advanceMs(ms - Game::state().now);
        Game::updatetimer();
        EXPECT_EQ(Game::ui().twoframeanimation, phase) << ms;
    }
    clock.advanceMs(16);
    Game::updatetimer();
    // The table's last update was at 1051, so 16 ms later now is 1067 and the frame took 0.016 s.
    EXPECT_EQ(Game::state().lastframetime, 1051);
    EXPECT_EQ(Game::state().now, 1067);
    EXPECT_DOUBLE_EQ(Game::state().deltatime, 0.016);
}

TEST_F(GameClockTest, AnObjectNeverTweenedIsNotInTween) {
    EXPECT_FALSE(Game::intween(dyn::Value::instance(fighter("x"))));
}

} // namespace
