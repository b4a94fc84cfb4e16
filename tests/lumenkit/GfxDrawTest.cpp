/*
 * Draws through Gfx and checks the pixels that come out, the log text for bad names and numbers,
 * and the bookkeeping behind batching and target locks. A typical test writes a small picture,
 * draws it or some shapes, then reads the screen with pixels() and compares chosen points,
 * including ones just outside the drawing. Shapes collect in a shared mesh batch that is drawn
 * later, so some tests inspect the batch itself and others check when it is sent. Tint, alpha,
 * rotation and the draw target are shared state too, and stay set until changed back.
 */
#include <cmath>
#include <cstdint>
#include <string>

#include "GfxFixture.h"
#include "lumenkit/LumenkitImage.h"
#include "lumenkit/TextError.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/Quad.h"
#include "kit/display/TextField.h"

using lumenkit::Gfx;

namespace {

// Pixels read back are laid out as RRGGBBAA, alpha in the lowest byte. Gfx drawing calls take
// RRGGBB without alpha, so the same red is 0xFF0000 there.
constexpr std::uint32_t RED = 0xFF0000FF, GREEN = 0x00FF00FF, BLUE = 0x0000FFFF, WHITE = 0xFFFFFFFF;
// Transparent, as opposed to opaque black, which is 0x000000FF.
constexpr std::uint32_t NONE = 0x00000000;

class GfxDrawTest : public GfxFixture {
protected:
    // A 4 x 2 picture: left half red, right half green, bottom right blue.
    void writequarters(const std::string& name) {
        kit::gpu::Bitmap b(4, 2, RED);
        for (int x = 2; x < 4; ++x) b.setPixel(x, 0, GREEN);
        for (int x = 2; x < 4; ++x) b.setPixel(x, 1, BLUE);
        writebitmap(name, b);
    }
};

TEST_F(GfxDrawTest, ImagesLoadByLowerCaseNameAndDraw) {
    writequarters("quads");
    EXPECT_TRUE(Gfx::loadimage("Quads"));
    EXPECT_EQ(Gfx::imagewidth("quads"), 4);
    EXPECT_EQ(Gfx::state().lumenkitimage->toString(), "quads [4x2]");
    // The fractions are dropped, not rounded: 10.7 starts at column 10, and the four columns end
    // at 13.
    Gfx::drawimage(10.7, 5.2, "quads");
    const auto b = pixels();
    expectpixels(b, {
                        {10, 5, RED},
                        {12, 5, GREEN},
                        {13, 6, BLUE},
                        {14, 5, NONE},
                        {9, 5, NONE},
                    });
}

TEST_F(GfxDrawTest, MissingImageIsLoggedAndDrawsNothing) {
    EXPECT_FALSE(Gfx::loadimage("ghost"));
    Gfx::drawimage(0, 0, "ghost");
    Gfx::drawsubimage(0, 0, 0, 0, 1, 1, "ghost");
    const std::string out = log();
    EXPECT_NE(out.find("ERROR: In loadimage, cannot find \"data/graphics/ghost.png\" or "
                       "\"data/graphics/ghost.jpg\"\n"),
              std::string::npos)
        << out;
    // Drawing a missing image logs its own error and returns, so a caller that ignores the result
    // of loadimage still gets through the frame.
    EXPECT_NE(out.find("ERROR: In drawsubimage, cannot find image \"ghost\"."), std::string::npos);
}

TEST_F(GfxDrawTest, CentredAndRightAligned) {
    writepicture("dot", 2, 2, WHITE);
    // CENTER, RIGHT and BOTTOM stand in for coordinates and take the picture's size into account.
    // On the 64 x 48 screen a 2 x 2 picture is centred at (64 - 2) / 2 = 31 and (48 - 2) / 2 = 23,
    // and right-aligned at 62 and 46.
    Gfx::drawimage(Gfx::CENTER, Gfx::CENTER, "dot");
    Gfx::drawimage(Gfx::RIGHT, Gfx::BOTTOM, "dot");
    const auto b = pixels();
    expectpixels(b, {
                        {31, 23, WHITE},
                        {32, 24, WHITE},
                        {30, 23, NONE},
                        {63, 47, WHITE},
                        {61, 47, NONE},
                    });
}

TEST_F(GfxDrawTest, SubImageLeavesTheImageWhole) {
    writequarters("quads");
    Gfx::loadimage("quads");
    Gfx::drawsubimage(0, 0, 2, 1, 2, 1, "quads"); // the blue part only
    // Drawn after the cut-out on purpose: if the source region stuck to the image, this would show
    // blue alone instead of the whole picture.
    Gfx::drawimage(0, 10, "quads");
    const auto b = pixels();
    expectpixels(b, {
                        {0, 0, BLUE},
                        {1, 0, BLUE},
                        {2, 0, NONE},
                        {0, 10, RED},
                        {3, 11, BLUE},
                    });
}

TEST_F(GfxDrawTest, TilesAreCutRowByRow) {
    kit::gpu::Bitmap sheet(10, 9, RED); // 3 x 2 tiles of 3 x 4; the rest is dropped
    // Tile 1 covers columns 3 to 5, so column 4 is its middle one and shows up at x = 1 when the
    // tile is drawn at 0. Tile 3 starts the second row, at column 0 and rows 4 to 7.
    for (int y = 0; y < 4; ++y) sheet.setPixel(4, y, GREEN); // tile 1
    for (int y = 4; y < 8; ++y) sheet.setPixel(0, y, BLUE);  // tile 3
    writebitmap("sheet", sheet);
    Gfx::loadtiles("sheet", 3, 4);
    EXPECT_EQ(Gfx::numberoftiles("sheet"), 6);
    Gfx::drawtile(0, 0, "sheet", 1);
    Gfx::drawtile(10, 0, "sheet", 3);
    auto b = pixels();
    expectpixels(b, {
                        {1, 0, GREEN},
                        {0, 0, RED},
                        {10, 3, BLUE},
                        {11, 3, RED},
                        {13, 0, NONE},
                    });
}

TEST_F(GfxDrawTest, BadTileNumbersAreLoggedAndDrawNothing) {
    Gfx::createtiles("blank", 4, 4, 2);
    // Two tiles are numbered 0 and 1. Asking for 2, the count itself, is the usual off-by-one slip
    // and gets an extra sentence in the log; 3 gets the plain message.
    Gfx::drawtile(0, 0, "blank", 2);
    Gfx::drawtile(0, 0, "blank", 3);
    Gfx::drawtile(0, 0, "blank", -1);
    Gfx::drawtile(0, 0, "nosuch", 0);
    Gfx::drawsubtile(0, 0, "nosuch", 0, 0, 0, 1, 1);
    Gfx::drawtotile("blank", 2);
    // A refused tile must not become the target, so drawing still goes to the screen.
    EXPECT_TRUE(Gfx::state().drawto->same(Gfx::state().backbuffer.get()));
    const std::string out = log();
    EXPECT_NE(
        out.find(
            "ERROR: Tried to draw tile number 2, but there are only 2 tiles in tileset \"blank\". "
            "(Because this includes tile number 0, 2 is not a valid tile.)\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("ERROR: Tried to draw tile number 3, but there are only 2 tiles in tileset "
                       "\"blank\".\n"),
              std::string::npos);
    EXPECT_NE(out.find("ERROR: Tried to draw tile number -1, which is out of bounds.)"),
              std::string::npos);
    EXPECT_NE(
        out.find("ERROR: Cannot change to tileset \"nosuch\", no tileset with that name found."),
        std::string::npos);
}

TEST_F(GfxDrawTest, TintAndAlpha) {
    writepicture("white", 2, 2, WHITE);
    // The tint multiplies the picture's colour, so white comes out as the tint itself. The third
    // drawing is plain white only if both resets worked.
    Gfx::set_imagecolor(0xFF0000);
    Gfx::drawimage(0, 0, "white");
    Gfx::resetcolor();
    Gfx::set_imagealpha(0.5);
    Gfx::drawimage(4, 0, "white");
    Gfx::resetalpha();
    Gfx::drawimage(8, 0, "white");
    const auto b = pixels();
    EXPECT_EQ(b.pixel(0, 0), RED);
    const std::uint32_t half = b.pixel(4, 0);
    // Half of 255 is 127.5, so either rounding has to pass.
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 128, 2);
    EXPECT_NEAR(static_cast<int>(half >> 24), 128, 2); // premultiplied white at half alpha
    EXPECT_EQ(b.pixel(8, 0), WHITE);
}

