/*
 * Checks the arithmetic behind the logical screen with a stage but no painter or backend, so no
 * pixels are read. The window is simulated: its size is written into the shared drawing state,
 * resizescreen derives the logical size and scaling mode from it, and updategraphicsmode or
 * onresize then works out the viewport that mouse coordinates are mapped through. The remaining
 * tests cover alignment markers, transform flags and line thickness, which live in the same state
 * and so depend on the reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kit/app/EventPump.h"
#include "kit/display/Stage.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"

using lumenkit::Gfx;

namespace {

// The state is static and is handed a raw pointer to the stage, so TearDown resets it while the
// stage member is still alive.
class GfxScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Gfx::state().reset();
        stage = std::make_shared<kit::display::Stage>(1920, 1080);
        Gfx::init(stage.get());
        window(1920, 1080);
    }
    void TearDown() override { Gfx::state().reset(); }
    // Only records the size. Nothing is recalculated until a test calls resizescreen,
    // updategraphicsmode or onresize.
    static void window(int w, int h) {
        Gfx::state().nativewidth = w;
        Gfx::state().nativeheight = h;
    }
    static kit::gpu::Rect viewport() { return Gfx::state().viewport; }
    std::shared_ptr<kit::display::Stage> stage;
};

// The resize listener belongs to the drawing state: a reset takes it off the pump, and a
// second start does not add another.
TEST_F(GfxScreenTest, ResetTakesTheResizeListenerOffThePump) {
    kit::app::Event resize;
    resize.type = kit::app::EventType::Resize;
    resize.width = 640;
    resize.height = 360;
    int resizes = 0;
    Gfx::state().customresize = [&] { ++resizes; };
    // SetUp has already called init once, so a listener added twice would make the count below 2.
    Gfx::init(stage.get());
    Gfx::state().customresize = [&] { ++resizes; };
    kit::app::EventPump::shared().dispatch(resize);
    EXPECT_EQ(resizes, 1);
    Gfx::state().reset();
    // The handler is set again after the reset, because without one the count would stay at 1 even
    // if the listener were still on the pump.
    Gfx::state().customresize = [&] { ++resizes; };
    kit::app::EventPump::shared().dispatch(resize);
    EXPECT_EQ(resizes, 1);
}

TEST_F(GfxScreenTest, ScalingModes) {
    // A side of zero or less is taken from the window's shape: with height 720 in a 1920x1080
    // window, the width is 720 * 1920 / 1080 = 1280. The dynamic fields keep the side that was
    // asked for when the other one is free, and are 0 in the other modes.
    struct {
        double w, h;
        int mode, width, height, dynw, dynh;
    } cases[] = {
        {1280, 720, 0, 1280, 720, 0, 0},  {0, 720, 1, 1280, 720, 0, 720},
        {1280, 0, 2, 1280, 720, 1280, 0}, {0, 0, 3, 1920, 1080, 0, 0},
        {-5, -5, 3, 1920, 1080, 0, 0},
    };
    for (const auto& c : cases) {
        Gfx::resizescreen(c.w, c.h);
        const auto& g = Gfx::state();
        EXPECT_EQ(g.perfectfit, c.mode) << c.w << "x" << c.h;
        EXPECT_EQ(g.screenwidth, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(g.screenheight, c.height) << c.w << "x" << c.h;
        EXPECT_EQ(g.dynamicwidth, c.dynw);
        EXPECT_EQ(g.dynamicheight, c.dynh);
        EXPECT_EQ(g.backbuffer->width(), c.width);
    }
}

TEST_F(GfxScreenTest, LetterboxAndPixelRatio) {
    Gfx::resizescreen(1280, 720);
    Gfx::updategraphicsmode(1920, 1200);
    // The smaller ratio wins: 1920 / 1280 = 1.5 against 1200 / 720 = 1.67. The picture is
    // 1920x1080, and the 120 rows left over are split into bars of 60.
    EXPECT_EQ(viewport(), (kit::gpu::Rect{0, 60, 1920, 1080}));
    Gfx::resizescreen(1280, 720, true);
    Gfx::updategraphicsmode(1920, 1200);
    // With the third argument true, the scale drops to the whole number 1, leaving margins of
    // (1920 - 1280) / 2 = 320 and (1200 - 720) / 2 = 240.
    EXPECT_EQ(viewport(), (kit::gpu::Rect{320, 240, 1280, 720}));
    Gfx::updategraphicsmode(1000, 700); // smaller than the screen: scale 0
    EXPECT_EQ(viewport().width, 0);
    Gfx::updategraphicsmode(0, 0); // minimised: unchanged
    EXPECT_EQ(viewport().width, 0);
}

TEST_F(GfxScreenTest, ResizeFollowsTheMode) {
    Gfx::resizescreen(0, 720);
    window(1920, 1200);
    Gfx::onresize(1920, 1200);
    // Height stays 720 and width follows the new shape, 720 * 1920 / 1200 = 1152, so the viewport
    // fills the window without bars.
    EXPECT_EQ(Gfx::state().screenwidth, 1152);
    EXPECT_EQ(Gfx::state().screenheight, 720);
    EXPECT_EQ(viewport(), (kit::gpu::Rect{0, 0, 1920, 1200}));
    // Asking consumes the notice, so a second call for the same resize answers false.
    EXPECT_TRUE(Gfx::onwindowresized());
    EXPECT_FALSE(Gfx::onwindowresized());
    int custom = 0;
    Gfx::state().customresize = [&] { ++custom; };
    Gfx::onresize(800, 600);
    EXPECT_EQ(custom, 1);
    // With a custom handler the logical size is left alone; an 800x600 window at height 720 would
    // have meant 960.
    EXPECT_EQ(Gfx::state().screenwidth, 1152);
}

TEST_F(GfxScreenTest, ScreenCoordinates) {
    Gfx::resizescreen(1280, 720, true);
    Gfx::updategraphicsmode(1920, 1200);
    // The viewport starts at (320, 240) with scale 1. Positions outside it are not clamped: 319
    // gives -1, and 1600 gives 1280, one past the last column.
    EXPECT_EQ(Gfx::getscreenx(320), 0);
    EXPECT_EQ(Gfx::getscreenx(319), -1);
    EXPECT_EQ(Gfx::getscreenx(1600), 1280);
    EXPECT_EQ(Gfx::getscreeny(240), 0);
}

TEST_F(GfxScreenTest, SameSizeKeepsTheBackBuffer) {
    Gfx::resizescreen(640, 360);
    const auto before = Gfx::state().backbuffer->texture();
    Gfx::resizescreen(640, 360);
    EXPECT_EQ(Gfx::state().backbuffer->texture(), before);
    Gfx::resizescreen(320, 180);
    EXPECT_NE(Gfx::state().backbuffer->texture(), before);
}

TEST_F(GfxScreenTest, FullscreenBeforeTheScreenOnlyStores) {
    // SetUp has already started the screen, so the flag is lowered to get back to the state before
    // it.
    Gfx::state().gfxinit = false;
    EXPECT_TRUE(Gfx::set_fullscreen(true));
    EXPECT_TRUE(Gfx::get_fullscreen());
}

TEST_F(GfxScreenTest, AlignmentMarkers) {
    // The fields are set directly, without resizescreen, so the midpoints have to be kept at half
    // the size by hand.
    auto& g = Gfx::state();
    g.screenwidth = 384;
    g.screenheight = 216;
    g.screenwidthmid = 192;
    g.screenheightmid = 108;
    struct {
        double c;
        double x;
    } cases[] = {
        {Gfx::CENTER, 177},     {Gfx::CENTER + 10, 187}, {Gfx::RIGHT, 353}, {Gfx::RIGHT - 4, 349},
        {-250000, 353 + 50000}, {-100000, 353 + 200000}, {-6000, -6000},    {12.5, 12.5},
    };
    // Half of 31 is cut to 15, so CENTER gives 192 - 15 = 177, and RIGHT gives 384 - 31 = 353.
    // Numbers near a marker count as that marker plus an offset, even a large one, while -6000 and
    // 12.5 pass through as plain coordinates.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Gfx::imagealignx(31, c.c), c.x) << c.c;
    EXPECT_DOUBLE_EQ(Gfx::imagealigny(20, Gfx::CENTER), 98);
    EXPECT_DOUBLE_EQ(Gfx::imagealigny(20, Gfx::BOTTOM), 196);
    EXPECT_DOUBLE_EQ(Gfx::imagealignonimagex(31, Gfx::CENTER), 15);
    // On an image the marker refers to that image's own width: 31 - 1 = 30.
    EXPECT_DOUBLE_EQ(Gfx::imagealignonimagex(31, Gfx::RIGHT - 1), 30);
}

TEST_F(GfxScreenTest, TransformFlags) {
    Gfx::scale(2);
    EXPECT_EQ(Gfx::state().imageyscale, 2);
    EXPECT_TRUE(Gfx::state().transform);
    Gfx::scale();
    EXPECT_FALSE(Gfx::state().transform);
    Gfx::rotation(10);
    // Scale is back to normal but the rotation of 10 remains, so the flag must be worked out from
    // both and not simply cleared.
    Gfx::scale();
    EXPECT_TRUE(Gfx::state().transform);
    Gfx::rotation(0);
    EXPECT_FALSE(Gfx::state().transform);
    Gfx::set_imagealpha(0.5);
    EXPECT_TRUE(Gfx::state().coltransform);
    Gfx::set_imagealpha(1);
    EXPECT_FALSE(Gfx::state().coltransform);
    Gfx::set_imagecolor(0xFF0000);
    Gfx::resetcolor();
    EXPECT_FALSE(Gfx::state().coltransform);
}

TEST_F(GfxScreenTest, LineThicknessIsClamped) {
    EXPECT_EQ(Gfx::set_linethickness(0.5), 1);
    EXPECT_EQ(Gfx::set_linethickness(300), 255);
    EXPECT_EQ(Gfx::set_linethickness(2.5), 2.5);
}

} // namespace
