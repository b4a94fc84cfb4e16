/*
 * Follows Load from being put on the stage to showing the first scene. addedtostage() calls
 * start() once, the base start() sets up starling and marks Core as loaded, a due timer sets it
 * running, and the next frame enters the scene.
 */
#include "GfxFixture.h"
#include "dyn/ClassBuilder.h"
#include "dyn/Reflected.h"
#include "kit/app/Timers.h"
#include "lumenkit/Core.h"
#include "lumenkit/Load.h"
#include "lumenkit/Scene.h"

namespace {

struct Quiet : dyn::Reflected {};

const dyn::Class& quiet() {
    // Built once, so each call returns the same object and the test can compare classes by
    // address.
    static const dyn::Class& c =
        dyn::ClassBuilder<Quiet>("test.load.Quiet").constructor<>().build();
    return c;
}

class Counting : public lumenkit::Load {
public:
    using Load::Load;
    void start() override {
        ++starts;
        if (callbase) Load::start();
    }
    int starts = 0;
    bool callbase = false;
};

class LoadTest : public GfxFixture {
protected:
    void TearDown() override {
        // These states are shared by the whole process and would otherwise carry over into the
        // next test.
        lumenkit::Core::state().reset();
        lumenkit::Scene::state().reset();
        kit::app::Timers::shared().reset();
        GfxFixture::TearDown();
    }
};

TEST_F(LoadTest, StartsOnceAndOnlyThroughTheBase) {
    lumenkit::Core::state().reset();
    Counting skipping(*window_);
    // An override that skips the base still counts as started, but nothing gets loaded.
    skipping.addedtostage();
    skipping.addedtostage();
    EXPECT_EQ(skipping.starts, 1);
    EXPECT_FALSE(skipping.starling);
    EXPECT_FALSE(lumenkit::Core::state().loaded);

    lumenkit::Scene::state().firstscene = &quiet();
    Counting starting(*window_);
    starting.callbase = true;
    starting.addedtostage();
    ASSERT_TRUE(starting.starling);
    EXPECT_TRUE(lumenkit::Core::state().loaded);
    EXPECT_EQ(lumenkit::Core::get_fps(), 60);
    // Loading is complete after start(), but running turns true only once the due timers have run.
    kit::app::Timers::shared().runDue();
    EXPECT_TRUE(lumenkit::Core::state().running);
    starting.frame(1.0 / 60);
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &quiet());
    painter_->makeCurrent();
}

} // namespace
