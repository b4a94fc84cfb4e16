#pragma once

#include <algorithm>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "displayobjects/widgets/LumenkitTextField.h"
#include "support/game/UiFixture.h"
#include "game/config/BuildConfig.h"
#include "game/art/Art.h"
#include "game/ui/FadeControl.h"
#include "game/state/Game.h"
#include "game/ui/Gui.h"
#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/ui/Screen.h"
#include "kit/app/ClockGuard.h"
#include "kit/app/FakeClock.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Stage.h"
#include "kit/display/TextField.h"
#include "kit/gpu/Bitmap.h"
#include "kit/gpu/GlTest.h"
#include "kit/gpu/Matrix.h"
#include "kit/sys/BaseFolder.h"
#include "lumenkit/Core.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Input.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Text.h"
#include "BuildPaths.h"

// The logical screen on a headless GL context with the built-in font as every font role, a
// scratch data folder for the pictures a test draws (our own, made by the test), and a fake
// clock that a frame advances by 1/60 s: what is drawn never depends on the machine's pace.
class WidgetFixture : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        folder_ = std::filesystem::temp_directory_path() /
                  ("rollmire-widgets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "data" / "graphics");
        kit::sys::BaseFolder::setFolder(folder_.string() + "/");
        resetuistate();
        lumenkit::Data::initassets();
        lumenkit::Debug::init();
        stage = std::make_shared<kit::display::Stage>(3840.0f, 2160.0f, 0x000000);
        auto& g = lumenkit::Gfx::state();
        g.nativewidth = kWidth;
        g.nativeheight = kHeight;
        lumenkit::Gfx::init(stage.get(), painter_.get(), backend_.get());
        Screen::init(stage.get());
        FadeControl::init();
        Gui::setfont("default");
        auto& l = MyLocale::state();
        l.currentlanguage = "en";
        l.gamefont = font("game");
        l.headerfont = font("header");
        l.gamefontsmall = font("small");
        displayobjects::LumenkitTextField::init();
        backingpanel();
    }
    void TearDown() override {
        displayobjects::LumenkitTextField::clearcache();
        resetuistate();
        stage.reset();
        kit::sys::BaseFolder::reset();
        std::filesystem::remove_all(folder_);
    }
    static std::shared_ptr<LocaleFont> font(const std::string& cachename) {
        return std::make_shared<LocaleFont>("default", "", 12, cachename, 12);
    }
    // A picture of one colour under data/graphics/.
    void picture(const std::string& name, int w, int h, std::uint32_t rgba) {
        const auto file = folder_ / "data" / "graphics" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        kit::gpu::Bitmap b(w, h, rgba);
        std::string error;
        ASSERT_TRUE(b.writePng(file.string(), error)) << error;
        lumenkit::Data::initassets();
    }
    // A picture of the built art set, copied under data/graphics/.
    void shipped(const std::string& name) {
        const auto file = folder_ / "data" / "graphics" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(std::string(ROLLMIRE_DATA) + "/graphics/" + name + ".png", file,
                                   std::filesystem::copy_options::overwrite_existing);
        lumenkit::Data::initassets();
    }
    // From now on the built data's art is drawn; returns the folder beside the build's data
    // (created) where a test writes its pictures for looking over.
    static std::filesystem::path useshippedart(const std::filesystem::path& pictures) {
        Art::state().reset();
        const std::filesystem::path data = ROLLMIRE_DATA;
        kit::sys::BaseFolder::setFolder(data.parent_path().string() + "/");
        lumenkit::Data::initassets();
        std::filesystem::create_directories(data.parent_path() / pictures);
        return data.parent_path() / pictures;
    }
    // The standard backing panel's picture, big enough for its nine-slice grid.
    void backingpanel() { picture("ui/panels/small_silence", 840, 500, 0x202020FF); }
    bool onscreen(const kit::display::DisplayObject* o) const {
        for (const auto& c : stage->children())
            if (c.get() == o) return true;
        return false;
    }
    int indexonscreen(const kit::display::DisplayObject* o) const {
        int i = 0;
        for (const auto& c : stage->children()) {
            if (c.get() == o) return i;
            ++i;
        }
        return -1;
    }
    static std::string log() {
        std::string out;
        for (const auto& m : lumenkit::Debug::state().history) out += m + "\n";
        return out;
    }
    // One frame bracket whose drawing is draw.
    void oneframe(const std::function<void()>& draw) {
        widgetclock.advanceFrames(1);
        Gui::prepare();
        Screen::startupdate();
        Screen::endupdate();
        draw();
        Screen::endrender();
        Gui::finish();
    }
    // One frame whose drawing is draw, rendered on GL and read back.
    kit::gpu::Bitmap drawnframe(const std::function<void()>& draw) {
        oneframe(draw);
        stage->renderFrame(painter());
        kit::gpu::Bitmap out;
        EXPECT_TRUE(backend().readPixels(nullptr, out));
        return out;
    }
    // The stage drawn at a third of the logical screen (1280 x 720) and read back.
    kit::gpu::Bitmap thirdshot() { return scaledshot(1280, 720, 1.0 / 3); }
    // The stage drawn scaled into a target of width x height and read back.
    kit::gpu::Bitmap scaledshot(int width, int height, double scale) {
        auto target = kit::display::RenderTexture::create(width, height);
        target->clear(0, 1);
        kit::gpu::Matrix scaled;
        scaled.scale(scale, scale);
        target->draw(*stage, &scaled);
        kit::gpu::Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        return out;
    }
    // How many pixels of px are off the golden picture under tests/fixtures/ (written anew
    // first when ROLLMIRE_WRITE_GOLDEN is set); -1 when it cannot be read or differs in size.
    static int offgolden(const kit::gpu::Bitmap& px, const std::string& fixture) {
        const std::string golden = std::string(ROLLMIRE_FIXTURES) + "/" + fixture;
        std::string error;
        if (std::getenv("ROLLMIRE_WRITE_GOLDEN")) {
            std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
            if (!px.writePng(golden, error)) return -1;
        }
        const auto want = kit::gpu::Bitmap::decodeFile(golden, error);
        if (!error.empty() || want.width != px.width || want.height != px.height) return -1;
        int off = 0;
        for (int y = 0; y < px.height; ++y)
            for (int x = 0; x < px.width; ++x)
                if (!near(rgba(px, x, y), rgba(want, x, y))) ++off;
        return off;
    }
    // The rows of a box of px (pixels) holding a light pixel: a light line's drawn height.
    static int inkrows(const kit::gpu::Bitmap& px, int x, int y, int w, int h) {
        int rows = 0;
        for (int py = std::max(y, 0); py < std::min(y + h, px.height); ++py) {
            bool ink = false;
            for (int qx = std::max(x, 0); qx < std::min(x + w, px.width) && !ink; ++qx) {
                const std::uint32_t p = px.pixel(qx, py);
                ink = (p >> 24 & 0xFF) > 160 && (p >> 16 & 0xFF) > 160 && (p >> 8 & 0xFF) > 100;
            }
            rows += ink;
        }
        return rows;
    }
    // The pointer at (x, y); the left button down this frame (2), held (1) or up (0).
    static void pointer(double x, double y, int left) {
        Screen::state().mousex = x;
        Screen::state().mousey = y;
        lumenkit::Mouse::state().left.current = left;
    }

    std::filesystem::path folder_;
    std::shared_ptr<kit::display::Stage> stage;
    kit::app::FakeClock widgetclock;
    kit::app::ClockGuard widgetclockguard{widgetclock};
};