TEST_F(GfxDrawTest, RotationAboutAPivot) {
    writequarters("quads");
    // A quarter turn clockwise about the top-left corner: the 4 x 2 picture hangs down
    // and to the left of (20, 10), its left (red) end at the top.
    Gfx::rotation(90);
    // Source pixel (x, y) lands on (19 - y, 10 + x): red (0, 0) goes to (19, 10), green (3, 0) to
    // (19, 13) and blue (3, 1) to (18, 13).
    Gfx::drawimage(20, 10, "quads");
    Gfx::rotation(0);
    const auto b = pixels();
    expectpixels(b, {
                        {19, 10, RED},
                        {18, 13, BLUE},
                        {19, 13, GREEN},
                        {20, 10, NONE},
                    });
}

TEST_F(GfxDrawTest, Shapes) {
    Gfx::fillbox(2, 2, 4, 3, 0xFF0000);
    Gfx::drawbox(10, 2, 6, 6, 0x00FF00);
    Gfx::drawline(20, 5.5, 30, 5.5, 0x0000FF); // rows 5 to 6: pixel row 5
    Gfx::fillcircle(45, 10, 6, 0xFFFFFF);
    Gfx::drawcircle(45, 30, 8, 0xFFFFFF);
    // The slanted side runs where x + y = 30, so (3, 21) is inside and (9, 27) is outside.
    Gfx::filltri(2, 20, 10, 20, 2, 28, 0xFF0000);
    Gfx::fillbox(0, 40, 5, 5, 1);                  // transparent: nothing
    Gfx::drawline(5.5, 40.5, 5.5, 40.5, 0xFFFFFF); // zero length: a dot
    Gfx::fillbox(30, 30, 0, 0, 0xFFFFFF);          // zero size: nothing to see, nothing thrown
    // A size of zero can lead to 0 / 0, which is NaN. That would not show in the pixels, so the
    // corners held in the shared tempquad are checked directly.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(std::isnan(Gfx::state().tempquad->vertexX(i)));
    const auto b = pixels();
    expectpixels(b, {
                        {2, 2, RED},
                        {5, 4, RED},
                        {6, 2, NONE},
                        {10, 2, GREEN},
                        {15, 7, GREEN},
                        {12, 4, NONE},
                        {25, 5, BLUE},
                        {25, 7, NONE},
                        {45, 10, WHITE},
                        {45, 17, NONE},
                        {45, 30, NONE}, // a ring's middle is empty
                        {52, 30, WHITE},
                        {3, 21, RED},
                        {9, 27, NONE},
                        {1, 41, NONE},
                        {5, 40, WHITE},
                    });
}

