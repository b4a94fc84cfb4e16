/*
 * Draws shapes into a sprite through its lock() and unlock() pair and checks the result in three
 * places: the sprite's own bitmap, its texture, and the pixels of a rendered frame. A lock() hands
 * out the graphics to draw on, and the matching unlock() paints them into the bitmap over what is
 * already there. The tests share one fixture, whose helpers do a whole lock, fill and unlock, or
 * render the stage and read it back.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/sprites/DrawableSprite.h"
#include "dyn/Error.h"
#include "kit/display/Graphics.h"
#include "kit/display/Image.h"

using displayobjects::DrawableSprite;

namespace {

class DrawableSpriteTest : public WidgetFixture {
protected:
    // Reads back the frame just drawn, as no texture is named as the source. A failed read is
    // reported but does not stop the test.
    kit::gpu::Bitmap render() {
        stage->renderFrame(painter());
        kit::gpu::Bitmap out;
        EXPECT_TRUE(backend().readPixels(nullptr, out));
        return out;
    }
    // Paints a strip 4 wide and 8 high, half of an 8 x 8 sprite, in one complete lock and unlock.
    // The colour has no alpha byte, while the bitmap's pixels end in one, so 0xFF0000 reads back
    // as 0xFF0000FF.
    static void square(DrawableSprite& s, double x, std::uint32_t rgb) {
        auto& g = s.lock();
        g.beginFill(rgb, 1);
        g.drawRect(x, 0, 4, 8);
        g.endFill();
        s.unlock();
    }
};

TEST_F(DrawableSpriteTest, UnlocksPaintOverEarlierOnes) {
    DrawableSprite s(0, 0, 8, 8);
    EXPECT_EQ(s.bitmapdata.pixel(3, 3), 0u) << "new sprites are transparent";
    square(s, 0, 0xFF0000);
    square(s, 4, 0x0000FF);
    EXPECT_EQ(s.bitmapdata.pixel(1, 4), 0xFF0000FFu) << "the first unlock stays";
    EXPECT_EQ(s.bitmapdata.pixel(6, 4), 0x0000FFFFu);
}

TEST_F(DrawableSpriteTest, UnlockWithoutLockThrowsAndChangesNothing) {
    DrawableSprite s(0, 0, 8, 8);
    square(s, 0, 0xFF0000);
    // Kept for comparison: the refused unlock must leave the very same texture in place, not an
    // equal new one.
    const auto texture = s.image->texture();
    try {
        s.unlock();
        // FAIL() returns from the test, so the texture is compared only after the expected throw.
        FAIL() << "no throw";
    } catch (const dyn::Error& e) {
        EXPECT_STREQ(e.what(), "Call lock() first");
    }
    EXPECT_EQ(s.image->texture(), texture);
}

TEST_F(DrawableSpriteTest, SpriteInterface) {
    DrawableSprite s(0, 0, 512, 256);
    EXPECT_EQ(s.set_frame(5), 0);
    EXPECT_EQ(s.get_totalframes(), 1);
    s.set_scale(2);
    EXPECT_DOUBLE_EQ(s.get_width(), 1024);
    EXPECT_DOUBLE_EQ(s.get_height(), 512);
    s.remove(); // never drawn: nothing to take off
    EXPECT_FALSE(onscreen(s.image.get()));
}

// The transitions' disc: a black circle of radius 256 drawn over the screen's centre.
TEST_F(DrawableSpriteTest, DiscShowsOnScreenAtItsAlignedPlace) {
    Screen::state().halign = 0.5;
    Screen::state().valign = 0.5;
    DrawableSprite disc(-256, -256, 512, 512);
    auto& g = disc.lock();
    g.beginFill(0xFFFFFF, 1);
    g.drawCircle(256, 256, 256);
    g.endFill();
    disc.unlock();
    // Scaling grows the disc from 512 to 1536 across, so its offset must grow from -256 to -768 to
    // keep its middle on the aligned point.
    disc.set_scale(3);
    disc.x = disc.y = -768;
    disc.draw();
    EXPECT_TRUE(onscreen(disc.image.get()));
    const auto px = render();
    // 3840 logical units over 64 pixels: the disc's radius of 768 is 12.8 pixels.
    EXPECT_TRUE(near(rgba(px, 32, 24), {255, 255, 255, 255}));
    EXPECT_TRUE(near(rgba(px, 32 + 8, 24), {255, 255, 255, 255}));
    // Ten pixels each way is about 14.1 from the centre, beyond the radius of 12.8 but still
    // inside the sprite's square. The corner of the bitmap must therefore be transparent and let
    // the black behind it show.
    EXPECT_TRUE(near(rgba(px, 32 + 10, 24 + 10), {0, 0, 0, 255})) << "outside the circle";
    const auto* image = disc.image.get();
    disc.dispose();
    EXPECT_FALSE(onscreen(image));
}

} // namespace
