/*
 * Checks that clipboard text works before SDL's video subsystem starts and survives its start and
 * stop, and that message boxes reach the log or a callback. Both classes under test keep static
 * state, so each fixture resets it before and after a test, and no text or callback leaks into the
 * next one.
 */
#include "kit/sys/Clipboard.h"
#include "kit/sys/MessageBox.h"
#include "support/kit/LogCapture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using kit::sys::Clipboard;
using kit::sys::MessageBox;

namespace {

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { Clipboard::reset(); }
    void TearDown() override { Clipboard::reset(); }
};

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { MessageBox::reset(); }
    void TearDown() override { MessageBox::reset(); }
};

TEST_F(ClipboardTest, WorksBeforeAndAfterVideoStarts) {
    // The first checks need SDL without video, so nothing can be shown once another test has
    // started it.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "video already started";
    EXPECT_FALSE(Clipboard::hasText());
    EXPECT_TRUE(Clipboard::set("seed 1234 é"));
    EXPECT_TRUE(Clipboard::hasText());
    EXPECT_EQ(Clipboard::get(), "seed 1234 é");

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_TRUE(Clipboard::set("in video"));
    EXPECT_EQ(Clipboard::get(), "in video");
    EXPECT_TRUE(Clipboard::hasText());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(Clipboard::get(), "in video");
}

TEST_F(MessageBoxTest, HeadlessAlertsGoToTheLog) {
    testsupport::LogCapture captured;
    MessageBox::show("Safety Check Warnings:", "equipment.csv line 3");
    std::string err = captured.text();
    // The title ends in a colon and the log format adds its own, hence the two in a row.
    EXPECT_EQ(err, "ALERT: Safety Check Warnings:: equipment.csv line 3\n");
}

TEST_F(MessageBoxTest, SinkCapturesAlerts) {
    std::string seen;
    MessageBox::setCallback(
        [&](const std::string& t, const std::string& m) { seen = t + "|" + m; });
    MessageBox::show("a", "b");
    EXPECT_EQ(seen, "a|b");
}

} // namespace
