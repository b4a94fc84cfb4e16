/*
 * Draws a warped mesh through the real graphics backend and reads single pixels back, to show that
 * the corner handles shape the picture as well as the vertex numbers. The fixture starts with flat
 * corners; a test may move handles, then calls draw and samples points inside the squares or just
 * outside the bent edge.
 */
#include <gtest/gtest.h>

#include "displayobjects/sprites/BezierWarpMesh.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Texture.h"
#include "kit/gpu/GlTest.h"

using kit::gpu::Bitmap;

namespace {

// A 40 x 40 checker of 20-pixel squares, white at the top left, then a warp mesh over it.
class BezierWarpMeshGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        Bitmap checker(40, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                checker.setPixel(x, y, ((x < 20) == (y < 20)) ? 0xFFFFFFFF : 0x000000FF);
        mesh = std::make_shared<displayobjects::BezierWarpMesh>(
            kit::display::Texture::fromBitmap(checker, kit::gpu::TextureSmoothing::None), 40, 40);
        // Handles a third of the way along straight edges give evenly spaced points, so this start
        // leaves the picture undistorted. Each corner has one handle along its horizontal edge and
        // one along its vertical edge.
        corner(*mesh->topLeft, 0, 0, {0, 40.0 / 3}, {40.0 / 3, 0});
        corner(*mesh->topRight, 40, 0, {80.0 / 3, 0}, {40, 40.0 / 3});
        corner(*mesh->bottomLeft, 0, 40, {0, 80.0 / 3}, {40.0 / 3, 40});
        corner(*mesh->bottomRight, 40, 40, {80.0 / 3, 40}, {40, 80.0 / 3});
    }
    static void corner(displayobjects::BezierCorner& c, double x, double y, utils::Point left,
                       utils::Point right) {
        c.vertex->setTo(x, y);
        c.tangentLeft->setTo(left.x, left.y);
        c.tangentRight->setTo(right.x, right.y);
    }
    Bitmap draw() {
        // Corner changes reach the picture only through updateVertices, so it comes before
        // drawing. The target is cleared to alpha 0, which lets a test tell uncovered pixels from
        // black ones.
        mesh->updateVertices();
        auto target = kit::display::RenderTexture::create(40, 40);
        target->clear(0, 0);
        target->draw(*mesh);
        Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        return out;
    }
    std::shared_ptr<displayobjects::BezierWarpMesh> mesh;
};

TEST_F(BezierWarpMeshGl, FlatCornersShowTheCheckerAsItIs) {
    const Bitmap b = draw();
    for (auto [x, y] : {std::pair{2, 2}, {17, 17}, {22, 22}, {37, 37}})
        EXPECT_TRUE(near(rgba(b, x, y), {255, 255, 255, 255})) << x << "," << y;
    for (auto [x, y] : {std::pair{22, 2}, {37, 17}, {2, 22}, {17, 37}})
        EXPECT_TRUE(near(rgba(b, x, y), {0, 0, 0, 255})) << x << "," << y;
}

TEST_F(BezierWarpMeshGl, HandlesPulledInBendTheEdgesAndKeepTheCorners) {
    // The top edge sags to about a quarter of the height in its middle.
    mesh->topLeft->tangentRight->setTo(40.0 / 3, 14);
    mesh->topRight->tangentLeft->setTo(80.0 / 3, 14);
    const Bitmap b = draw();
    // With both handles at 14, the curve's middle lies at 0.75 x 14 = 10.5, so row 3 of the middle
    // column is left uncovered.
    EXPECT_EQ(rgba(b, 20, 3)[3], 0) << "above the sagging top edge";
    EXPECT_EQ(rgba(b, 37, 1)[3], 0) << "the bend starts at the corners";
    EXPECT_TRUE(near(rgba(b, 0, 39), {0, 0, 0, 255})) << "the bottom corners stay";
    EXPECT_TRUE(near(rgba(b, 39, 39), {255, 255, 255, 255}));
    EXPECT_TRUE(near(rgba(b, 0, 30), {0, 0, 0, 255})) << "so do the straight sides";
    // The white square's right edge still meets the black one's at the middle column.
    EXPECT_TRUE(near(rgba(b, 17, 15), {255, 255, 255, 255}));
    EXPECT_TRUE(near(rgba(b, 23, 15), {0, 0, 0, 255}));
}

} // namespace
