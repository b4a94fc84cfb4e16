/*
 * Pins the geometry of the flat mesh shapes: where corners land, how many quads a disk, ring or
 * ellipse is cut into, and which bounds the display tree reports. Each test builds a shape through
 * its constructor, may change it with a setter, then reads the public corner, polygon and child
 * data back. Corner data is relative to the shape's own top left, while x() and y() hold that
 * corner's place in the parent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "kit/display/Sprite.h"
#include "lumenkit/starlingmods/Disk.h"
#include "lumenkit/starlingmods/EllipseDisk.h"
#include "lumenkit/starlingmods/EllipseRing.h"
#include "lumenkit/starlingmods/Line.h"
#include "lumenkit/starlingmods/Poly4.h"
#include "lumenkit/starlingmods/Ring.h"

using namespace lumenkit::starlingmods;

namespace {

// Compares both coordinates to within a few units in the last place, so callers round first where
// sines or cosines are involved.
void expectpoint(const Point& p, double x, double y) {
    EXPECT_DOUBLE_EQ(p.x, x);
    EXPECT_DOUBLE_EQ(p.y, y);
}

TEST(MeshShapeTest, LineCornersReachHalfTheThicknessBeyondTheEnds) {
    // Half the thickness of 2 is 1, so the ends at x = 0 and x = 10 move out to -1 and 11, and the
    // sides lie at y = -1 and 1. The shape then sits at (-1, -1), and _lowerRight is the opposite
    // corner measured from there: 11 - (-1) = 12 and 1 - (-1) = 2.
    auto line = std::make_shared<Line>(0, 0, 10, 0, 2, 0xFFFFFF);
    expectpoint(line->l1, -1, -1);
    expectpoint(line->l2, -1, 1);
    expectpoint(line->l3, 11, -1);
    expectpoint(line->l4, 11, 1);
    EXPECT_FLOAT_EQ(line->x(), -1);
    EXPECT_FLOAT_EQ(line->y(), -1);
    expectpoint(line->_lowerRight, 12, 2);
}

TEST(MeshShapeTest, ZeroLengthLineIsASquareNotNaN) {
    // Equal ends give no direction to normalise, and dividing by the zero length would spread NaN
    // to all four corners.
    auto line = std::make_shared<Line>(5, 5, 5, 5, 2, 0xFFFFFF);
    for (const Point* p : {&line->l1, &line->l2, &line->l3, &line->l4}) {
        EXPECT_FALSE(std::isnan(p->x));
        EXPECT_FALSE(std::isnan(p->y));
    }
    expectpoint(line->_lowerRight, 2, 2);
    // The new thickness is read by the following setPosition call, which rebuilds the square as 4
    // by 4.
    line->thickness = 4;
    line->setPosition(1, 1, 1, 1);
    expectpoint(line->_lowerRight, 4, 4);
}

TEST(MeshShapeTest, Poly4PlacesItsCornersRelativeToTheTopLeft) {
    // The third and fourth corners coincide, which folds the quad into a triangle. Vertex 1 is
    // stored as 20 - 10 = 10 across, and vertex 2 as 30 - 20 = 10 down.
    auto tri = std::make_shared<Poly4>(10, 20, 20, 20, 10, 30, 10, 30);
    EXPECT_FLOAT_EQ(tri->x(), 10);
    EXPECT_FLOAT_EQ(tri->y(), 20);
    EXPECT_FLOAT_EQ(tri->vertexX(1), 10);
    EXPECT_FLOAT_EQ(tri->vertexY(2), 10);
    EXPECT_FLOAT_EQ(tri->vertexX(3), tri->vertexX(2));
    // A flat quad is allowed: nothing throws and the size is recorded.
    tri->setVertexPositions(0, 0, 5, 0, 0, 0, 5, 0);
    expectpoint(tri->_lowerRight, 5, 0);
}

TEST(MeshShapeTest, SegmentCounts) {
    // A negative segment count derives the number from the outer radius, with at least 8: 3.4
    // gives 8, 8.5 gives 9 and 100 gives 100. Zero is taken literally and yields an empty ring.
    struct {
        double outer;
        int segments;
        std::size_t expected;
    } rings[] = {{3.4, -1, 8}, {8.5, -1, 9}, {100, -1, 100}, {20, -1, 20},
                 {50, 6, 6},   {50, 0, 0},   {50, -7, 50}};
    for (const auto& r : rings) {
        auto ring = std::make_shared<Ring>(0, 0, r.outer / 2, r.outer, 0xFFFFFF, 1.0, r.segments);
        EXPECT_EQ(ring->_polygons.size(), r.expected) << r.outer << " " << r.segments;
        EXPECT_EQ(static_cast<std::size_t>(ring->numChildren()), r.expected);
    }
    // These counts fit a quarter of ox + oy held between 8 and 75: 160 / 4 = 40, 800 / 4 = 200 is
    // cut to 75, and 20 / 4 = 5 is raised to 8.
    struct {
        double ox, oy;
        std::size_t expected;
    } ellipses[] = {{100, 60, 40}, {400, 400, 75}, {10, 10, 8}};
    for (const auto& e : ellipses) {
        auto ellipse = std::make_shared<EllipseDisk>(0, 0, e.ox, e.oy);
        EXPECT_EQ(ellipse->_polygons.size(), e.expected) << e.ox << "x" << e.oy;
    }
}

TEST(MeshShapeTest, SettoReplacesTheQuads) {
    auto ring = std::make_shared<EllipseRing>(0, 0, 5, 5, 10, 10);
    // Three calls must still leave 40 quads, not 120. The child count is checked as well, because
    // quads dropped from _polygons but left as children would still be drawn.
    for (int i = 0; i < 3; ++i) ring->setto(0, 0, 50, 20, 100, 60);
    EXPECT_EQ(ring->_polygons.size(), 40u);
    EXPECT_EQ(ring->numChildren(), 40);
}

TEST(MeshShapeTest, StartAngleAndAlpha) {
    const double pi = 3.141592653589793;
    auto hex = std::make_shared<Disk>(0, 0, 10, 0xFFFFFF, 0.5, 6, pi / 6);
    ASSERT_EQ(hex->_polygons.size(), 6u);
    // The centre is (10, 10), so the corner lies at 10 + 10 cos 30° across and 10 + 10 sin 30° =
    // 15 down.
    const auto& q = *hex->_polygons[0];
    // Outer start corner turned 30 degrees clockwise from straight right of the centre.
    expectpoint(Point{std::round(q.p2.x * 1e9) / 1e9, std::round(q.p2.y * 1e9) / 1e9},
                std::round((10 + 10 * std::cos(pi / 6)) * 1e9) / 1e9, 15);
    EXPECT_FLOAT_EQ(q.alpha(), 0.5f);
    auto opaque = std::make_shared<Disk>(0, 0, 10);
    EXPECT_FLOAT_EQ(opaque->_polygons[0]->alpha(), 1.0f);
    // Checking the last of the six quads shows that the colour reaches beyond the first one.
    hex->setpolycolor(0x123456);
    EXPECT_EQ(hex->_polygons[5]->color(), 0x123456u);
}

// The vertices always span the corners' box, so the kit's own bounds are the box even when
// it has no height, and a mirrored, pivoted quad still reports a positive size.
TEST(MeshShapeTest, BoundsAreTheCornersBox) {
    auto parent = std::make_shared<kit::display::Sprite>();
    auto quad = std::make_shared<Poly4>(0, 0, 5, 0, 0, 5, 5, 5);
    parent->addChild(quad);
    // The corners span 20 by 0 from (10, 20), so the quad's own box starts at its local origin.
    quad->setVertexPositions(10, 20, 30, 20, 10, 20, 30, 20);
    const kit::gpu::Rect own = quad->bounds(quad.get());
    EXPECT_EQ((std::vector<float>{own.x, own.y, own.width, own.height}),
              (std::vector<float>{0, 0, 20, 0}));
    // A local x maps to 10 + (x - 5) * -2, so 0 lands on 20 and 20 lands on -20. The box therefore
    // starts at -20 and is 40 wide.
    quad->setScaleX(-2);
    quad->setPivotX(5);
    const kit::gpu::Rect inparent = quad->bounds(parent.get());
    EXPECT_EQ((std::vector<float>{inparent.x, inparent.y, inparent.width, inparent.height}),
              (std::vector<float>{-20, 20, 40, 0}));
}

} // namespace
