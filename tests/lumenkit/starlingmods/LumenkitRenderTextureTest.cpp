/*
 * Draws small green squares into render textures and reads the pixels back, covering nested locks,
 * scale, texture formats and double buffering. Drawing happens between bundlelock and
 * bundleunlock, and the squares are placed so that a few sampled pixels show where they landed.
 * Pixels read as red, green, blue and alpha from the high byte down, so opaque green is
 * 0x00FF00FF.
 */
#include "lumenkit/GfxFixture.h"
#include "kit/display/Quad.h"
#include "kit/display/RenderTexture.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"

using lumenkit::starlingmods::LumenkitRenderTexture;

namespace {

class LumenkitRenderTextureTest : public GfxFixture {
protected:
    // The double buffering test changes the shared defaults. They are restored before the base
    // class takes its own state down.
    void TearDown() override {
        kit::display::RenderTexture::defaults().reset();
        GfxFixture::TearDown();
    }
    // Draws a 2 x 2 green square at x, y inside one lock.
    static void square(LumenkitRenderTexture& rt, float x, float y) {
        kit::display::Quad quad(2, 2, 0x00FF00);
        quad.setPosition(x, y);
        rt.bundlelock();
        rt.draw(quad);
        rt.bundleunlock();
    }
};

TEST_F(LumenkitRenderTextureTest, UnbalancedLocksAreHarmless) {
    auto rt = LumenkitRenderTexture::create(4, 4);
    // A surplus unlock must not drive the count below zero, or the next lock would fail to open
    // the texture.
    rt->bundleunlock(); // before any lock: nothing
    EXPECT_FALSE(rt->texture()->locked());
    rt->bundlelock();
    // Locks nest: the texture stays locked until there have been as many unlocks as locks.
    rt->bundlelock();
    EXPECT_EQ(rt->thisbundlepainer, painter_.get());
    rt->bundleunlock();
    EXPECT_TRUE(rt->texture()->locked()); // one lock still open
    rt->bundleunlock();
    rt->bundleunlock();
    EXPECT_FALSE(rt->texture()->locked());
    rt->bundlelock();
    rt->dispose(); // releases what it still holds
    EXPECT_FALSE(rt->texture()->locked());
}

TEST_F(LumenkitRenderTextureTest, DrawsWhileLockedLandInTheTexture) {
    auto rt = LumenkitRenderTexture::create(4, 4);
    auto quad = std::make_shared<kit::display::Quad>(2, 2, 0x00FF00);
    rt->bundlelock();
    rt->draw(*quad);
    // Moving the quad after the first draw must not shift what is already in the texture, so one
    // object can serve for both squares.
    quad->setPosition(2, 2);
    rt->draw(*quad);
    rt->bundleunlock();
    const kit::gpu::Bitmap b = pixels(rt.get());
    EXPECT_EQ(b.pixel(0, 0), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(3, 3), 0x00FF00FFu);
    // The two squares touch only at the centre, so the top right corner stays transparent.
    EXPECT_EQ(b.pixel(3, 0), 0u);
}

// The lock's anti-aliasing and camera are kept; what is drawn lands where it would without.
TEST_F(LumenkitRenderTextureTest, LockArgumentsAreKeptAndDrawingIsFlat) {
    auto rt = LumenkitRenderTexture::create(4, 4);
    auto quad = std::make_shared<kit::display::Quad>(2, 2, 0x00FF00);
    quad->setPosition(2, 0);
    rt->bundlelock(4, lumenkit::starlingmods::Vector3D{1, 2, -300});
    EXPECT_EQ(rt->antialiasing(), 4);
    ASSERT_TRUE(rt->camera().has_value());
    EXPECT_EQ(rt->camera()->z, -300);
    rt->draw(*quad);
    rt->bundleunlock();
    const kit::gpu::Bitmap b = pixels(rt.get());
    // The quad covers columns 2 and 3 of rows 0 and 1. A shift caused by the camera would show up
    // at one of these two samples.
    EXPECT_EQ(b.pixel(3, 1), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(1, 1), 0u);
    // A lock without arguments goes back to no anti-aliasing and no camera; the earlier values are
    // not carried over.
    rt->bundlelock();
    EXPECT_EQ(rt->antialiasing(), 0);
    EXPECT_FALSE(rt->camera().has_value());
    rt->bundleunlock();
}

// Drawing is in points; the texture holds scale pixels a point.
TEST_F(LumenkitRenderTextureTest, ScaleMultipliesThePixelsAndKeepsThePoints) {
    auto rt = LumenkitRenderTexture::create(4, 4, true, 2);
    EXPECT_EQ(rt->width(), 4);
    square(*rt, 2, 0);
    const kit::gpu::Bitmap b = pixels(rt.get());
    ASSERT_EQ(b.width, 8);
    // At scale 2 the square from point 2 to 4 fills pixels 4 to 7 across and 0 to 3 down. The four
    // samples are its outer corners and the pixels just beyond its edges.
    EXPECT_EQ(b.pixel(4, 0), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(7, 3), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(3, 0), 0u);
    EXPECT_EQ(b.pixel(4, 4), 0u);
    // A scale of zero or less is not used as a factor: the 4 points still give 4 pixels.
    for (double none : {-1.0, 0.0})
        EXPECT_EQ(pixels(LumenkitRenderTexture::create(4, 4, true, none).get()).width, 4);
}

TEST_F(LumenkitRenderTextureTest, FormatsByName) {
    using F = kit::gpu::TextureFormat;
    const std::pair<const char*, F> cases[] = {{"bgra", F::Rgba8},
                                               {"bgraPacked4444", F::Rgba4},
                                               {"bgrPacked565", F::Rgb565},
                                               {"rgbaHalfFloat", F::RgbaHalfFloat}};
    for (const auto& [name, format] : cases) {
        auto rt = LumenkitRenderTexture::create(4, 4, true, -1, name);
        EXPECT_EQ(rt->texture()->format(), format) << name;
        square(*rt, 0, 0);
        // Alpha is masked off, as Rgb565 does not store it. Full green survives the narrower
        // channels exactly, so one expected value fits all formats.
        EXPECT_EQ(pixels(rt.get()).pixel(1, 1) & 0xFFFFFF00u, 0x00FF0000u) << name;
    }
    // The known names must log nothing, which also leaves the log empty for the exact comparison
    // below.
    EXPECT_EQ(log(), "");
    auto odd = LumenkitRenderTexture::create(4, 4, true, -1, "compressed");
    // An unknown name still yields a usable texture in the default format, along with one logged
    // error.
    EXPECT_EQ(odd->texture()->format(), F::Rgba8);
    EXPECT_EQ(log(), "ERROR: Unknown render texture format \"compressed\"; using \"bgra\".\n");
}

// Each lock swaps the two textures and draws the previous contents back first.
TEST_F(LumenkitRenderTextureTest, DoubleBufferedKeepsItsContentsAcrossSwaps) {
    // Set before the textures are created. The default applies only to persistent ones, so passing
    // false as the third argument still gives a single buffer.
    kit::display::RenderTexture::defaults().doubleBuffering = true;
    EXPECT_FALSE(LumenkitRenderTexture::create(4, 4, false)->texture()->doubleBuffered());
    auto rt = LumenkitRenderTexture::create(4, 4);
    ASSERT_TRUE(rt->texture()->doubleBuffered());
    square(*rt, 0, 0);
    const unsigned first = rt->texture()->gpuTexture()->id();
    square(*rt, 2, 2);
    EXPECT_NE(rt->texture()->gpuTexture()->id(), first);
    // The third lock returns to the texture that held only the first square, so the second one is
    // there only if the contents were copied across.
    square(*rt, 2, 0);
    const kit::gpu::Bitmap b = pixels(rt.get());
    EXPECT_EQ(b.pixel(0, 0), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(3, 3), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(3, 0), 0x00FF00FFu);
    EXPECT_EQ(b.pixel(0, 3), 0u);
    rt->clear(0xFF0000, 1);
    square(*rt, 0, 0);
    // The clear colour must survive the next swap too: this corner lies outside the new square and
    // shows opaque red.
    EXPECT_EQ(pixels(rt.get()).pixel(3, 3), 0xFF0000FFu);
}

} // namespace
