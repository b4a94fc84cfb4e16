/*
 * Draws small scenes through the GL backend, reads the pixels back and compares them with colours
 * worked out by hand. Most tests go through drawInto, which renders one object into a fresh render
 * texture; the others hold their own canvas or stage so that they can bundle draws, count draw
 * calls or read the screen. GlBatch builds on the same fixture and looks at how draws of two
 * textures are grouped into calls. A test that changes the window, the scissor or the draw call
 * limit sets it back itself, because those belong to the backend or painter and not to a canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "kit/display/Image.h"
#include "kit/display/Quad.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Sprite.h"
#include "kit/display/Stage.h"
#include "kit/display/Texture.h"
#include "kit/display/TextureAtlas.h"
#include "kit/gpu/GlTest.h"

using namespace kit::display;
using kit::gpu::Bitmap;
using kit::gpu::BlendMode;
using kit::gpu::TextureSmoothing;

namespace {

class GlDraw : public GlTest {
protected:
    // Renders the object alone into a new target of w by h. The background alpha defaults to 0, so
    // pixels the object leaves alone read back as transparent black; tests that blend over a
    // colour pass 1. A failed read is recorded without ending the test, and the caller then gets
    // whatever the read left in the bitmap.
    Bitmap drawInto(int w, int h, DisplayObject& object, std::uint32_t bg = 0, float bgAlpha = 0) {
        auto target = RenderTexture::create(w, h);
        target->clear(bg, bgAlpha);
        target->draw(object);
        Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        return out;
    }
    // Pixels come row by row as 0xRRGGBBAA, unlike the 0xRRGGBB colours of quads. The list should
    // hold w * h values, since a longer one would address rows below the bitmap. Smoothing is off
    // by default so that a texel keeps its exact colour when scaled.
    static std::shared_ptr<Texture> texture(int w, int h,
                                            std::initializer_list<std::uint32_t> pixels,
                                            TextureSmoothing smoothing = TextureSmoothing::None) {
        Bitmap b(w, h);
        int i = 0;
        // Column is i % w and row is i / w, so the third value of a 2 x 2 texture lands at (0, 1).
        // The increment stands after the comma, once both coordinates have been taken from i.
        for (std::uint32_t p : pixels) b.setPixel(i % w, i / w, p), ++i;
        return Texture::fromBitmap(b, smoothing);
    }
    // Shift 16 picks red, 8 green and 0 blue: 0xFF8000 at shift 8 gives 0x80, which is 128.
    static int channel(std::uint32_t rgb, int shift) {
        return static_cast<int>((rgb >> shift) & 0xFF);
    }
};

TEST_F(GlDraw, ColouredQuadCoversExactlyItsPixels) {
    Quad quad(4, 3, 0xFF0000);
    // The quad now covers columns 2 to 5 and rows 1 to 3. The first loop checks two opposite
    // corners, the second one pixel beyond each of the four edges.
    quad.setPosition(2, 1);
    Bitmap b = drawInto(8, 8, quad);
    for (auto [x, y] : {std::pair{2, 1}, {5, 3}})
        EXPECT_TRUE(near(rgba(b, x, y), {255, 0, 0, 255})) << x << "," << y;
    for (auto [x, y] : {std::pair{1, 1}, {6, 1}, {2, 0}, {2, 4}})
        EXPECT_TRUE(near(rgba(b, x, y), {0, 0, 0, 0})) << x << "," << y;
}

TEST_F(GlDraw, FourVertexColoursBlendAcrossTheQuad) {
    Quad quad(8, 8);
    // Vertices 0 and 1 form the top edge, 2 and 3 the bottom one, so the colour runs from red down
    // to blue.
    quad.setVertexColor(0, 0xFF0000);
    quad.setVertexColor(1, 0xFF0000);
    quad.setVertexColor(2, 0x0000FF);
    quad.setVertexColor(3, 0x0000FF);
    Bitmap b = drawInto(8, 8, quad);
    EXPECT_GT(rgba(b, 3, 0)[0], 200);
    EXPECT_GT(rgba(b, 3, 7)[2], 200);
    // The centre of row 4 lies at 4.5 / 8 = 0.5625 of the height, which gives red 255 * 0.4375 =
    // 112 and blue 255 * 0.5625 = 143.
    EXPECT_TRUE(near(rgba(b, 3, 4), {112, 0, 143, 255}, 20));
}

TEST_F(GlDraw, TextureSampledNearestKeepsTexelsSharp) {
    Image image(texture(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF}));
    // Each texel now fills 4 x 4 pixels. The points at 3 and 4 lie on either side of the seams,
    // where any mixing of neighbours would show, hence the tolerance of 0.
    image.setScale(4);
    Bitmap b = drawInto(8, 8, image);
    struct Case {
        int x, y;
        std::array<int, 4> want;
    };
    for (const Case& c : {Case{0, 0, {255, 0, 0, 255}},
                          {3, 3, {255, 0, 0, 255}},
                          {4, 3, {0, 255, 0, 255}},
                          {3, 4, {0, 0, 255, 255}},
                          {7, 7, {255, 255, 255, 255}}}) {
        EXPECT_TRUE(near(rgba(b, c.x, c.y), c.want, 0)) << c.x << "," << c.y;
    }
}

TEST_F(GlDraw, TintWithAlphaBlendsOverTheBackgroundPremultiplied) {
    struct Case {
        bool textured;
        std::uint32_t background, tint;
        float alpha;
    };
    const Case cases[] = {
        {false, 0x0000FF, 0xFF8000, 0.5f},
        {false, 0x204060, 0xFFFFFF, 0.25f},
        {true, 0x0000FF, 0xFF8000, 0.5f},
        {true, 0x808080, 0x40C0FF, 0.75f},
    };
    // White leaves the tint unchanged, so the textured and the plain cases can share one formula
    // for the expected colour.
    auto white = texture(1, 1, {0xFFFFFFFF});
    for (const Case& c : cases) {
        std::unique_ptr<Quad> quad =
            c.textured ? std::make_unique<Image>(white) : std::make_unique<Quad>(1, 1);
        quad->setScale(4);
        quad->setColor(c.tint);
        quad->setAlpha(c.alpha);
        Bitmap b = drawInto(4, 4, *quad, c.background, 1);
        std::array<int, 4> want{};
        for (int i = 0; i < 3; ++i) {
            // Source-over per channel. In the first case red is 255 * 0.5 + 0 * 0.5 = 127.5,
            // rounded to 128, green is 128 * 0.5 = 64, and blue comes only from the background,
            // again 128.
            double src = channel(c.tint, 16 - 8 * i), dst = channel(c.background, 16 - 8 * i);
            want[static_cast<std::size_t>(i)] =
                static_cast<int>(std::lround(src * c.alpha + dst * (1 - c.alpha)));
        }
        // The target was cleared opaque, and blending over an opaque pixel leaves it opaque.
        want[3] = 255;
        EXPECT_TRUE(near(rgba(b, 1, 1), want))
            << "textured " << c.textured << " tint " << std::hex << c.tint;
    }
}

TEST_F(GlDraw, StraightAlphaTexelsArePremultipliedAtUpload) {
    Image image(texture(1, 1, {0xC8643280})); // 200, 100, 50 at alpha 128
    // Over black the texel's colour counts by 128 / 255, so 200 becomes about 100. Red would read
    // 200 if alpha were never multiplied in, and about 50 if it were applied twice.
    Bitmap b = drawInto(1, 1, image, 0x000000, 1);
    EXPECT_TRUE(near(rgba(b, 0, 0), {100, 50, 25, 255}));
}

TEST_F(GlDraw, BlendModes) {
    struct Case {
        BlendMode mode;
        std::uint32_t src;
        float alpha;
        std::uint32_t dst;
        std::array<int, 4> want;
    };
    // Worked out for the red channel: Add gives 100 + 50 = 150, Multiply 128 * 200 / 255 = 100,
    // and Screen 128 + 128 - 128 * 128 / 255 = 192. Erase with an opaque source removes the
    // destination's alpha as well as its colour, which is why its last value is 0.
    const Case cases[] = {
        {BlendMode::Normal, 0xFF0000, 0.5f, 0x0000FF, {128, 0, 128, 255}},
        {BlendMode::Add, 0x643200, 1.0f, 0x323232, {150, 100, 50, 255}},
        {BlendMode::Multiply, 0x80FF00, 1.0f, 0xC86432, {100, 100, 0, 255}},
        {BlendMode::Screen, 0x800000, 1.0f, 0x808000, {192, 128, 0, 255}},
        {BlendMode::Erase, 0xFFFFFF, 1.0f, 0x808080, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Quad quad(2, 2, c.src);
        quad.setAlpha(c.alpha);
        quad.setBlendMode(c.mode);
        Bitmap b = drawInto(2, 2, quad, c.dst, 1);
        EXPECT_TRUE(near(rgba(b, 1, 1), c.want)) << "mode " << static_cast<int>(c.mode);
    }
}

TEST_F(GlDraw, RenderTextureDrawnOntoTheScreenKeepsItsOrientation) {
    auto canvas = RenderTexture::create(16, 16, true, TextureSmoothing::None);
    canvas->clear(0x00FF00, 1);
    // Red takes the canvas's top left quarter and blue its bottom right one, while the other two
    // stay green. An upside-down copy would therefore show blue or red where green is expected.
    Quad red(8, 8, 0xFF0000), blue(8, 8, 0x0000FF);
    blue.setPosition(8, 8);
    canvas->drawBundled([&] {
        canvas->draw(red);
        canvas->draw(blue);
    });
    Stage stage(kWidth, kHeight, 0x000000);
    auto shown = std::make_shared<Image>(canvas);
    shown->setPosition(10, 5);
    stage.addChild(shown);
    stage.renderFrame(painter());
    Bitmap screen;
    // A null target stands for the screen, which has the window's size and not the canvas's.
    ASSERT_TRUE(backend().readPixels(nullptr, screen));
    ASSERT_EQ(screen.width, kWidth);
    struct Case {
        int x, y;
        std::array<int, 4> want;
    };
    // Placed at (10, 5), the canvas covers columns 10 to 25 and rows 5 to 20. (17, 12) is the last
    // red pixel, and the final two points lie just outside and show the stage's black.
    for (const Case& c : {Case{10, 5, {255, 0, 0, 255}},
                          {17, 12, {255, 0, 0, 255}},
                          {25, 20, {0, 0, 255, 255}},
                          {25, 5, {0, 255, 0, 255}},
                          {9, 5, {0, 0, 0, 255}},
                          {10, 21, {0, 0, 0, 255}}}) {
        EXPECT_TRUE(near(rgba(screen, c.x, c.y), c.want, 0)) << c.x << "," << c.y;
    }
}

TEST_F(GlDraw, LogicalScreenMapsOntoTheViewport) {
    backend().setWindow(kWidth, kHeight, kit::gpu::Rect{16, 12, 32, 24});
    Stage stage(16, 12, 0x0000FF); // shown at twice its size
    auto dot = std::make_shared<Quad>(1, 1, 0xFFFFFF);
    // The dot begins at 16 + 3 * 2 = 22 across and 12 + 2 * 2 = 16 down in window pixels and is 2
    // x 2 there, so it ends at (23, 17).
    dot->setPosition(3, 2);
    stage.addChild(dot);
    stage.renderFrame(painter());
    Bitmap screen;
    ASSERT_TRUE(backend().readPixels(nullptr, screen));
    // The pixels are already copied into the bitmap, so the viewport can go back to the whole
    // window before they are checked.
    backend().setWindow(kWidth, kHeight);
    EXPECT_TRUE(near(rgba(screen, 22, 16), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(near(rgba(screen, 23, 17), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(near(rgba(screen, 24, 16), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(near(rgba(screen, 21, 16), {0, 0, 255, 255}, 0));
}

TEST_F(GlDraw, ScissorLimitsDrawingOnTargetsAndScreen) {
    for (bool onScreen : {false, true}) {
        auto target = RenderTexture::create(kWidth, kHeight);
        // Null means the screen to pushTarget, readPixels and popTarget alike, so one body serves
        // both rounds.
        RenderTexture* where = onScreen ? nullptr : target.get();
        painter().pushTarget(where);
        // Cleared before the scissor is set, so that the pixels outside the box have a known
        // colour.
        painter().clear(0, 1);
        // The box spans columns 2 to 5 and rows 3 to 7. The quad below would fill the whole target
        // without it.
        painter().setScissor(kit::gpu::Rect{2, 3, 4, 5});
        Quad quad(kWidth, kHeight, 0xFFFFFF);
        painter().drawObject(quad);
        // Taken off as soon as the quad is drawn, or it would also clip the next round's clear.
        painter().setScissor(std::nullopt);
        Bitmap b;
        ASSERT_TRUE(backend().readPixels(where, b));
        painter().popTarget(where);
        for (auto [x, y] : {std::pair{2, 3}, {5, 7}})
            EXPECT_TRUE(near(rgba(b, x, y), {255, 255, 255, 255})) << onScreen;
        for (auto [x, y] : {std::pair{1, 3}, {6, 3}, {2, 2}, {2, 8}}) {
            EXPECT_TRUE(near(rgba(b, x, y), {0, 0, 0, 255})) << onScreen << " " << x << "," << y;
        }
    }
}

TEST_F(GlDraw, BundledDrawsGoOutInOneBatchAtUnlock) {
    auto canvas = RenderTexture::create(8, 8);
    canvas->clear();
    Quad quad(1, 1, 0xFFFFFF);
    // The flush must come before the reset: work left over from the clear would otherwise go out
    // later and be counted with the bundled draws.
    backend().renderer().flush();
    backend().renderer().resetStats();
    canvas->bundleLock();
    for (int i = 0; i < 3; ++i) {
        // One quad is moved to columns 0, 2 and 4 in turn, so each draw has to take the position
        // at the time of the call and not when the batch goes out.
        quad.setPosition(static_cast<float>(i * 2), 0);
        canvas->draw(quad);
    }
    EXPECT_EQ(backend().renderer().drawCalls(), 0);
    canvas->bundleUnlock();
    EXPECT_EQ(backend().renderer().drawCalls(), 1);
    Bitmap b;
    ASSERT_TRUE(backend().readPixels(canvas.get(), b));
    // Column 4 belongs to the last of the three draws, and column 3 is a gap between two of them.
    EXPECT_TRUE(near(rgba(b, 4, 0), {255, 255, 255, 255}));
    EXPECT_TRUE(near(rgba(b, 3, 0), {0, 0, 0, 0}));
}

TEST_F(GlDraw, TextureDisposedWhileItsDrawWaitsStillShows) {
    auto canvas = RenderTexture::create(2, 2);
    auto red = texture(1, 1, {0xFF0000FF});
    Image image(red);
    canvas->bundleLock();
    canvas->clear();
    canvas->draw(image);
    // At this point the draw is queued but not sent, so the batch still needs the pixels.
    // Disposing twice must do no more than disposing once.
    red->dispose();
    red->dispose();
    canvas->bundleUnlock();
    Bitmap b;
    ASSERT_TRUE(backend().readPixels(canvas.get(), b));
    EXPECT_TRUE(near(rgba(b, 0, 0), {255, 0, 0, 255}, 0));
}

TEST_F(GlDraw, DrawCallLimitDropsLaterBatches) {
    auto canvas = RenderTexture::create(2, 1);
    canvas->clear();
    Quad left(1, 1, 0xFFFFFF), right(1, 1, 0xFFFFFF);
    right.setPosition(1, 0);
    right.setBlendMode(BlendMode::Add); // a second batch
    backend().renderer().resetStats();
    // Both draws go out when the bundle ends. The limit lets the left quad's batch through and
    // drops the right one's, whose pixel stays clear.
    backend().renderer().setDrawCallLimit(1);
    canvas->drawBundled([&] {
        canvas->draw(left);
        canvas->draw(right);
    });
    // The limit is held by the renderer, not the canvas, so it would outlast this bundle.
    backend().renderer().setDrawCallLimit(-1);
    Bitmap b;
    ASSERT_TRUE(backend().readPixels(canvas.get(), b));
    EXPECT_TRUE(near(rgba(b, 0, 0), {255, 255, 255, 255}, 0));
    EXPECT_TRUE(near(rgba(b, 1, 0), {0, 0, 0, 0}, 0));
}

TEST_F(GlDraw, MaskShowsContentOnlyInsideIt) {
    Sprite holder;
    auto content = std::make_shared<Quad>(8, 8, 0xFF0000);
    holder.addChild(content);
    auto mask = std::make_shared<Quad>(3, 2);
    // The mask lies in the holder's coordinates and covers columns 1 to 3 and rows 1 to 2, so (3,
    // 2) is its last pixel while (4, 1) and (1, 3) are just outside.
    mask->setPosition(1, 1);
    holder.setMask(mask);
    Bitmap b = drawInto(8, 8, holder);
    EXPECT_TRUE(near(rgba(b, 1, 1), {255, 0, 0, 255}));
    EXPECT_TRUE(near(rgba(b, 3, 2), {255, 0, 0, 255}));
    EXPECT_TRUE(near(rgba(b, 4, 1), {0, 0, 0, 0}));
    EXPECT_TRUE(near(rgba(b, 1, 3), {0, 0, 0, 0}));
    // The stencil is released: a later draw shows everywhere.
    Bitmap after = drawInto(8, 8, *content);
    EXPECT_TRUE(near(rgba(after, 6, 6), {255, 0, 0, 255}));
}

TEST_F(GlDraw, AtlasRegionsSampleTheirPartOfThePage) {
    auto page = texture(2, 1, {0xFF0000FF, 0x00FF00FF});
    std::string error;
    auto atlas = TextureAtlas::fromXml(page,
                                       R"(<TextureAtlas imagePath="p.png">
                                            <SubTexture name="right" x="1" y="0" width="1" height="1"/>
                                            <SubTexture name="turned" x="0" y="0" width="2" height="1" rotated="true"/>
                                          </TextureAtlas>)",
                                       error);
    ASSERT_NE(atlas, nullptr) << error;
    Image right(atlas->texture("right"));
    Bitmap b = drawInto(1, 1, right);
    EXPECT_TRUE(near(rgba(b, 0, 0), {0, 255, 0, 255}, 0));
    // Stored 2 x 1 on the page but marked as rotated, the region is shown as 1 x 2. Its right end
    // on the page, the green texel, becomes the top.
    Image turned(atlas->texture("turned"));
    turned.setTextureSmoothing(TextureSmoothing::None);
    ASSERT_EQ(turned.width(), 1);
    ASSERT_EQ(turned.height(), 2);
    Bitmap t = drawInto(1, 2, turned);
    EXPECT_TRUE(near(rgba(t, 0, 0), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(rgba(t, 0, 1), {255, 0, 0, 255}, 0));
}

TEST_F(GlDraw, StageDrawsToABitmapOfItsSize) {
    Stage stage(6, 4);
    auto quad = std::make_shared<Quad>(2, 2, 0x00FF00);
    // The quad fills the bottom right corner, so (5, 3) is the last pixel of the bitmap; a shifted
    // or flipped result would miss it.
    quad->setPosition(4, 2);
    stage.addChild(quad);
    Bitmap b = stage.drawToBitmap(painter());
    ASSERT_EQ(b.width, 6);
    ASSERT_EQ(b.height, 4);
    EXPECT_TRUE(near(rgba(b, 5, 3), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(rgba(b, 0, 0), {0, 0, 0, 0}, 0));
}

} // namespace

namespace {

// Images of two textures drawn in turn into a bundled canvas; the calls it took.
class GlBatch : public GlDraw {
protected:
    // The first flush sends earlier work before the counters are zeroed, and the second sends what
    // the bundle may have left waiting, so the count covers exactly these draws.
    int drawcalls(RenderTexture& canvas, const std::function<void()>& draws) {
        backend().renderer().flush();
        backend().renderer().resetStats();
        canvas.drawBundled(draws);
        backend().renderer().flush();
        return backend().renderer().drawCalls();
    }
    static std::shared_ptr<Image> at(const std::shared_ptr<Texture>& t, float x, float y,
                                     float size) {
        auto image = std::make_shared<Image>(t);
        image->setPosition(x, y);
        image->setWidth(size);
        image->setHeight(size);
        return image;
    }
    // Made anew with the fixture object, which gtest constructs for each test before it calls
    // SetUp.
    std::shared_ptr<Texture> red = texture(1, 1, {0xFF0000FF});
    std::shared_ptr<Texture> green = texture(1, 1, {0x00FF00FF});
};

TEST_F(GlBatch, InterleavedTexturesThatDoNotOverlapTakeOneCallEach) {
    auto canvas = RenderTexture::create(16, 4);
    canvas->clear();
    std::vector<std::shared_ptr<Image>> images;
    // Red on even and green on odd turns, each one pixel wide with a one pixel gap. As none
    // overlap, the draws can be regrouped by texture without changing the picture: two calls where
    // strict order would need eight.
    for (int i = 0; i < 8; ++i) images.push_back(at(i % 2 ? green : red, i * 2.0f, 0, 1));
    EXPECT_EQ(drawcalls(*canvas,
                        [&] {
                            for (auto& im : images) canvas->draw(*im);
                        }),
              2);
    Bitmap b;
    ASSERT_TRUE(backend().readPixels(canvas.get(), b));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(near(rgba(b, i * 2, 0),
                         i % 2 ? std::array{0, 255, 0, 255} : std::array{255, 0, 0, 255}, 0))
            << i;
    EXPECT_TRUE(near(rgba(b, 1, 0), {0, 0, 0, 0}, 0));
}

TEST_F(GlBatch, OverlappingDrawsKeepTheirOrder) {
    auto canvas = RenderTexture::create(8, 8);
    // The squares cover 0 to 3, 2 to 5 and 4 to 7 both ways. The two red ones do not touch, yet
    // joining the last to the first would put it beneath the green, and (4, 4) would then read
    // green.
    canvas->clear();
    // Red, then green over its corner, then red again over the green: three calls.
    auto under = at(red, 0, 0, 4), middle = at(green, 2, 2, 4), over = at(red, 4, 4, 4);
    EXPECT_EQ(drawcalls(*canvas,
                        [&] {
                            canvas->draw(*under);
                            canvas->draw(*middle);
                            canvas->draw(*over);
                        }),
              3);
    Bitmap b;
    ASSERT_TRUE(backend().readPixels(canvas.get(), b));
    EXPECT_TRUE(near(rgba(b, 3, 3), {0, 255, 0, 255}, 0)) << "green over the first red";
    EXPECT_TRUE(near(rgba(b, 4, 4), {255, 0, 0, 255}, 0)) << "the last red over the green";
    EXPECT_TRUE(near(rgba(b, 1, 1), {255, 0, 0, 255}, 0));
}

TEST_F(GlBatch, AnUploadBetweenDrawsShowsEachItsOwnPixels) {
    auto canvas = RenderTexture::create(4, 1);
    canvas->clear();
    auto t = texture(1, 1, {0xFF0000FF});
    auto first = at(t, 0, 0, 1), second = at(t, 2, 0, 1);
    drawcalls(*canvas, [&] {
        canvas->draw(*first);
        // Turns the same texture blue while the first draw is still in an open bundle. That draw
        // must keep the red it was made with, and the second must see the new pixels.
        t->gpuTexture()->upload(Bitmap(1, 1, 0x0000FFFF), 0, 0, false);
        canvas->draw(*second);
    });
    Bitmap b;
    ASSERT_TRUE(backend().readPixels(canvas.get(), b));
    EXPECT_TRUE(near(rgba(b, 0, 0), {255, 0, 0, 255}, 0)) << "drawn before the upload";
    EXPECT_TRUE(near(rgba(b, 2, 0), {0, 0, 255, 255}, 0));
}

} // namespace
