/*
 * Runs tweens on a fake clock, one frame at a time, and checks their values, their end and their
 * callbacks. The clock moves 60 frames to the second, so 30 frames are half a second and results
 * can be worked out exactly. Time passes only through the fixture's frames(), which advances the
 * clock first and then updates the tweens. The completed counter is shared by the callbacks of a
 * test, so its value tells which of them ran.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/tween/Tweens.h"

namespace {

using kit::tween::Tweens;

struct Thing {
    double x = 0;
    double y = 0;
};

class TweensTest : public ::testing::Test {
protected:
    void TearDown() override { tweens.clear(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            tweens.update();
        }
    }
    // Getter and setter hold a reference to the field itself, not to its owner. They may therefore
    // be called only while the target is alive, which is why a tween must notice when its target
    // is gone.
    static Tweens::Property prop(const char* name, double& f, double to) {
        return {name, [&f] { return f; }, [&f](double v) { f = v; }, to};
    }
    // Tweens x alone and counts its completion; tests that need other callbacks, curves or repeats
    // fill in a Spec themselves.
    Tweens::Id move(const std::shared_ptr<Thing>& t, double to, double seconds, double delay = 0) {
        Tweens::Spec spec;
        spec.seconds = seconds;
        spec.delay = delay;
        spec.complete = [this] { ++completed; };
        return tweens.to(t, {prop("x", t->x, to)}, std::move(spec));
    }

    // Order matters here: guard is built from clock, so clock comes first and is destroyed after
    // it.
    kit::app::FakeClock clock;
    kit::app::ClockGuard guard{clock};
    Tweens tweens;
    int completed = 0;
};

TEST_F(TweensTest, MovesLinearlyAfterTheDelayAndCompletesOnce) {
    auto t = std::make_shared<Thing>();
    // The delay of 0.5 s takes the first 30 frames, in which x stays 0. After 30 more the tween is
    // half way at 30, and frame 90 brings it to 60.
    move(t, 60, 1.0, 0.5);
    frames(30);
    EXPECT_EQ(t->x, 0);
    frames(30);
    EXPECT_DOUBLE_EQ(t->x, 30);
    frames(30);
    EXPECT_DOUBLE_EQ(t->x, 60);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens.tweening(t.get()));
    frames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, ACurveShapesTheWay) {
    auto t = std::make_shared<Thing>();
    Tweens::Spec spec;
    spec.seconds = 1.0;
    // The curve gets elapsed time, start value, change and duration. After 30 frames that is 0 +
    // 100 * 0.5 * 0.5 = 25, where a linear tween would be at 50.
    spec.curve = [](double time, double b, double c, double d) {
        return b + c * (time / d) * (time / d);
    };
    tweens.to(t, {prop("x", t->x, 100)}, spec);
    frames(30);
    EXPECT_DOUBLE_EQ(t->x, 25);
}

TEST_F(TweensTest, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
    auto t = std::make_shared<Thing>();
    move(t, 100, 1.0);
    Tweens::Spec other;
    other.seconds = 1.0;
    tweens.to(t, {prop("y", t->y, 10)}, other);
    move(t, -100, 0.5);
    frames(60);
    EXPECT_DOUBLE_EQ(t->x, -100);
    EXPECT_DOUBLE_EQ(t->y, 10);
    // Only the second move on x completes: the replaced one never calls back, and the tween on y
    // has no callback. That y still arrives shows that replacement goes by property, not by
    // target.
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, ATargetThatIsGoneTakesItsTweensAndCallsWithIt) {
    auto t = std::make_shared<Thing>();
    move(t, 100, 1.0);
    tweens.delay(t, 0.5, [this] { ++completed; });
    frames(10);
    // This drops the last reference, so the tween and the delayed call must not keep the target
    // alive themselves.
    t.reset();
    frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.running(), 0u);
}

// The orphan's call runs once for a target freed on the way, never for one that arrived,
// was stopped or was replaced.
TEST_F(TweensTest, AnOrphanCallRunsOnlyForATargetFreedOnTheWay) {
    int orphans = 0;
    auto tween = [&](const std::shared_ptr<Thing>& t, const char* name) {
        Tweens::Spec spec;
        spec.seconds = 0.5;
        spec.complete = [this] { ++completed; };
        spec.orphaned = [&orphans] { ++orphans; };
        tweens.to(t, {prop(name, t->x, 100)}, std::move(spec));
    };
    auto freed = std::make_shared<Thing>(), arrives = std::make_shared<Thing>(),
         stopped = std::make_shared<Thing>(), replaced = std::make_shared<Thing>();
    // The braced list holds copies of the pointers, but they go away when the loop ends. The reset
    // of freed below therefore really frees its target.
    for (const auto& t : {freed, arrives, stopped, replaced}) tween(t, "x");
    frames(5);
    freed.reset();
    tweens.stop(stopped.get());
    // Replaces the tween on x of this target and counts its own completion after six frames.
    move(replaced, 10, 0.1);
    frames(60);
    EXPECT_EQ(orphans, 1);
    EXPECT_EQ(completed, 2); // the one that arrived and the replacement
    EXPECT_EQ(tweens.running(), 0u);
}

TEST_F(TweensTest, StoppingDropsOrFinishes) {
    auto a = std::make_shared<Thing>();
    auto b = std::make_shared<Thing>();
    move(a, 100, 1.0);
    move(b, 100, 1.0);
    frames(6);
    tweens.stop(a.get());
    // With true the tween jumps to its end value and its completion runs at once; without it, a
    // stays where it was after six frames and no callback runs.
    tweens.stop(b.get(), true);
    EXPECT_LT(a->x, 100);
    EXPECT_DOUBLE_EQ(b->x, 100);
    EXPECT_EQ(completed, 1);
    frames(60);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, ACompletionMayStartTheNextTween) {
    auto t = std::make_shared<Thing>();
    Tweens::Spec spec;
    spec.seconds = 0.5;
    // The new tween is started inside update(), on the same target and property as the one just
    // ending. It takes the next 30 frames to bring x back to 0, and the count of one comes from
    // its own callback.
    spec.complete = [&] { move(t, 0, 0.5); };
    tweens.to(t, {prop("x", t->x, 50)}, spec);
    frames(30);
    EXPECT_DOUBLE_EQ(t->x, 50);
    frames(30);
    EXPECT_DOUBLE_EQ(t->x, 0);
    EXPECT_EQ(completed, 1);
}

} // namespace

namespace {

TEST_F(TweensTest, ReflectingForeverRunsBackAndForthAndCallsTheHookPerLeg) {
    auto t = std::make_shared<Thing>();
    t->x = 10;
    Tweens::Spec spec;
    spec.seconds = 0.5;
    spec.repeat = -1;
    spec.reflect = true;
    int legs = 0;
    spec.repeated = [&] { ++legs; };
    spec.complete = [this] { ++completed; };
    tweens.to(t, {prop("x", t->x, 0)}, std::move(spec));
    frames(15);
    EXPECT_NEAR(t->x, 5, 1e-9);
    frames(15);
    EXPECT_NEAR(t->x, 0, 1e-9);
    EXPECT_EQ(legs, 1);
    frames(15);
    EXPECT_NEAR(t->x, 5, 1e-9);
    // The frames now add up to 45 + 615 = 660, or 22 legs of 30 frames. An even number of legs
    // ends back at the start value, 10.
    frames(15 + 30 * 20);
    EXPECT_NEAR(t->x, 10, 1e-9);
    EXPECT_EQ(legs, 22);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(tweens.tweening(t.get()));
}

TEST_F(TweensTest, ARepeatCountEndsAndTheHookMayStopTheTween) {
    auto t = std::make_shared<Thing>();
    Tweens::Spec spec;
    spec.seconds = 0.5;
    // Two repeats follow the first run, so there are three runs of 30 frames, and the completion
    // waits for frame 90.
    spec.repeat = 2;
    spec.complete = [this] { ++completed; };
    tweens.to(t, {prop("x", t->x, 6)}, std::move(spec));
    frames(3 * 30 - 1);
    EXPECT_EQ(completed, 0);
    frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(t->x, 6);

    auto u = std::make_shared<Thing>();
    Tweens::Spec forever;
    forever.seconds = 0.5;
    forever.repeat = -1;
    Tweens::Id id = tweens.to(u, {prop("x", u->x, 1)}, std::move(forever));
    // The hook stops the tween from inside update(), at the end of the first leg. After that the
    // id no longer names a running tween, and attaching a hook to it is refused.
    EXPECT_TRUE(tweens.onRepeat(id, [&] { tweens.stop(u.get()); }));
    frames(30);
    EXPECT_FALSE(tweens.tweening(u.get()));
    EXPECT_FALSE(tweens.onRepeat(id, [] {}));
}

} // namespace
