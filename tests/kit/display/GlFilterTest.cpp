/*
 * Renders objects carrying a GlowFilter into a transparent 32 x 32 target and reads pixels in and
 * around them. One test follows the halo's reach as the blur grows. The other shows that a filter
 * reuses its output until it is marked.
 */
#include <gtest/gtest.h>

#include "kit/display/GlowFilter.h"
#include "kit/display/Quad.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Sprite.h"
#include "kit/gpu/GlTest.h"

using namespace kit::display;
using kit::gpu::Bitmap;

namespace {

class GlFilter : public GlTest {
protected:
    Bitmap draw(DisplayObject& object) {
        auto target = RenderTexture::create(32, 32);
        target->clear(0, 0);
        target->draw(object);
        Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        return out;
    }
};

TEST_F(GlFilter, GlowSpreadsAsFarAsItsBlurUnderTheObject) {
    Sprite holder;
    auto quad = std::make_shared<Quad>(8, 8, 0xFF0000);
    quad->setPosition(12, 12);
    holder.addChild(quad);
    auto glow = std::make_shared<GlowFilter>(0x00FF00, 1.0, 4.0);
    quad->setFilter(glow);
    EXPECT_EQ(glow->padding().left, 4);
    Bitmap b = draw(holder);
    EXPECT_TRUE(near(rgba(b, 15, 15), {255, 0, 0, 255}));
    // One pixel left of the quad, which starts at 12. Column 5 is seven pixels away, beyond a blur
    // of 4, while a blur of 8 reaches column 6.
    auto halo = rgba(b, 11, 15);
    EXPECT_GT(halo[1], 60);
    EXPECT_EQ(halo[0], 0);
    EXPECT_TRUE(near(rgba(b, 5, 15), {0, 0, 0, 0}));
    // A wider blur widens the padding and reaches further.
    glow->setBlur(8);
    EXPECT_EQ(glow->padding().bottom, 8);
    EXPECT_GT(rgba(draw(holder), 6, 15)[1], 0);
}

TEST_F(GlFilter, OutputIsKeptUntilMarked) {
    Quad quad(8, 8, 0xFF0000);
    quad.setFilter(std::make_shared<GlowFilter>(0x00FF00, 1.0, 2.0));
    EXPECT_TRUE(near(rgba(draw(quad), 4, 4), {255, 0, 0, 255}));
    quad.setColor(0x0000FF);
    // Still red, because a new colour does not mark the filter.
    EXPECT_TRUE(near(rgba(draw(quad), 4, 4), {255, 0, 0, 255}));
    quad.filter()->setRequiresRedraw();
    EXPECT_TRUE(near(rgba(draw(quad), 4, 4), {0, 0, 255, 255}));
}

} // namespace
