/*
 * Checks the static steps that the GameScreen base supplies, using a probe screen whose hooks
 * append their names to one list. The tests either build the probe's class into the fixture's
 * registry and look at its steps by name, or call fitwindow directly. The list and the window's
 * resize flag outlive a test, so the fixture clears the list before each test and the flag after
 * it.
 */
#include "states/frontend/GameScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dyn/Registry.h"
#include "lumenkit/Gfx.h"

namespace {

// A screen that has only a reset, an update and a resize of its own.
class ProbeScreen : public states::GameScreen<ProbeScreen> {
public:
    static std::vector<std::string>& calls() {
        static std::vector<std::string> c;
        return c;
    }
    static void reset() { calls().push_back("reset"); }
    static void update() { calls().push_back("update"); }
    static void localresize() { calls().push_back("localresize"); }
};

class GameScreenTest : public ::testing::Test {
protected:
    void SetUp() override { ProbeScreen::calls().clear(); }
    void TearDown() override { lumenkit::Gfx::state()._onwindowresized = false; }
    dyn::Registry registry;
};

TEST_F(GameScreenTest, TheScreenIsKnownByTheNamedStepsOnlyAndEnteringRunsItsReset) {
    using Step = ProbeScreen::Step;
    const dyn::Class& cls = ProbeScreen::steps<Step::init, Step::update, Step::decompose>(
                                dyn::ClassBuilder<ProbeScreen>("tests.ProbeScreen"))
                                .build(registry);
    EXPECT_EQ(cls.staticMethods(), (std::vector<std::string>{"init", "update", "decompose"}));
    // Entering through init must record "reset", and decompose must add nothing, as the probe has
    // no hook of that name.
    for (const char* step : {"init", "update", "decompose"}) cls.callStatic(step, {});
    EXPECT_EQ(ProbeScreen::calls(), (std::vector<std::string>{"reset", "update"}));
}

TEST_F(GameScreenTest, TheLifecycleNamesEveryStepTheSceneListCalls) {
    const dyn::Class& cls =
        ProbeScreen::leavablelifecycle(dyn::ClassBuilder<ProbeScreen>("tests.ProbeScreen"))
            .build(registry);
    EXPECT_TRUE(cls.canCreate());
    // Vector equality also pins the order of the names, so reordering the registration fails here.
    EXPECT_EQ(cls.staticMethods(),
              (std::vector<std::string>{"init", "reset", "screeninit", "update", "decompose",
                                        "localresize", "changescene"}));
}

TEST_F(GameScreenTest, TheScreenFitsItselfOnceAfterTheWindowChangedSize) {
    ProbeScreen::fitwindow();
    lumenkit::Gfx::state()._onwindowresized = true;
    // Of the three calls only this one, the first after the flag is raised, may record
    // "localresize"; the next must find the resize already handled.
    ProbeScreen::fitwindow();
    ProbeScreen::fitwindow();
    EXPECT_EQ(ProbeScreen::calls(), (std::vector<std::string>{"localresize"}));
}

} // namespace
