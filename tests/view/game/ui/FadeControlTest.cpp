/*
 * Steps the screen fades frame by frame and checks the mode number, the completions and the events
 * they leave behind. Each kind of fade moves through its own modes and ends at rest, uncovered in
 * mode 0 or black in mode 3. A plain fade out goes 2 to 3, a fade in 1 to 0, the combat transition
 * 5, 4, 0 and the circle 7 to 3. Fade state and timers are shared, so the fixture clears the
 * timers before and after a test, and completions record into the fixture's own list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "displayobjects/widgets/LumenkitTextField.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/FadeControl.h"
#include "kit/display/TextField.h"
#include "lumenkit/Text.h"
#include "kit/app/Timers.h"
#include "kit/display/Quad.h"
#include "kit/display/Sprite.h"
#include "kit/sys/BaseFolder.h"
#include "lumenkit/Data.h"
#include "support/game/UiFixture.h"
#include "BuildPaths.h"

namespace {

class FadeControlTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The timer list is shared, so a callback left by earlier code must not fire into this
        // test.
        kit::app::Timers::shared().clear();
        // The fight transition is the built data's animation.
        kit::sys::BaseFolder::setFolder(
            std::filesystem::path(ROLLMIRE_DATA).parent_path().string() + "/");
        lumenkit::Data::initassets();
        // Comes after the base folder is pointed at the built data and the assets are initialised,
        // so that the reload finds the animation there.
        FadeControl::reloadfighttransition();
        TutorialSwitches::state().waitingforevent = true;
    }
    void TearDown() override {
        // A recorder() callback holds a pointer to this fixture, so a timer still pending here
        // must go before the fixture does.
        kit::app::Timers::shared().clear();
        kit::sys::BaseFolder::reset();
        UiFixture::TearDown();
    }
    static int mode() { return FadeControl::state().fademode; }
    static const std::vector<std::string>& reports() { return TutorialSwitches::state().eventlog; }
    // Runs frames until the mode changes; the number of frames it took.
    int until(int from, int limit = 200) {
        // The limit turns a fade that never ends into a wrong count instead of a hang: 200 frames
        // are about 3.3 s at 1/60 s. If the mode is not the expected one on entry, no frame runs
        // and the result is 0.
        int n = 0;
        while (mode() == from && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
    std::vector<std::string> calls;
    // Writes each call as text, with a comma after every argument: 1 and 2 give "f(1,2,)", no
    // arguments give "f()", and a value that is not an integer shows as "?". The function captures
    // this, so it must not be called after the test ends.
    dyn::FunctionPtr recorder() {
        return std::make_shared<dyn::HostFunction>("f", -1, [this](std::span<const dyn::Value> a) {
            std::string c = "f(";
            for (const auto& v : a) c += (v.isInt() ? std::to_string(v.asInt()) : "?") + ",";
            calls.push_back(c + ")");
            return dyn::Value();
        });
    }
};

TEST_F(FadeControlTest, StartsUncovered) {
    EXPECT_EQ(mode(), 0);
    EXPECT_FALSE(FadeControl::isfading());
    // Modes 0 and 3 are the resting ones, so isfading() is false for a fully black screen as well
    // as for an open one.
    for (int m = 0; m < 8; ++m) {
        FadeControl::state().fademode = m;
        EXPECT_EQ(FadeControl::isfading(), m != 0 && m != 3) << m;
    }
}

TEST_F(FadeControlTest, FadeOutCompletesOnceThenFadeInReports) {
    // Asked for before the fade: by the time the screen is black one write is counted and the
    // request flag is down.
    Savedata::saveprogress();
    int seenmode = -1;
    FadeControl::fadeout(FadeControl::completion([&] {
        seenmode = mode();
        calls.push_back("done");
    }));
    // 0.25 s at 1/60 s: 15 frames to reach full cover, one more held at full cover.
    const int n = until(2);
    EXPECT_EQ(n, 16);
    EXPECT_EQ(mode(), 3);
    EXPECT_EQ(seenmode, 3) << "the completion runs once the screen is black";
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_EQ(Savedata::state().writes, 1);
    EXPECT_FALSE(Savedata::state().requestsaveatnextfade);
    // Black is held until someone asks for a fade in; further frames neither change the mode nor
    // repeat the completion.
    frames(10);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(mode(), 3);
    FadeControl::fadein();
    const int m = until(1);
    // A fade in takes 21 frames, 0.35 s at 1/60 s, against 16 for the fade out above.
    EXPECT_EQ(m, 6 + 15);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(reports(), (std::vector<std::string>{"faded", "fadecomplete"}));
    EXPECT_EQ(Savedata::state().writes, 1) << "a fade in writes nothing";
}

TEST_F(FadeControlTest, CompletionArgumentsAndTheirLimits) {
    using A = FadeControl::Args;
    // Exactly one of call and error is set in a row. No argument list at all is valid and calls
    // f(), whereas an empty list is refused with the same message as one that is too long.
    struct Case {
        bool in;
        A args;
        const char* call;
        const char* error;
    } cases[] = {
        {false, std::nullopt, "f()", nullptr},
        {false, dyn::Array{1}, "f(1,)", nullptr},
        {false, dyn::Array{1, 2}, "f(1,2,)", nullptr},
        {false, dyn::Array{1, 2, 3}, nullptr, "Maximum arguments for fades is currently 2"},
        {false, dyn::Array{}, nullptr, "Maximum arguments for fades is currently 2"},
        {true, dyn::Array{7}, "f(7,)", nullptr},
        {true, dyn::Array{1, 2}, nullptr, "Maximum arguments for fades is currently 1"},
    };
    // The rows share one fade state, so each starts where the last one ended: in mode 3 after a
    // good fade out, in mode 0 after a failed completion. The two records are emptied so that a
    // row sees just its own calls and messages.
    for (const auto& c : cases) {
        calls.clear();
        logged.clear();
        if (c.in)
            FadeControl::fadein(recorder(), c.args);
        else
            FadeControl::fadeout(recorder(), c.args);
        until(c.in ? 1 : 2);
        if (c.call) {
            EXPECT_EQ(calls, std::vector<std::string>{c.call});
        } else {
            EXPECT_TRUE(calls.empty());
            ASSERT_FALSE(logged.empty());
            EXPECT_NE(logged.back().find(c.error), std::string::npos) << logged.back();
            EXPECT_EQ(mode(), 0) << "a failed completion leaves the screen uncovered";
        }
    }
}

TEST_F(FadeControlTest, ThrowingCompletionDoesNotLeaveTheScreenCovered) {
    FadeControl::fadeout(FadeControl::completion([] { throw std::runtime_error("no scene"); }));
    // The exception does not reach the test: it is caught during the fade, its text is logged, and
    // the mode drops to 0 instead of resting at 3.
    until(2);
    EXPECT_EQ(mode(), 0);
    frame();
    // Mode 0 alone would not prove that the cover is gone, so no child may be visible, opaque and
    // as wide as the 3840-unit stage.
    for (const auto& child : stage->children())
        EXPECT_FALSE(child->visible() && child->alpha() == 1 && child->width() >= 3840);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("no scene"), std::string::npos);
}

TEST_F(FadeControlTest, CombatTransitionStatesFiveAndFour) {
    bool entered = false;
    // Unlike a plain fade out, the combat completion runs while the mode is still 5, and it is the
    // call to combatfadein inside it that moves on to mode 4.
    FadeControl::combatfadeout(true, FadeControl::completion([&] {
                                   entered = true;
                                   EXPECT_EQ(mode(), 5);
                                   FadeControl::combatfadein(recorder());
                               }));
    EXPECT_EQ(mode(), 5);
    EXPECT_TRUE(FadeControl::isfading());
    frame();
    EXPECT_TRUE(FadeControl::state().superenemytext) << "the title shows on the first frame";
    EXPECT_FALSE(FadeControl::state().showsupertext);
    const int n = until(5);
    EXPECT_TRUE(entered);
    // The frame run by hand above counts too: 24 frames at 1/60 s make 0.4 s.
    EXPECT_EQ(1 + n, 24) << "the marker stands at 0.4 s";
    EXPECT_EQ(mode(), 4);
    EXPECT_FALSE(FadeControl::state().superenemytext);
    EXPECT_TRUE(calls.empty());
    until(4);
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"f()"});
    EXPECT_EQ(reports(), (std::vector<std::string>{"fightanimationfaded", "fadecomplete"}));
}

TEST_F(FadeControlTest, TheSuperEnemyTitleIsHugeRedTextThatSpinsAndGrowsIntoPlace) {
    FadeControl::combatfadeout(true);
    frame();
    const auto title = FadeControl::state().superenemytext;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->get_text(), "[huge]Super Enemy");
    // Red, and light enough to stand out on the dark cover: its relative luminance gives it
    // a contrast of at least 4.5 to black.
    const auto linear = [&](int shift) {
        const double c = (title->get_col() >> shift & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
    // Black has luminance 0, so the ratio needs a luminance of at least 0.175. Pure 0xFF0000
    // passes with 0.2126, about 5.25, but 0xC00000 reaches only about 3.2, so the check on red
    // below is not enough by itself.
    EXPECT_GE((luminance + 0.05) / 0.05, 4.5);
    EXPECT_GT(title->get_col() >> 16 & 0xFF, 0xC0) << "still red";
    EXPECT_EQ(title->textalign, lumenkit::Text::LEFT);
    EXPECT_TRUE(title->skipclear) << "it outlives the print cache's clearing";
    auto* field = title->kitfield();
    ASSERT_TRUE(field);
    EXPECT_LT(field->scaleX(), 0.2f);
    EXPECT_GT(field->rotation(), 6.0f);
    EXPECT_EQ(title->x, 1920);
    // 36 frames are 0.6 s, by which time the title stands upright at full size.
    frames(36);
    EXPECT_NEAR(field->scaleX(), 1.0f, 1e-3);
    EXPECT_NEAR(field->rotation(), 0.0f, 1e-2);
    FadeControl::supertextfadeout();
    FadeControl::supertextfadeout(); // once only
    EXPECT_FALSE(FadeControl::state().superenemytext);
}

TEST_F(FadeControlTest, TurboSkipsTheTitleAndShortensFades) {
    BuildConfig::state().speed = 5.0;
    FadeControl::combatfadeout(true);
    frame();
    EXPECT_FALSE(FadeControl::state().superenemytext);
    EXPECT_FALSE(FadeControl::state().showsupertext);
    FadeControl::fadeout();
    // At speed 5 the 0.25 s fade shrinks to 0.05 s, three frames at 1/60 s, so the count falls
    // from 16 to 4.
    EXPECT_EQ(until(2), 3 + 1); // 0.05 s of game time, then the update held at full cover
}

TEST_F(FadeControlTest, CircleFadeCallsBackAfterItsTimer) {
    FadeControl::circlefadeout(100, 200, recorder(), dyn::Array{4});
    EXPECT_EQ(mode(), 7);
    frame();
    EXPECT_EQ(FadeControl::state().circlesprite->parent(), stage.get());
    until(7);
    EXPECT_EQ(mode(), 3);
    EXPECT_TRUE(calls.empty()) << "the completion waits 100 ms";
    // The circle's completion hangs on the shared timers, not on the mode: black is reached first,
    // and the call comes once the clock has moved on and the due timers are run.
    clock.advanceMs(100);
    kit::app::Timers::shared().runDue();
    EXPECT_EQ(calls, std::vector<std::string>{"f(4,)"});
    EXPECT_EQ(reports(), std::vector<std::string>{"faded"});
}

TEST_F(FadeControlTest, CutsAndDrawStepsCoverTheScreen) {
    // A cut enters its resting mode at once, without frames in between, yet reports the same
    // events as the fade it replaces.
    FadeControl::cuttoblack();
    EXPECT_EQ(mode(), 3);
    frame();
    EXPECT_EQ(FadeControl::state().boxcache[0]->parent(), stage.get());
    EXPECT_EQ(FadeControl::state().boxcache[0]->width(), 3840);
    FadeControl::cutfromblack();
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(reports(), (std::vector<std::string>{"faded", "fadecomplete"}));
    // Empties the stage so that the count of 160 covers the bars alone.
    Screen::forcestageclear();
    FadeControl::weirdboxbarfade_in(1.0);
    EXPECT_EQ(stage->numChildren(), 160);
    FadeControl::barfade_out(0.5);
    // Half way through, the bar is half the stage width: 0.5 * 3840 = 1920.
    EXPECT_EQ(FadeControl::state().barfade[0]->width(), 1920);
    EXPECT_EQ(FadeControl::state().stripefade[14]->y(), 2100);
    EXPECT_EQ(FadeControl::state().stripefade[0]->x(), 1870);
}

} // namespace