TEST_F(GfxDrawTest, BoxOutlineIsFourRectangles) {
    // The batch and its counter are emptied together to keep them in step, and so that the part
    // indexes below start at 0.
    Gfx::state().meshbatch->clear();
    Gfx::state().meshbatchcount = 0;
    // A negative width extends to the left: from x = 10 the box covers 0 to 10.
    Gfx::drawbox(10, 10, -10, 10, 0xFFFFFF);
    const auto& parts = Gfx::state().meshbatch->parts();
    ASSERT_EQ(parts.size(), 4u);
    // The four strips meet without overlapping: 10 + 8 + 9 + 9 = 36 pixels, exactly the border of
    // a 10 x 10 box. No corner is covered twice.
    const kit::gpu::Rect expected[] = {{0, 10, 10, 1}, {1, 19, 8, 1}, {0, 11, 1, 9}, {9, 11, 1, 9}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(parts[i].bounds, expected[i]) << i;
    // A circle is built from straight segments, one part apiece, and larger ones get more: 8 at
    // radius 3, 10 at radius 10.
    Gfx::drawcircle(10, 10, 3, 0xFFFFFF);
    EXPECT_EQ(Gfx::state().meshbatch->parts().size(), 4u + 8u);
    Gfx::drawhexagon(10, 10, 30, 0, 0xFFFFFF);
    EXPECT_EQ(Gfx::state().meshbatch->parts().size(), 4u + 8u + 6u);
    Gfx::drawcircle(64 + 9.9, 10, 10, 0xFFFFFF); // centre just inside the culling edge
    Gfx::drawcircle(64 + 10, 10, 10, 0xFFFFFF);  // just outside
    Gfx::drawcircle(10, 10, 0, 0xFFFFFF);
    // Ten parts come from the first of the three circles, whose left edge is at 63.9. The second
    // starts at 64, the screen's width, and is skipped, as is the one with radius 0.
    EXPECT_EQ(Gfx::state().meshbatch->parts().size(), 4u + 8u + 6u + 10u);
}

TEST_F(GfxDrawTest, DrawingIntoAnImageAndPixelReads) {
    Gfx::createimage("canvas", 8, 8);
    // getpixel returns RRGGBB, with 1 as the marker for a transparent pixel.
    EXPECT_EQ(Gfx::getpixel(3, 3), 1); // nothing drawn: transparent
    Gfx::drawtoimage("canvas");
    Gfx::fillbox(0, 0, 4, 4, 0x00FF00);
    // The box was only batched, so reading a pixel has to send pending shapes to the target first.
    EXPECT_EQ(Gfx::getpixel(1, 1), 0x00FF00);
    EXPECT_EQ(Gfx::getpixel(5, 5), 1);
    Gfx::drawtoscreen();
    Gfx::drawimage(20, 20, "canvas");
    Gfx::setpixel(40, 40, 0xFF0000);
    EXPECT_EQ(Gfx::getpixel(21, 21), 0x00FF00);
    // Inside the canvas but outside its green quarter: transparent parts of an image leave the
    // screen as it was.
    EXPECT_EQ(Gfx::getpixel(25, 25), 1);
    EXPECT_EQ(Gfx::getpixel(40, 40), 0xFF0000);
    Gfx::drawtoimage("nothing");
    EXPECT_TRUE(Gfx::state().drawto->same(Gfx::state().backbuffer.get()));
    EXPECT_NE(log().find("ERROR: In drawtoimage, cannot find image \"nothing\"."),
              std::string::npos);
}

TEST_F(GfxDrawTest, CopyAndGrab) {
    Gfx::fillbox(10, 5, 2, 2, 0xFF0000);
    Gfx::createimage("grab", 4, 4);
    // The red box fills the top-left 2 x 2 of the 4 x 4 copy, and the rest stays transparent.
    Gfx::grabimagefromscreen("grab", 10, 5);
    Gfx::createimage("second", 4, 4);
    // Starting at (1, 1) leaves a single red pixel, which moves to (0, 0) of the second image.
    Gfx::grabimagefromimage("second", "grab", 1, 1);
    Gfx::createtiles("tiles", 4, 4, 2);
    Gfx::grabtilefromimage("tiles", 0, "grab", 0, 0);
    Gfx::copytile("tiles", 1, "tiles", 0);
    // Wipes the original box, so any red found below must come from the copies.
    Gfx::clearscreen(1);
    Gfx::drawimage(0, 0, "grab");
    Gfx::drawimage(10, 0, "second");
    Gfx::drawtile(20, 0, "tiles", 1);
    const auto b = pixels();
    expectpixels(b, {
                        {0, 0, RED},
                        {1, 1, RED},
                        {2, 2, NONE},
                        {10, 0, RED},
                        {11, 0, NONE},
                        {21, 1, RED},
                        {22, 2, NONE},
                    });
    // A missing source image throws here, unlike the size mismatch and the bad tile number below,
    // which are logged.
    EXPECT_THROW(Gfx::grabtilefromimage("tiles", 0, "absent", 0, 0), lumenkit::TextError);
    Gfx::createtiles("big", 8, 8, 1);
    Gfx::copytile("big", 0, "tiles", 0);
    Gfx::grabtilefromscreen("tiles", 2, 0, 0);
    const std::string out = log();
    EXPECT_NE(out.find("ERROR: Tilesets big (8x8) and tiles (4x4) are different sizes."),
              std::string::npos)
        << out;
    EXPECT_NE(
        out.find(
            "ERROR: Tried to draw tile number 2, but there are only 2 tiles in tileset \"tiles\". "
            "(Because"),
        std::string::npos);
}

} // namespace

