/*
 * Runs a Textbox through opening, typing and closing, with time moved by hand. The frame helper
 * advances the clock and tweens before calling display, whose result tells whether the box has
 * finished closing. The tests follow cursorline, which is negative until typing starts and equals
 * the number of lines when the text is complete, and requestdismissed, which is set when closing
 * begins. Voice plays are counted from the captured log.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/widgets/Textbox.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/tween/Tweens.h"
#include "support/kit/LogCapture.h"

using displayobjects::Textbox;

namespace {

// Speech boxes on the fake clock: each frame advances 1/60 s, the tweens, then the box.
class TextboxTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        MyLocale::state().tickertextspeed = 3;
        MyLocale::state().minwidth = 12;
    }
    void TearDown() override {
        box.dispose();
        // The tween list is shared, so whatever is still running is dropped before the next test.
        kit::tween::Tweens::shared().clear();
        WidgetFixture::TearDown();
    }
    bool frame(bool click = false, double x = 0, double y = 0) {
        clock.advanceFrames(1);
        Game::state().deltatime = 1.0 / 60;
        kit::tween::Tweens::shared().update();
        // Written on every call, so a click lasts for a single frame.
        lumenkit::Mouse::state().left.current = click ? 2 : 0;
        return box.display(x, y, lines, dismiss, 0, 0, voice);
    }
    // Frames until the box is open and typing.
    void open() {
        // The limit of 30 frames makes a box that never opens fail the check below instead of
        // looping forever.
        for (int i = 0; i < 30 && box.cursorline < 0; ++i) frame();
        ASSERT_GE(box.cursorline, 0);
    }
    int plays(const std::string& event) const {
        // The voice events used here do not exist, so each attempt to play one leaves this line in
        // the log, and counting the lines counts the plays.
        const std::string l = captured.text(), line = "Event " + event + " does not exist";
        int n = 0;
        for (auto at = l.find(line); at != std::string::npos; at = l.find(line, at + 1)) ++n;
        return n;
    }

    testsupport::LogCapture captured;
    kit::app::FakeClock clock;
    // The guard takes the clock, so the clock has to be declared before it. Members are destroyed
    // in reverse order, so the box goes first, while the fake clock is still in place.
    kit::app::ClockGuard guard{clock};
    Textbox box;
    std::vector<std::string> lines{"Hello there"};
    bool dismiss = true;
    std::string voice;
};

TEST_F(TextboxTest, SizesAndClampsToTheScreen) {
    frame(false, 0, 0);
    EXPECT_EQ(box.height, 168) << "one line, no title";
    open();
    EXPECT_DOUBLE_EQ(box.backing->y, 60) << "kept 60 from the top";
    Textbox titled;
    titled.displaytitle(3839, 500, "Shopkeeper", 0xFFFFFF, lines);
    EXPECT_EQ(titled.height, 330);
    // The frame helper shows the other box, so this one's opening is driven by hand: 30 frames, or
    // half a second. The next call then places it at its opened width.
    for (int i = 0; i < 30; ++i) {
        clock.advanceFrames(1);
        kit::tween::Tweens::shared().update();
    }
    titled.displaytitle(3839, 500, "Shopkeeper", 0xFFFFFF, lines);
    // The screen is 3840 wide, and 3840 - 60 = 3780.
    EXPECT_NEAR(titled.backing->x + titled.width, 3780, 1) << "ends 60 from the right";
    titled.dispose();
}

TEST_F(TextboxTest, ClicksShowAllThenClose) {
    lines = {"A first line of text", "and a second"};
    open();
    frame(true);
    EXPECT_EQ(box.cursorline, 2) << "all text at once";
    // The second click starts the closing but returns false, because the box is still animating
    // out; the loop below waits for the end.
    EXPECT_FALSE(frame(true));
    EXPECT_TRUE(box.requestdismissed);
    bool closed = false;
    for (int i = 0; i < 30 && !closed; ++i) closed = frame();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(frame(true)) << "stays closed";
    box.dispose();
    EXPECT_TRUE(frame());
}

TEST_F(TextboxTest, TimedCloseWhenClicksDoNotDismiss) {
    dismiss = false;
    box.dismiss_in = 2.0;
    open();
    frame(true);
    frame(true);
    EXPECT_FALSE(box.requestdismissed) << "a click does not close it";
    // Two seconds are 120 frames. The two clicks and these 117 make 119, just short of it, and the
    // two frames after the check make 121, just past it.
    for (int i = 0; i < 117; ++i) frame();
    EXPECT_FALSE(box.requestdismissed);
    frame();
    frame();
    EXPECT_TRUE(box.requestdismissed);
}

TEST_F(TextboxTest, ChatterRepeatsWhileTypingAndStopsAfter) {
    voice = "chat_test";
    // Sixty letters take long enough to type for the voice to repeat, and the 20 frames after
    // opening are enough to finish them.
    lines = {std::string(60, 'a')};
    frame();
    EXPECT_EQ(plays("chat_test"), 1) << "from the first frame";
    open();
    for (int i = 0; i < 20; ++i) frame();
    ASSERT_EQ(box.cursorline, 1);
    const int typed = plays("chat_test");
    EXPECT_GE(typed, 6);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_LE(plays("chat_test"), typed + 1) << "one last play at most";
}

TEST_F(TextboxTest, OtherVoicesPlayOnce) {
    voice = "greeting";
    open();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(plays("greeting"), 1);
}

TEST_F(TextboxTest, NoLinesIsCompleteOnceOpen) {
    lines = {};
    open();
    frame();
    // With no lines, 0 already means complete, so the first click closes the box instead of being
    // spent on showing the text.
    EXPECT_EQ(box.cursorline, 0);
    frame(true);
    EXPECT_TRUE(box.requestdismissed);
}

// The owner closing a box it never showed must not wait for it forever.
TEST_F(TextboxTest, ClosedBeforeShownIsDismissedAtOnce) {
    box.animate_out();
    EXPECT_TRUE(frame());
}

TEST_F(TextboxTest, RemoveThenShowAgainKeepsOneLinePerText) {
    lines = {"one", "two"};
    open();
    box.remove();
    frame();
    // Showing the box again must reuse its lines; adding a second set would make four.
    EXPECT_EQ(box.contents.size(), 2u);
}

// Scripts may pass fewer texts than the box was built with: the missing lines are empty.
TEST_F(TextboxTest, FewerTextsThanLinesTypeEmptyLines) {
    lines = {"one", "two", "three"};
    frame();
    lines = {"one"};
    for (int i = 0; i < 40; ++i) frame();
    // The box goes on through the three lines it was built with, so it must not read past the
    // single text it is now given.
    EXPECT_EQ(box.cursorline, 3);
}

} // namespace
