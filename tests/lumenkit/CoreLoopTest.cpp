/*
 * Runs the core's whole loop, from start-up to quitting, against a fake clock and small scene
 * classes that count their calls. The fixture's start brings the core up with a chosen first scene
 * and adds counting hooks; frames then moves the clock and delivers display frames. Scenes and
 * hooks write to one global set of counts, which the tests read afterwards. Core, Scene and the
 * timers are singletons, so they are reset before and after each test.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "GfxFixture.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Reflected.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/EventPump.h"
#include "kit/app/FakeClock.h"
#include "kit/app/Timers.h"
#include "lumenkit/Core.h"
#include "lumenkit/Scene.h"

using lumenkit::Core;
using lumenkit::Scene;

namespace {

struct Counts {
    int init = 0, update = 0, render = 0, start = 0, after = 0, end = 0;
    std::string firstflags;
    bool screenoff = false;
    bool fail = false;
};
// Global because the scene lambdas are built once into static classes and capture nothing; each
// test's SetUp puts it back to its defaults.
Counts counts;

struct Looped : dyn::Reflected {};
struct Plain : dyn::Reflected {};

// Scene with a render method, which puts it under the fixed-step plan. The class is built on the
// first call and kept, so the pointer stored as the first scene stays valid for the whole run.
const dyn::Class& looped() {
    static const dyn::Class& c = dyn::ClassBuilder<Looped>("test.core.Looped")
                                     .constructor<>()
                                     .method("init",
                                             [](Looped&) {
                                                 ++counts.init;
                                                 // Read during init, so a test must set the flag
                                                 // before it calls start.
                                                 if (counts.screenoff)
                                                     Core::state().enablescreen = false;
                                             })
                                     .method("update",
                                             [](Looped&) {
                                                 ++counts.update;
                                                 if (counts.fail)
                                                     throw std::runtime_error("scene broke");
                                             })
                                     .method("render", [](Looped&) { ++counts.render; })
                                     .build();
    return c;
}

// Scene without a render method; the loop then updates it once per display frame whatever the
// step.
const dyn::Class& plain() {
    static const dyn::Class& c = dyn::ClassBuilder<Plain>("test.core.Plain")
                                     .constructor<>()
                                     .method("init", [](Plain&) { ++counts.init; })
                                     .method("update", [](Plain&) { ++counts.update; })
                                     .build();
    return c;
}

class CoreLoopTest : public GfxFixture {
protected:
    void SetUp() override {
        GfxFixture::SetUp();
        counts = Counts();
        Core::state().reset();
        Scene::state().reset();
        kit::app::Timers::shared().reset();
        // Moves the clock on before start-up, so a get_time near 0 later shows that time is
        // counted from start-up and not taken straight from the clock.
        clock.advanceMs(1000);
    }
    void TearDown() override {
        // Core was handed plain pointers to the fixture's stage, painter and backend, so its state
        // is cleared before the base class tears down.
        Core::state().reset();
        Scene::state().reset();
        kit::app::Timers::shared().reset();
        GfxFixture::TearDown();
    }
    // Brings the core up in the order it needs: the first scene is chosen, then construct sets the
    // rate, then loaded passes in the stage, and the timers run after one more millisecond. The
    // hooks are added last, so their counts cover only frames sent by the tests.
    void start(const dyn::Class& first) {
        Scene::state().firstscene = &first;
        Core::construct(60);
        Core::loaded(stage_.get(), nullptr, painter_.get(), backend_.get());
        clock.advanceMs(1);
        kit::app::Timers::shared().runDue();
        Core::extend_startframe([] { ++counts.start; });
        Core::extend_afterupdatebeforerender([] {
            ++counts.after;
            // Appends the index of each update within its frame, so a frame with two updates
            // leaves "01".
            counts.firstflags += std::to_string(Core::state().currentupdateindex);
        });
        Core::extend_endframe([] { ++counts.end; });
    }
    // Sends n display frames, each the given number of thirds of a millisecond after the last. The
    // clock moves before the frame is delivered, and the frame gets the same span in seconds: 50 /
    // 3000 is 1/60.
    void frames(int n, std::int64_t thirds = 50) {
        for (int i = 0; i < n; ++i) {
            clock.advanceThirds(thirds);
            Core::onEnterFrame(thirds / 3000.0);
        }
    }
    kit::app::FakeClock clock;
    // Declared after the clock because it is built from it; members are destroyed in reverse
    // order, so the guard goes first.
    kit::app::ClockGuard guard{clock};
};

TEST_F(CoreLoopTest, StartUpRunsTheFirstSceneThenTheLoop) {
    start(looped());
    EXPECT_EQ(counts.init, 1);
    EXPECT_TRUE(Core::state().running);
    EXPECT_EQ(Core::state().rate3, 50);
    EXPECT_DOUBLE_EQ(Core::get_delta(), 1.0 / 60);
    EXPECT_TRUE(lumenkit::Gfx::state().gfxinit);
    EXPECT_EQ(lumenkit::Gfx::state().screenwidth, 1280);
    EXPECT_NEAR(Core::get_time(), 0, 1e-9);
    frames(60);
    EXPECT_EQ(counts.update, 60);
    EXPECT_EQ(counts.render, 60);
    EXPECT_EQ(counts.start, 60);
    EXPECT_EQ(counts.end, 60);
    EXPECT_NEAR(Core::get_delta(), 1.0 / 60, 1e-12);
    // 60 frames of 50 thirds are 3000 thirds, exactly one second.
    EXPECT_NEAR(Core::get_time(), 1.0, 1e-9);
    Core::set_time(10);
    EXPECT_NEAR(Core::get_time(), 10, 1e-9);
}

TEST_F(CoreLoopTest, FixedStepWaitsAndCatchesUp) {
    start(looped());
    // If the first target lies one step after start-up, 20 thirds leave it 30 away, more than the
    // half step of 25, so the frame waits.
    frames(1, 20); // not yet due: nothing at all
    EXPECT_EQ(counts.update + counts.start + counts.render, 0);
    Core::state().frameskip = true;
    // The clock is now 120 past start-up, 70 beyond that target. With half a step that is 95, or
    // 1.9 steps, which rounds up to two updates.
    frames(1, 100); // 0.4 of a step late beyond the half step: two updates, one render
    EXPECT_EQ(counts.update, 2);
    EXPECT_EQ(counts.render, 1);
    EXPECT_EQ(counts.firstflags, "01");
}

TEST_F(CoreLoopTest, SceneWithoutRenderUpdatesOncePerFrame) {
    start(plain());
    // 30 thirds in all are less than one step of 50, yet each frame counts.
    frames(3, 10); // display frames faster than the step: still one update each
    EXPECT_EQ(counts.update, 3);
    EXPECT_EQ(counts.end, 3);
    EXPECT_EQ(counts.render, 0);
}

TEST_F(CoreLoopTest, ScreenSwitchedOffByTheFirstScene) {
    counts.screenoff = true;
    start(looped());
    EXPECT_FALSE(Core::state().enablescreen);
    EXPECT_EQ(lumenkit::Gfx::state().perfectfit, 3);
    EXPECT_EQ(lumenkit::Gfx::state().backbuffer->width(), 64); // no screen of the core's own
}

TEST_F(CoreLoopTest, ASceneErrorGoesToTheErrorPath) {
    start(looped());
    std::string reported;
    // The handler holds a reference to a local string; TearDown's reset drops it before another
    // test can raise an error.
    Core::state().onerror = [&](const std::exception& e) { reported = e.what(); };
    counts.fail = true;
    frames(1);
    // The report must name the scene call that failed and still carry the text of the original
    // exception.
    EXPECT_NE(reported.find("ERROR in callscenemethod("), std::string::npos) << reported;
    EXPECT_NE(reported.find("scene broke"), std::string::npos);
}

TEST_F(CoreLoopTest, DelayedCallAndQuit) {
    start(plain());
    int called = 0;
    Core::delaycall([&] { ++called; }, 0.5);
    // Half a second is 500 ms, so 499 must not fire the call and the next millisecond must. Only
    // the timers are run, which shows that the call does not depend on frames.
    clock.advanceMs(499);
    kit::app::Timers::shared().runDue();
    EXPECT_EQ(called, 0);
    clock.advanceMs(1);
    kit::app::Timers::shared().runDue();
    EXPECT_EQ(called, 1);
    // Starts at -1 so that an exit code of 0 can be told from a handler that was not called.
    int code = -1;
    Core::state().onquit = [&](int c) { code = c; };
    Core::quit();
    EXPECT_EQ(code, 0);
}

} // namespace

namespace {

TEST_F(CoreLoopTest, FullscreenClickArea) {
    // Sends a mouse release through the shared event pump, the route by which the core's own
    // listener hears it.
    auto click = [](double x, double y) {
        kit::app::Event e;
        e.type = kit::app::EventType::MouseUp;
        e.x = x;
        e.y = y;
        kit::app::EventPump::shared().dispatch(e);
    };
    Core::fullscreenbutton(); // nothing active: only the zeros
    EXPECT_FALSE(Core::state()._fullscreenbutton);
    Core::fullscreenbutton(10, 10, 20, 10);
    click(5, 5); // outside
    EXPECT_FALSE(lumenkit::Gfx::get_fullscreen());
    click(10, 10); // the top-left corner is inside
    EXPECT_TRUE(lumenkit::Gfx::get_fullscreen());
    // Puts the flag back by hand, so that a listener left behind would show up as a change on the
    // next click.
    lumenkit::Gfx::state()._fullscreen = false;
    // An area with no height is empty even though its width is 100, and the stored width then
    // reads 0.
    Core::fullscreenbutton(0, 0, 100, 0); // removes the area and its listener
    click(10, 10);
    EXPECT_FALSE(lumenkit::Gfx::get_fullscreen());
    EXPECT_EQ(Core::state()._fullscreenbuttonw, 0);
}

// The frame rate reaches the program's pacing, not the step or the averaging window; the
// statistics flag, set before or after start-up, shows the stage's overlay.
TEST_F(CoreLoopTest, FrameRateAndStatisticsReachTheProgramAndTheStage) {
    std::vector<int> paced;
    Core::state().onframerate = [&paced](int n) { paced.push_back(n); };
    // Set before a stage has been handed over, so start-up has to pass the flag on to it.
    Core::set_showstats(true);
    start(looped());
    EXPECT_TRUE(stage_->showStats());
    EXPECT_EQ(Core::set_fps(30), 30);
    // One entry exactly: start-up itself did not report a rate to the handler.
    EXPECT_EQ(paced, std::vector<int>{30});
    EXPECT_EQ(Core::state().TARGETFRAMERATE, 30);
    EXPECT_EQ(Core::get_fps(), 60);
    EXPECT_EQ(Core::state().rate3, 50);
    Core::set_showstats(false);
    EXPECT_FALSE(stage_->showStats());
    EXPECT_FALSE(Core::get_showstats());
}

} // namespace
