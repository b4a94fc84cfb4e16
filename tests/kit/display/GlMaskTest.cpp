/*
 * Shows a red 16 x 16 square through different masks and checks single pixels inside and outside
 * them. Mask outlines are built by fan as even-odd meshes, masked puts the square and its mask
 * into a holder, and draw renders that into a transparent target. The tests cover concave
 * outlines, inversion, nesting and a mask without any area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/display/Mesh.h"
#include "kit/display/Quad.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/Sprite.h"
#include "kit/gpu/GlTest.h"

using namespace kit::display;
using kit::gpu::Bitmap;

namespace {

// An L: the square (2, 2)-(14, 14) without its lower right part from (6, 6).
const std::vector<std::pair<float, float>> kL = {{2, 2}, {14, 2}, {14, 6},
                                                 {6, 6}, {6, 14}, {2, 14}};

// All triangles share point 0. On a concave outline some of them can cover ground outside the
// shape, but they do so an even number of times, and even-odd fill leaves such ground out.
std::shared_ptr<Mesh> fan(std::vector<std::pair<float, float>> points) {
    std::vector<MeshVertex> v;
    for (auto [x, y] : points) v.push_back({x, y, 0, 0, 0xFFFFFF, 1});
    std::vector<std::uint32_t> idx;
    // Six points give four triangles. The bound is written as i + 1 < size so that two points, or
    // none, give no triangles.
    for (std::uint32_t i = 1; i + 1 < v.size(); ++i) idx.insert(idx.end(), {0, i, i + 1});
    auto mesh = std::make_shared<Mesh>(std::move(v), std::move(idx));
    mesh->setEvenOddFill(true);
    return mesh;
}

class GlMask : public GlTest {
protected:
    // A red 16 x 16 square shown through the mask.
    std::shared_ptr<Sprite> masked(std::shared_ptr<DisplayObject> mask, bool inverted) {
        auto holder = std::make_shared<Sprite>();
        holder->addChild(std::make_shared<Quad>(16, 16, 0xFF0000));
        holder->setMask(std::move(mask));
        holder->setMaskInverted(inverted);
        return holder;
    }
    Bitmap draw(DisplayObject& object) {
        auto target = RenderTexture::create(16, 16);
        target->clear(0, 0);
        target->draw(object);
        Bitmap out;
        EXPECT_TRUE(backend().readPixels(target.get(), out));
        return out;
    }
    bool red(const Bitmap& b, int x, int y) { return near(rgba(b, x, y), {255, 0, 0, 255}); }
    bool clear(const Bitmap& b, int x, int y) { return near(rgba(b, x, y), {0, 0, 0, 0}); }
};

TEST_F(GlMask, ConcavePathClipsInEitherWinding) {
    auto reversed = kL;
    std::reverse(reversed.begin(), reversed.end());
    for (const auto& path : {kL, reversed}) {
        auto holder = masked(fan(path), false);
        Bitmap b = draw(*holder);
        EXPECT_TRUE(red(b, 4, 4));
        EXPECT_TRUE(red(b, 12, 4));
        EXPECT_TRUE(red(b, 4, 12));
        // The notch of the L and the outside stay empty.
        EXPECT_TRUE(clear(b, 10, 10));
        EXPECT_TRUE(clear(b, 0, 0));
    }
}

TEST_F(GlMask, InvertedShowsOutsideThePath) {
    auto holder = masked(fan(kL), true);
    Bitmap b = draw(*holder);
    EXPECT_TRUE(clear(b, 4, 4));
    EXPECT_TRUE(red(b, 10, 10));
    EXPECT_TRUE(red(b, 0, 0));
}

TEST_F(GlMask, NestedMasksShowOnlyInsideBoth) {
    auto inner = masked(fan(kL), false);
    auto outer = std::make_shared<Sprite>();
    outer->addChild(inner);
    // The outer mask keeps columns 0 to 7. (12, 4) is in the L but not in that half, and (7, 10)
    // is in that half but in the notch, so both stay clear until the inner mask is inverted and
    // (7, 10) turns red.
    outer->setMask(std::make_shared<Quad>(8, 16));
    Bitmap b = draw(*outer);
    EXPECT_TRUE(red(b, 4, 4));
    EXPECT_TRUE(red(b, 4, 12));
    EXPECT_TRUE(clear(b, 12, 4));
    EXPECT_TRUE(clear(b, 7, 10));
    // Inverted inside a plain mask: the notch within the left half.
    inner->setMaskInverted(true);
    Bitmap inv = draw(*outer);
    EXPECT_TRUE(red(inv, 7, 10));
    EXPECT_TRUE(clear(inv, 4, 4));
    EXPECT_TRUE(clear(inv, 12, 12));
    // Both released: a later draw shows everywhere.
    Quad after(16, 16, 0xFF0000);
    EXPECT_TRUE(red(draw(after), 12, 12));
}

TEST_F(GlMask, UnderThreePointsShowsNothing) {
    // A mask with no triangles must hide everything and not count as no mask at all.
    auto holder = masked(fan({{0, 0}, {16, 16}}), false);
    Bitmap b = draw(*holder);
    EXPECT_TRUE(clear(b, 8, 8));
    EXPECT_TRUE(clear(b, 1, 1));
}

} // namespace
