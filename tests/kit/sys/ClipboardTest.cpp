#include "kit/sys/Clipboard.h"
#include "kit/sys/MessageBox.h"
#include "support/kit/LogCapture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using kit::sys::Clipboard;
using kit::sys::MessageBox;

namespace {

TEST(ClipboardTest, WorksBeforeAndAfterVideoStarts) {
    Clipboard::reset();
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
    Clipboard::reset();
}

TEST(MessageBoxTest, HeadlessAlertsGoToTheLog) {
    MessageBox::reset();
    testsupport::LogCapture captured;
    MessageBox::show("Safety Check Warnings:", "equipment.csv line 3");
    std::string err = captured.text();
    EXPECT_EQ(err, "ALERT: Safety Check Warnings:: equipment.csv line 3\n");
}

TEST(MessageBoxTest, SinkCapturesAlerts) {
    std::string seen;
    MessageBox::setSink([&](const std::string& t, const std::string& m) { seen = t + "|" + m; });
    MessageBox::show("a", "b");
    EXPECT_EQ(seen, "a|b");
    MessageBox::reset();
}

} // namespace
