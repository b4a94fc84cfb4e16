/*
 * Draws a small bordered panel at several sizes and measures its border in the pixels read back.
 * With a scale-9 grid set, the border must keep its width while the middle stretches; without one
 * it grows with the image. The last test repeats this for a region of an atlas, where the texture
 * is changed after the grid was set.
 */
#include <gtest/gtest.h>

#include "kit/display/Image.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Texture.h"
#include "kit/display/TextureAtlas.h"
#include "kit/gpu/GlTest.h"

using namespace kit::display;
using kit::gpu::Bitmap;
using kit::gpu::TextureSmoothing;

namespace {

constexpr std::uint32_t RED = 0xFF0000FF, BLUE = 0x0000FFFF;

// An 8 x 8 panel: a red border two pixels wide around a blue middle.
class NineSliceGl : public GlTest {
protected:
    static Bitmap panel() {
        Bitmap b(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                b.setPixel(x, y, x < 2 || x > 5 || y < 2 || y > 5 ? RED : BLUE);
        return b;
    }
    Bitmap drawn(Image& image, int w, int h) {
        // Without smoothing the border ends at a whole pixel, so counting red pixels gives its
        // exact width.
        image.setTextureSmoothing(TextureSmoothing::None);
        auto target = RenderTexture::create(w, h);
        target->clear(0, 0);
        target->draw(image);
        Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        return out;
    }
    // The run of red pixels from the left edge along row y.
    static int redRun(const Bitmap& b, int y) {
        int n = 0;
        while (n < b.width && near(rgba(b, n, y), {255, 0, 0, 255})) ++n;
        return n;
    }
};

TEST_F(NineSliceGl, StretchedPanelKeepsItsBorderWidth) {
    struct Case {
        float w, h;
        int left, right, top; // border pixels on screen (all of a panel narrower than its borders)
    };
    // In the last case the panel is 2 wide while its side borders need 4. They shrink to fill it
    // with no blue between them, so both runs are 2 and the middle column is red over all 8 rows.
    for (const Case& c :
         {Case{32, 8, 2, 2, 2}, {8, 24, 2, 2, 2}, {40, 20, 2, 2, 2}, {2, 8, 2, 2, 8}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Image image(Texture::fromBitmap(panel(), TextureSmoothing::None));
        image.setScale9Grid(kit::gpu::Rect{2, 2, 4, 4});
        image.setWidth(c.w);
        image.setHeight(c.h);
        EXPECT_FLOAT_EQ(image.width(), c.w);
        const int W = static_cast<int>(c.w), H = static_cast<int>(c.h);
        // Two pixels larger than the panel each way, so that column W shows whether anything is
        // drawn past the edge.
        const Bitmap b = drawn(image, W + 2, H + 2);
        const int mid = H / 2;
        EXPECT_EQ(redRun(b, mid), c.left);
        int right = 0;
        while (right < W && near(rgba(b, W - 1 - right, mid), {255, 0, 0, 255})) ++right;
        EXPECT_EQ(right, c.right);
        int top = 0;
        while (top < H && near(rgba(b, W / 2, top), {255, 0, 0, 255})) ++top;
        EXPECT_EQ(top, c.top);
        EXPECT_TRUE(near(rgba(b, W, mid), {0, 0, 0, 0})) << "drawn past its width";
    }
}

TEST_F(NineSliceGl, WithoutTheGridTheBorderStretches) {
    Image image(Texture::fromBitmap(panel(), TextureSmoothing::None));
    image.setScale9Grid(kit::gpu::Rect{2, 2, 4, 4});
    image.setScale9Grid(std::nullopt);
    image.setWidth(32);
    // The width goes from 8 to 32, four times as much, so the border of 2 becomes 8.
    EXPECT_EQ(redRun(drawn(image, 32, 8), 4), 8);
}

TEST_F(NineSliceGl, AtlasRegionKeepsItsGridAcrossTextureChanges) {
    Bitmap page(16, 8);
    const Bitmap p = panel();
    // The panel takes the right half of the page with plain blue beside it, so sampling from the
    // wrong region would lose the red border.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            page.setPixel(x + 8, y, p.pixel(x, y)), page.setPixel(x, y, BLUE);
    std::string error;
    auto atlas = TextureAtlas::fromXml(Texture::fromBitmap(page, TextureSmoothing::None),
                                       R"(<TextureAtlas imagePath="p.png">
                                            <SubTexture name="blue" x="0" y="0" width="8" height="8"/>
                                            <SubTexture name="panel" x="8" y="0" width="8" height="8"/>
                                          </TextureAtlas>)",
                                       error);
    ASSERT_NE(atlas, nullptr) << error;
    Image image(atlas->texture("blue"));
    image.setScale9Grid(kit::gpu::Rect{2, 2, 4, 4});
    image.setTexture(atlas->texture("panel"));
    // The panel is now 24 wide, so column 23 is the last of its right border. Had the grid been
    // lost with the texture change, the left border would be 6 wide and not 2.
    image.setScaleX(3);
    const Bitmap b = drawn(image, 26, 8);
    EXPECT_EQ(redRun(b, 4), 2);
    EXPECT_TRUE(near(rgba(b, 12, 4), {0, 0, 255, 255}));
    EXPECT_TRUE(near(rgba(b, 23, 4), {255, 0, 0, 255}));
}

} // namespace
