/*
 * Draws a white quad through the warp filter into an offscreen target and reads back which columns
 * of a row are opaque, so that the band's shape can be compared as text. The last test draws
 * nothing and checks the filter's time and accessors alone.
 */
#include <gtest/gtest.h>

#include "kit/display/Quad.h"
#include "kit/display/RenderTexture.h"
#include "kit/gpu/GlTest.h"
#include "lumenkit/Core.h"
#include "utils/animation/WarpFilter.h"

using kit::gpu::Bitmap;

namespace {

class WarpFilterGl : public GlTest {
protected:
    // A 40 x 20 rectangle through the filter; which columns of a row show the band.
    Bitmap draw() {
        auto target = kit::display::RenderTexture::create(40, 20);
        // Starts fully transparent, so alpha alone tells the band from the background.
        target->clear(0, 0);
        target->draw(quad);
        Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        return out;
    }
    std::string row(const Bitmap& b, int y) {
        std::string s;
        for (int x = 0; x < 40; ++x) s += rgba(b, x, y)[3] > 128 ? '#' : '.';
        return s;
    }
    void SetUp() override {
        GlTest::SetUp();
        quad.setFilter(filter);
    }
    kit::display::Quad quad{40, 20, 0xFFFFFF};
    std::shared_ptr<utils::WarpFilter> filter = std::make_shared<utils::WarpFilter>();
};

TEST_F(WarpFilterGl, DefaultsNarrowTheTopAndFillTheBottom) {
    Bitmap b = draw();
    // Columns 17 to 22 are filled, the middle six of 40.
    EXPECT_EQ(row(b, 0), std::string(17, '.') + std::string(6, '#') + std::string(17, '.'));
    EXPECT_EQ(row(b, 19), std::string(40, '#'));
    // The band's colour, whatever the object's own.
    EXPECT_TRUE(near(rgba(b, 20, 19), {13, 17, 49, 255}));
}

TEST_F(WarpFilterGl, AWideBottomOutsetOpensAGapAndTheOutputWaitsForAMark) {
    // The first draw leaves a band to replace. The first write through tmp4 is followed by setter
    // calls before the next draw; the later write has none, so it doesn't show.
    draw();
    (*filter->get_warpeffect()->tmp4)[2] = 0.8;
    filter->set_amplitude(0);
    EXPECT_EQ(filter->set_dunno3(0.8), 0.8);
    Bitmap b = draw();
    EXPECT_EQ(row(b, 19), std::string(9, '#') + std::string(22, '.') + std::string(9, '#'));
    // Unmarked changes keep the last band.
    (*filter->get_warpeffect()->tmp4)[2] = 0.35;
    EXPECT_EQ(row(draw(), 19), row(b, 19));
}

TEST(WarpFilterTest, UpdateAddsTheFrameDeltaAndSettersReturnTheirValue) {
    utils::WarpFilter filter;
    double delta = lumenkit::Core::get_delta();
    filter.update();
    filter.update();
    // Time starts at 0 and is counted in Core's own delta, so no frame length is assumed here.
    EXPECT_DOUBLE_EQ(filter.get_time(), 2 * delta);
    EXPECT_EQ(filter.get_speed(), 0.7);
    EXPECT_EQ(filter.set_speed(2.0), 2.0);
    EXPECT_EQ(filter.get_speed(), 2.0);
    auto color = std::make_shared<utils::WarpEffect::Vec4>(utils::WarpEffect::Vec4{1, 0, 0, 1});
    filter.set_color(color);
    // Compares pointers: the getter must hand back the same object, not an equal copy.
    EXPECT_EQ(filter.get_color(), color);
    EXPECT_TRUE(filter.requiresRedraw());
}

} // namespace