namespace {

// The limit holds in the renderer: shapes and images, text and the stage alike.
TEST_F(GfxDrawTest, DrawCallLimitHoldsForEverythingTheRendererBatches) {
    writequarters("quads");
    ASSERT_TRUE(Gfx::loadimage("quads"));
    kit::display::TextFormat format;
    format.setTo("mini", 8);
    format.color = 0xFFFFFF;
    format.horizontalAlign = format.verticalAlign = "top";
    kit::display::TextField text(40, 20, "HH", format);
    text.setPosition(0, 8);
    struct Case {
        int limit;
        bool box, image, text;
    };
    // The box, the image and the text take one draw call each, in that order, so a limit of n lets
    // the first n through. A limit of -1 means no limit.
    for (const Case c : {Case{0, false, false, false}, Case{1, true, false, false},
                         Case{2, true, true, false}, Case{-1, true, true, true}}) {
        lumenkit::Debug::state().limitdrawcalls = c.limit;
        Gfx::clearscreen(1);
        // The limit is measured against the renderer's running count, so the count must restart
        // for every case or earlier draws would use it up.
        backend_->renderer().resetStats();
        Gfx::fillbox(0, 0, 2, 2, 0xFF0000);
        Gfx::drawimage(4, 0, "quads");
        Gfx::endmeshbatch();
        // Goes straight to the target rather than through a Gfx call, to show that the limit
        // applies in the renderer itself.
        Gfx::state().drawto->draw(text);
        const auto b = pixels();
        EXPECT_EQ(b.pixel(0, 0) == RED, c.box) << c.limit;
        EXPECT_EQ(b.pixel(4, 0) == RED, c.image) << c.limit;
        bool lettered = false;
        // Any visible pixel in the 40 x 20 field will do, which keeps the test independent of
        // letter shapes. The field starts at row 8, below the box and the image.
        for (int y = 8; y < 28; ++y)
            for (int x = 0; x < 40; ++x) lettered = lettered || b.pixel(x, y) != NONE;
        EXPECT_EQ(lettered, c.text) << c.limit;
    }
}

} // namespace

