/*
 * Drives a timer queue from a hand-moved clock and records each firing as one character, so order
 * and count compare as a string. The tests add timers, advance the clock, then call runDue, which
 * fires what has come due. The fixture shares one clock, guard and queue within a test.
 */
#include "kit/app/Timers.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"

using namespace kit::app;

namespace {

struct TimersTest : ::testing::Test {
    FakeClock clock;
    // Built after the clock it refers to and destroyed after the timers, because members go in
    // reverse order.
    ClockGuard guard{clock};
    Timers timers;
    std::string fired;
    Timers::Id add(double ms, char name) {
        return timers.after(ms, [this, name] { fired += name; });
    }
};

} // namespace

TEST_F(TimersTest, FireInDueOrderTiesByCreation) {
    add(30, 'c');
    add(10, 'a');
    add(30, 'd');
    add(10, 'b');
    add(0, '0');
    add(-5, '1');
    timers.runDue();
    EXPECT_EQ(fired, "01");
    clock.advanceMs(10);
    timers.runDue();
    EXPECT_EQ(fired, "01ab");
    clock.advanceMs(100);
    timers.runDue();
    EXPECT_EQ(fired, "01abcd");
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimersTest, FramesOfOneSixtiethAddUpExactly) {
    add(50, 'x');
    add(1000, 'y');
    // Frame 3 ends at 3 * 1000 / 60 = 50 ms, just when x is due; a sum rounded short would fire it
    // a frame late.
    for (int frame = 1; frame <= 60; ++frame) {
        clock.advanceFrames(1);
        timers.runDue();
        if (frame == 2 || frame == 3 || frame == 59) {
            EXPECT_EQ(fired, frame == 2 ? "" : "x") << frame;
        }
    }
    EXPECT_EQ(fired, "xy");
    EXPECT_EQ(clock.timerMs(), 1000);
}

TEST_F(TimersTest, CancelAndReArm) {
    Timers::Id gone = add(5, 'g');
    EXPECT_TRUE(timers.cancel(gone));
    EXPECT_FALSE(timers.cancel(gone));
    // A timer that re-arms itself with no delay runs once per call, not forever.
    std::function<void()> again = [&] {
        fired += 'r';
        timers.after(0, again);
    };
    timers.after(0, again);
    timers.runDue();
    timers.runDue();
    EXPECT_EQ(fired, "rr");
    clock.advanceMs(10);
    timers.runDue();
    EXPECT_EQ(fired, "rrr");
    timers.clear();
    EXPECT_EQ(timers.pending(), 0u);
}

TEST_F(TimersTest, ResetDropsPendingTimersAndKeepsIdsUnique) {
    const Timers::Id old = add(5, 'o');
    timers.reset();
    EXPECT_EQ(timers.pending(), 0u);
    const Timers::Id next = add(5, 'n');
    EXPECT_NE(next, old);
    // Were ids reused after a reset, this stale one would cancel the new timer.
    EXPECT_FALSE(timers.cancel(old));
    clock.advanceMs(5);
    timers.runDue();
    EXPECT_EQ(fired, "n");
}
