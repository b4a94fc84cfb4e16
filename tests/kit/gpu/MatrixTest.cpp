/*
 * Checks the order in which matrix operations combine, inversion, and the bounds of a transformed
 * rectangle.
 */
#include "kit/gpu/Matrix.h"

#include <gtest/gtest.h>

using kit::gpu::Matrix;
using kit::gpu::Rect;

namespace {

TEST(Matrix, OperationsApplyInCallOrder) {
    const double quarter = 1.5707963267948966;
    Matrix m;
    m.translate(1, 0); // (1, 0)
    m.scale(2, 3);     // (2, 0)
    m.rotate(quarter); // (0, 2): clockwise on a y-down screen
    m.translate(10, 20);
    EXPECT_NEAR(m.transformX(0, 0), 10, 1e-12);
    EXPECT_NEAR(m.transformY(0, 0), 22, 1e-12);
    Matrix inverse = m;
    ASSERT_TRUE(inverse.invert());
    Matrix both = m * inverse;
    EXPECT_NEAR(both.transformX(5, 7), 5, 1e-12);
    EXPECT_NEAR(both.transformY(5, 7), 7, 1e-12);
    // Scaling x by 0 leaves nothing to invert; invert() returns false and a keeps its 0.
    Matrix flat;
    flat.scale(0, 1);
    EXPECT_FALSE(flat.invert());
    EXPECT_EQ(flat.a, 0);
}

TEST(Matrix, TransformRectGivesAxisAlignedBounds) {
    Matrix m;
    m.rotate(1.5707963267948966);
    // The quarter turn sends (x, y) to (-y, x), so corner (4, 2) lands on (-2, 4) and the sides
    // swap.
    Rect r = m.transformRect(Rect{0, 0, 4, 2});
    EXPECT_NEAR(r.x, -2, 1e-6);
    EXPECT_NEAR(r.y, 0, 1e-6);
    EXPECT_NEAR(r.width, 2, 1e-6);
    EXPECT_NEAR(r.height, 4, 1e-6);
}

} // namespace
