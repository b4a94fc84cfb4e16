/*
 * Checks that the static calls on Fight reach the screen only through the callbacks held in
 * FightHooks::current(), and that they still work when no callback is set. The hooks and the fight
 * state are shared by the whole process, so the fixture swaps the hooks out and resets the state
 * around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/turns/Fight.h"
#include "elements/turns/FightHooks.h"

namespace {

using elements::Fight;
using elements::FightHooks;

// The rules' calls into the screen, with the hooks the screens installed set aside.
class FightHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = FightHooks::current();
        FightHooks::current() = FightHooks();
        Fight::state().reset();
    }
    // Runs after the test body has returned, when hooks that captured its locals by reference
    // would dangle, so the saved set must go back here.
    void TearDown() override {
        FightHooks::current() = saved;
        Fight::state().reset();
    }
    FightHooks saved;
};

TEST_F(FightHooksTest, UnsetHooksDoNothingAndTheFightStillRecordsWhereItWent) {
    // Starts true so that the false expected below proves changescene cleared it.
    Fight::state().onscreen = true;
    Fight::changescene("dungeon");
    EXPECT_EQ(Fight::state().scene, "dungeon");
    EXPECT_TRUE(Fight::state().forcescenechange);
    EXPECT_FALSE(Fight::state().onscreen);
    EXPECT_FALSE(Fight::onscenelist()) << "no screen: a simulated fight";
    // These calls pass simply by returning with no hook set.
    Fight::openfight(nullptr);
    Fight::rebuildscreen();
    Fight::showfleeprompt();
    Fight::previewenemymoves();
    Fight::endpreviewenemymoves();
}

TEST_F(FightHooksTest, EachCallReachesItsOwnHook) {
    std::vector<std::string> calls;
    auto& h = FightHooks::current();
    h.leavefight = [&](const std::string& screen) { calls.push_back("leave " + screen); };
    h.onscenelist = [&] {
        calls.push_back("onscenelist");
        // True is the opposite of the answer without a hook, so the check below shows the hook's
        // result is handed back.
        return true;
    };
    h.openfight = [&](const auto&) { calls.push_back("open"); };
    h.rebuildscreen = [&] { calls.push_back("rebuild"); };
    h.showfleeprompt = [&] { calls.push_back("flee"); };
    h.previewenemymoves = [&] { calls.push_back("preview"); };
    h.endpreviewenemymoves = [&] { calls.push_back("endpreview"); };
    Fight::changescene("levelup");
    EXPECT_TRUE(Fight::onscenelist());
    Fight::openfight(nullptr);
    Fight::rebuildscreen();
    Fight::showfleeprompt();
    Fight::previewenemymoves();
    Fight::endpreviewenemymoves();
    const std::vector<std::string> expected = {
        "leave levelup", "onscenelist", "open", "rebuild", "flee", "preview", "endpreview"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Fight::state().scene, "levelup") << "recorded before the screen leaves";
}

} // namespace
