/*
 * Checks the tutorial's overlay: the event log its scripts wait on, the boxes, arrows and smoke it
 * places, and the switches that hide parts of the screen. The Tutorial calls append commands to
 * one shared list, which update() runs each frame and alltextboxesfinished() sums up. Closing lets
 * boxes animate out but keeps them in the list, while clearing empties it at once. Both Tutorial
 * and TutorialSwitches keep their state between calls, so SetUp starts each test with init().
 */
#include "CutsceneFixture.h"

#include "displayobjects/widgets/Textbox.h"
#include "game/state/TutorialSwitches.h"

namespace {

using Strings = std::vector<std::string>;

class TutorialOverlay : public CutsceneFixture {
protected:
    void SetUp() override {
        CutsceneFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        Tutorial::init();
    }
    static std::vector<std::pair<double, double>> places() {
        std::vector<std::pair<double, double>> out;
        for (const auto& box : Tutorial::state().textboxes) out.emplace_back(box->x, box->y);
        return out;
    }
    // Moves time and tweens on before the update, so that boxes animate and the delay counts by
    // 1/60 second a frame.
    void frame() {
        clock.advanceFrames(1);
        Game::state().deltatime = 1.0 / 60;
        kit::tween::Tweens::shared().update();
        Tutorial::update();
    }
};

TEST_F(TutorialOverlay, EventsAreKeptOnlyWhileListening) {
    TutorialSwitches::reportevent("faded");
    // A failed call is also what starts the listening: the two events reported next are kept
    // because of it. The match further down ends it again, so a waiting script has to ask once
    // before the event happens.
    EXPECT_FALSE(TutorialSwitches::listenforevent("faded")) << "reported before anyone listened";
    TutorialSwitches::reportevent("fadecomplete");
    TutorialSwitches::reportevent("faded");
    EXPECT_EQ(TutorialSwitches::state().eventlog, (Strings{"fadecomplete", "faded"}));
    EXPECT_TRUE(TutorialSwitches::listenforevent("faded"));
    EXPECT_TRUE(TutorialSwitches::state().eventlog.empty()) << "a match clears the whole log";
    EXPECT_FALSE(TutorialSwitches::state().waitingforevent);
    TutorialSwitches::reportevent("faded");
    EXPECT_FALSE(TutorialSwitches::listenforevent("faded")) << "not listening in between";
}

TEST_F(TutorialOverlay, SmokeMakesACrossOfFourPuffs) {
    Tutorial::showsmoke(1000, 1000);
    using P = std::vector<std::pair<double, double>>;
    // Without offsets the centre falls at (650, 500), 350 left of and 500 above the given point,
    // and the puffs lie 64 from it on each side. The explicit zeros below keep the centre at (100,
    // 200).
    EXPECT_EQ(places(), (P{{650, 436}, {586, 500}, {714, 500}, {650, 564}}));
    Tutorial::clearalltextboxes();
    Tutorial::showfastsmoke(100, 200, 0, 0);
    EXPECT_EQ(places(), (P{{100, 136}, {36, 200}, {164, 200}, {100, 264}}));
    for (const auto& box : Tutorial::state().textboxes)
        EXPECT_EQ(box->contents, Strings{"fastsmoke"});
}

TEST_F(TutorialOverlay, ABracketInAnyLineSwitchesSymbolsOn) {
    Tutorial::textbox(10, 20, "plain");
    // Only the first of the two lines has a bracket, yet the setting holds for the whole box.
    dyn::Value lines = dyn::Value::array(
        {dyn::Value("Click the [yellow]End Turn[] button"), dyn::Value("when you're ready.")});
    Tutorial::textbox(10, 20, lines, 0, 0, false);
    const auto& boxes = Tutorial::state().textboxes;
    EXPECT_FALSE(boxes[0]->supportsymbols);
    EXPECT_EQ(boxes[0]->type, TextboxCommand::CLICKBOX);
    EXPECT_EQ(boxes[0]->voice, "chat_jester");
    EXPECT_TRUE(boxes[1]->supportsymbols);
    EXPECT_EQ(boxes[1]->type, TextboxCommand::TIMEDBOX);
    EXPECT_EQ(boxes[1]->contents.size(), 2u);
    EXPECT_EQ(boxes[1]->actualtextbox->backingtexture, "ui/panels/borderless_blue");
}

TEST_F(TutorialOverlay, CloseFinishesBoxesButAnArrowHoldsUntilCleared) {
    Tutorial::textbox(1000, 1000, "Hello");
    EXPECT_FALSE(Tutorial::alltextboxesfinished());
    for (int i = 0; i < 30; ++i) frame();
    Tutorial::closealltextboxes();
    // Closing takes some frames, so this waits for the end but gives up after 60.
    for (int i = 0; i < 60 && !Tutorial::alltextboxesfinished(); ++i) frame();
    EXPECT_TRUE(Tutorial::alltextboxesfinished()) << "the box animated out";
    EXPECT_EQ(Tutorial::state().textboxes.size(), 1u) << "and stays in the list";
    Tutorial::showarrow(500, 500, "down");
    Tutorial::closealltextboxes();
    // The closed box still holds index 0, which puts the arrow at index 1.
    EXPECT_EQ(Tutorial::state().textboxes[1]->type, -1);
    for (int i = 0; i < 30; ++i) frame();
    // One arrow in the list keeps the whole overlay unfinished, so code that waits for it to
    // finish must clear the list first.
    EXPECT_FALSE(Tutorial::alltextboxesfinished()) << "an arrow is never dismissed";
    Tutorial::clearalltextboxes();
    EXPECT_TRUE(Tutorial::state().textboxes.empty());
    // An empty list counts as finished, so waiting with no boxes does not block.
    EXPECT_TRUE(Tutorial::alltextboxesfinished());
}

TEST_F(TutorialOverlay, InitShowsEverythingAndADelayCountsDownOnlyWhileActive) {
    // SetUp has already shown everything, so it is all hidden here first; otherwise an init() that
    // did nothing would pass.
    TutorialSwitches::hideall();
    Tutorial::state().shoptext = "hello";
    TutorialSwitches::state().wait_ondescend = true;
    Tutorial::init();
    const auto& s = TutorialSwitches::state();
    EXPECT_TRUE(s.show_statusbar && s.show_endturn && s.show_flee && s.show_enemymovepreview &&
                s.show_playerstats && s.show_floorcounter && s.show_levelupinfo &&
                s.show_equipmentbutton);
    EXPECT_FALSE(s.wait_ondescend);
    EXPECT_EQ(Tutorial::state().shoptext, "");
    Tutorial::state().delay = 0.5;
    frame();
    EXPECT_EQ(Tutorial::state().delay, 0.5) << "inactive";
    Tutorial::state().tutorialactive = true;
    for (int i = 0; i < 30; ++i) frame();
    // Thirty frames of 1/60 second use up the 0.5; the tolerance covers the rounding of the
    // repeated subtraction.
    EXPECT_NEAR(Tutorial::state().delay, 0, 1e-9);
}

} // namespace