namespace {

TEST_F(GfxDrawTest, BatchIsDrawnAtItsMeshLimit) {
    auto& g = Gfx::state();
    // Stops one mesh short of the limit; the next box fills the batch, which is then drawn at once
    // and counted from 0 again.
    for (int i = 0; i < Gfx::MAXBATCHMESHES - 1; ++i) Gfx::fillbox(0, 0, 1, 1, 0xFFFFFF);
    EXPECT_EQ(g.batchesdrawn, 0);
    Gfx::fillbox(0, 0, 1, 1, 0xFFFFFF);
    EXPECT_EQ(g.batchesdrawn, 1);
    EXPECT_EQ(g.meshbatchcount, 0);
    Gfx::fillbox(0, 0, 1, 1, 0xFFFFFF);
    EXPECT_EQ(g.meshbatchcount, 1);
    Gfx::endmeshbatch();
    Gfx::endmeshbatch(); // nothing counted: the target is not touched
    // One batch was drawn on reaching the limit and one by the first endmeshbatch; the second call
    // added none.
    EXPECT_EQ(g.batchesdrawn, 2);
}

TEST_F(GfxDrawTest, ClearingLeavesTheTargetLocked) {
    auto& g = Gfx::state();
    // Ending the frame unlocks the back buffer, so the clear that follows has to take the lock
    // again itself.
    Gfx::endframe();
    EXPECT_FALSE(g.backbuffer->texture()->locked());
    Gfx::clearscreen();
    EXPECT_TRUE(g.drawtolocked);
    // The flag in the state and the texture's own lock must agree, so both are checked.
    EXPECT_TRUE(g.backbuffer->texture()->locked());
    // Without an argument the screen is cleared to opaque black; the colour 1 clears it to
    // transparent.
    EXPECT_EQ(pixels().pixel(3, 3), 0x000000FFu);
    Gfx::clearscreen(1);
    EXPECT_EQ(pixels().pixel(3, 3), 0u);
    Gfx::fillbox(0, 0, 4, 4, 0xFF0000);
    Gfx::resizescreen(W, H); // the same size keeps the pixels, the target and its lock
    EXPECT_TRUE(g.drawtolocked);
    EXPECT_EQ(pixels().pixel(3, 3), RED);
}

} // namespace
