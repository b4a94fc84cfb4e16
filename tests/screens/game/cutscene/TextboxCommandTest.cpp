/*
 * Drives single textbox commands frame by frame, without a cutscene script, and checks how each
 * kind opens, closes and reports that it is done. A command is built by make(), given its time by
 * framesuntildone() and asked through display(), whose return value is the done signal. Boxes end
 * by timer or dismissal, arrows do not end, and smoke turns itself into a finished command once it
 * has played. The clock, tweens and mouse are shared state, so they must be moved on before each
 * display() call that depends on them.
 */
#include "CutsceneFixture.h"

#include "displayobjects/sprites/AnimatedAESprite.h"
#include "displayobjects/widgets/Textbox.h"
#include "game/art/Art.h"
#include "game/cutscene/TextboxSpeaker.h"
#include "BuildPaths.h"

namespace {

class TextboxCommandTest : public CutsceneFixture {
protected:
    void TearDown() override {
        // The commands are disposed of while the fixture is still set up, even when a test stopped
        // early at a failed assertion.
        for (const auto& c : made) c->dispose();
        CutsceneFixture::TearDown();
    }
    std::shared_ptr<TextboxCommand> make(int type, std::vector<std::string> contents) {
        auto c = std::make_shared<TextboxCommand>();
        // This must come before the type is assigned, because setvoice puts the type back to
        // CLICKBOX.
        c->setvoice(nullptr);
        c->type = type;
        c->contents = std::move(contents);
        made.push_back(c);
        return c;
    }
    // Frames of the command alone until it reports done; -1 when it never does.
    int framesuntildone(TextboxCommand& c, int limit = 600, int left = 0) {
        // Time, tweens and mouse are set before display() so that it sees the current frame. The
        // result is a zero-based index: 0 means done on the very first call, so callers must not
        // take 0 for failure.
        for (int i = 0; i < limit; ++i) {
            clock.advanceFrames(1);
            Game::state().deltatime = 1.0 / 60;
            kit::tween::Tweens::shared().update();
            lumenkit::Mouse::state().left.current = left;
            if (c.display()) return i;
        }
        return -1;
    }
    // Holds a share of each command made, so that TearDown can reach those a test has already let
    // go of.
    std::vector<std::shared_ptr<TextboxCommand>> made;
};

TEST_F(TextboxCommandTest, SetvoiceCopiesTheSpeakerOrGivesTheNeutralLook) {
    auto speaker = std::make_shared<TextboxSpeaker>();
    speaker->x = 10;
    speaker->y = 20;
    speaker->title = "Ann";
    speaker->voice = "chat_witch";
    speaker->titlecol = 0xFF0000;
    speaker->halign = -200000;
    auto c = make(TextboxCommand::INDICATOR, {});
    c->setvoice(speaker);
    EXPECT_EQ(c->type, TextboxCommand::CLICKBOX) << "setvoice resets the kind";
    EXPECT_EQ(c->title, "Ann");
    EXPECT_EQ(c->titlecol, 0xFF0000);
    EXPECT_EQ(c->halign, -200000);
    c->setvoice(nullptr);
    EXPECT_EQ(c->x, 0);
    EXPECT_EQ(c->title, "");
    EXPECT_EQ(c->titlecol, 0xFFFFFF);
    EXPECT_EQ(c->halign, 0);
}

TEST_F(TextboxCommandTest, ATimedBoxClosesByItsTimerAndRunsItsCompletionOnce) {
    auto c = make(TextboxCommand::TIMEDBOX, {"Short"});
    EXPECT_EQ(c->get_dismiss_in(), -1);
    // The 2 is the left button value held on every frame; a CLICKBOX could react to it, but this
    // kind must run all 400 frames without reporting done.
    EXPECT_EQ(framesuntildone(*c, 400, 2), -1) << "no timer, clicks ignored";
    int calls = 0;
    auto timed = make(TextboxCommand::TIMEDBOX, {"Short"});
    EXPECT_EQ(timed->set_dismiss_in(2), 2);
    timed->onComplete([&] { ++calls; });
    const int n = framesuntildone(*timed);
    // Two seconds at 60 frames a second are 120 frames, and the text has to appear first, so the
    // count must be above that.
    EXPECT_GT(n, 120) << "two seconds after the text is shown";
    EXPECT_TRUE(timed->completed);
    EXPECT_TRUE(timed->display()) << "stays done";
    EXPECT_EQ(calls, 1);
}

TEST_F(TextboxCommandTest, DismissCompletesAtOnceAndReportsDoneAfterTheClosingAnimation) {
    auto c = make(TextboxCommand::CLICKBOX, {"Hello"});
    // The result is dropped on purpose: these frames only let the box open before it is dismissed.
    framesuntildone(*c, 30);
    c->dismiss();
    EXPECT_TRUE(c->completed);
    // The completed flag is set before the box has gone, so a caller has to keep calling display()
    // until it returns true.
    EXPECT_FALSE(c->display());
    EXPECT_GT(framesuntildone(*c), 0);
}

TEST_F(TextboxCommandTest, IndicatorsNeverReportDoneAndAFinishedOneShowsNothing) {
    for (const auto& name : {"down", "up", "right", "smoke", "sideways"}) {
        auto c = make(TextboxCommand::INDICATOR, {name});
        EXPECT_EQ(framesuntildone(*c, 5), -1) << name;
    }
    // With no contents there is no indicator name to read, and display() must cope with the empty
    // list.
    EXPECT_EQ(framesuntildone(*make(TextboxCommand::INDICATOR, {}), 5), -1);
    EXPECT_EQ(framesuntildone(*make(TextboxCommand::FINISHED, {"down"}), 5), -1);
}

TEST_F(TextboxCommandTest, TwoArrowsOfOneDirectionShareOneWidget) {
    auto first = make(TextboxCommand::INDICATOR, {"down"});
    auto second = make(TextboxCommand::INDICATOR, {"down"});
    auto up = make(TextboxCommand::INDICATOR, {"up"});
    first->x = 600, first->y = 600;
    second->x = 2600, second->y = 600;
    up->x = 600, up->y = 1600;
    first->display();
    second->display();
    up->display();
    // The image belongs to Art under its name, not to the command, so the second display() moves
    // the same picture from 600 - 91 = 509 to 2600 - 91 = 2509.
    EXPECT_EQ(Art::getdrawimage("imgdown").get_x(), 2600 - 91) << "the later call's place";
    EXPECT_EQ(Art::getdrawimage("imgup").get_x(), 600 - 91) << "another direction shows too";
}

TEST_F(TextboxCommandTest, SmokePlaysOnceAtItsSpeedThenFinishes) {
    kit::sys::BaseFolder::setFolder(std::filesystem::path(ROLLMIRE_DATA).parent_path().string() +
                                    "/");
    lumenkit::Data::initassets();
    int frames[2] = {};
    const char* names[2] = {"smoke", "fastsmoke"};
    for (int i = 0; i < 2; ++i) {
        auto c = make(TextboxCommand::INDICATOR, {names[i]});
        // display() itself changes the type to FINISHED at the end of the effect; the 600 limit
        // keeps an endless one from hanging the test.
        for (; frames[i] < 600 && c->type != TextboxCommand::FINISHED; ++frames[i]) {
            clock.advanceFrames(1);
            Game::state().deltatime = 1.0 / 60;
            c->display();
        }
        ASSERT_EQ(c->type, TextboxCommand::FINISHED) << names[i];
        ASSERT_TRUE(c->smokeeffect);
        EXPECT_EQ(c->smokeeffect->speedFactor, i == 0 ? 2 : 4);
    }
    // Speeds 2 and 4 give a ratio of two, with slack for whole frames: if the fast one took 61,
    // the slow one may take 120 to 124.
    EXPECT_NEAR(frames[0], 2 * frames[1], 2) << "fast smoke ends in half the time";
}

} // namespace
