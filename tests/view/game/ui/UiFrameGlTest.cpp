#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "game/config/BuildConfig.h"
#include "game/ui/FadeControl.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "game/ui/Screen.h"
#include "kit/app/EventPump.h"
#include "kit/display/Quad.h"
#include "kit/display/Stage.h"
#include "kit/gpu/GlTest.h"
#include "support/game/UiFixture.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Mouse.h"

namespace {

constexpr std::uint32_t BLUE = 0x2040C0, RED = 0xC02020, GREEN = 0x20C020;

// A test screen drawn for real: a blue backdrop, two buttons that light up green when the
// GUI makes them hot, and a bar fade half across, in a 4:3 window with bars above and below.
class UiFrameGlTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        resetuistate();
        stage = std::make_shared<kit::display::Stage>(3840.0f, 2160.0f, 0x000000);
        auto& g = lumenkit::Gfx::state();
        g.nativewidth = kWidth;
        g.nativeheight = kHeight;
        g.gl = &backend();
        g.painter = &painter();
        Screen::init(stage.get());
        FadeControl::init();
        Gui::setfont("default");
        backdrop = std::make_shared<kit::display::Quad>(3840, 2160, BLUE);
        for (auto& b : buttons) b = std::make_shared<kit::display::Quad>(693, 163, RED);
    }
    void TearDown() override {
        resetuistate();
        backdrop.reset();
        for (auto& b : buttons) b.reset();
        stage.reset();
    }
    // The screen's frame: its drawing, then the layers of the end of the frame.
    kit::gpu::Bitmap render() {
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        Screen::addchild(backdrop);
        for (int i = 0; i < 2; ++i) {
            Gui::moveto(2500, 600 + 400 * i);
            Gui::button("b");
            buttons[i]->setPosition(static_cast<float>(Gui::state().internalx),
                                    static_cast<float>(Gui::state().internaly));
            buttons[i]->setColor(Gui::hot() ? GREEN : RED);
            Screen::addchild(buttons[i]);
        }
        Screen::endrender();
        Gui::finish();
        stage->renderFrame(painter());
        kit::gpu::Bitmap out;
        EXPECT_TRUE(backend().readPixels(nullptr, out));
        return out;
    }
    static std::array<int, 4> colour(std::uint32_t rgb) {
        return {int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), 255};
    }
    std::shared_ptr<kit::display::Stage> stage;
    std::shared_ptr<kit::display::Quad> backdrop;
    std::shared_ptr<kit::display::Quad> buttons[2];
};

TEST_F(UiFrameGlTest, LetterboxButtonsAndFadeInPixels) {
    // 64 x 48 is narrower than 16:9: a 64 x 36 view with bars of 6 pixels.
    ASSERT_EQ(Screen::state().viewport, (kit::gpu::Rect{0, 6, 64, 36}));
    // The pointer on the second button: logical (2600, 1100) is window (43.3, 24.3).
    kit::app::Event e;
    e.type = kit::app::EventType::MouseMove;
    e.x = 44;
    e.y = 25;
    kit::app::EventPump::shared().dispatch(e);
    FadeControl::state().fademode = FadeControl::BAROUT;
    FadeControl::state().fadecountdown = 0.125; // half way, eased to about 0.29
    FadeControl::state().fadetype_out = [](double) { FadeControl::barfade_out(0.5); };
    const auto px = render();
    ASSERT_EQ(px.width, kWidth);
    EXPECT_TRUE(near(rgba(px, 32, 2), {0, 0, 0, 255})) << "top bar";
    EXPECT_TRUE(near(rgba(px, 32, 45), {0, 0, 0, 255})) << "bottom bar";
    EXPECT_TRUE(near(rgba(px, 60, 30), colour(BLUE))) << "backdrop inside the view";
    EXPECT_TRUE(near(rgba(px, 10, 20), {0, 0, 0, 255})) << "the fade covers the left half";
    EXPECT_TRUE(near(rgba(px, 47, 17), colour(RED))) << "first button, not hot";
    EXPECT_TRUE(near(rgba(px, 47, 24), colour(GREEN))) << "second button, hot";
}

// A queued screenshot goes straight to the desktop folder (no save dialog in the
// platform layer), named by date, with the frame's pixels.
TEST_F(UiFrameGlTest, ScreenshotIsWrittenToTheDesktopFolder) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("rollmire-desktop-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("XDG_DESKTOP_DIR", folder.c_str(), 1);
    Screen::state().screenshotQueued = true;
    render();
    ::unsetenv("XDG_DESKTOP_DIR");
    const std::string path = Screen::state().lastscreenshot;
    EXPECT_EQ(std::filesystem::path(path).parent_path(), folder);
    std::string error;
    const kit::gpu::Bitmap shot = kit::gpu::Bitmap::decodeFile(path, error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(shot.width, 3840);
    EXPECT_TRUE(Screen::state().canQueueScreenshot);
    std::filesystem::remove_all(folder);
}

} // namespace
