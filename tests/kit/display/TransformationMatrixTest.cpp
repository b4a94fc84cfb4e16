/*
 * Takes the matrix of a sprite placed by position, pivot, scale, rotation and skew, sets it on a
 * second sprite and compares where both matrices send the same points. The properties themselves
 * are not compared, since different mixes of scale, rotation and skew can give one matrix.
 */
#include <gtest/gtest.h>

#include "kit/display/Sprite.h"

using kit::display::Sprite;

namespace {

struct Placement {
    float x, y, pivotX, pivotY, scaleX, scaleY, rotation, skewX, skewY;
};

class SetMatrixTable : public ::testing::TestWithParam<Placement> {};

// Whatever placement made a matrix, setting that matrix on another object maps points alike.
TEST_P(SetMatrixTable, ReproducesTheMatrix) {
    const Placement& p = GetParam();
    Sprite source, copy;
    source.setPosition(p.x, p.y);
    source.setPivotX(p.pivotX);
    source.setPivotY(p.pivotY);
    source.setScaleX(p.scaleX);
    source.setScaleY(p.scaleY);
    source.setRotation(p.rotation);
    source.setSkewX(p.skewX);
    source.setSkewY(p.skewY);
    copy.setTransformationMatrix(source.transformationMatrix());
    auto a = source.transformationMatrix(), b = copy.transformationMatrix();
    // Three points off one line fix an affine map: the origin shows the translation, the two axis
    // points the rest. The fourth mixes both axes.
    for (auto [px, py] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {-7.0, 3.0}}) {
        EXPECT_NEAR(a.transformX(px, py), b.transformX(px, py), 1e-3);
        EXPECT_NEAR(a.transformY(px, py), b.transformY(px, py), 1e-3);
    }
    // The source's pivot ends up in the copy's translation, so the copy needs none.
    EXPECT_EQ(copy.pivotX(), 0);
}

INSTANTIATE_TEST_SUITE_P(Placements, SetMatrixTable,
                         ::testing::Values(Placement{5, 6, 0, 0, 1, 1, 0, 0, 0},
                                           Placement{5, 6, 10, 20, 2, 0.5f, 0, 0, 0},
                                           Placement{0, 0, 3, 4, 1, 1, 1.5707964f, 0, 0},
                                           Placement{1, 2, 0, 0, -1, 1, 2.5f, 0, 0},
                                           Placement{1, 2, 5, 5, 1.5f, 2, 0, 0.3f, -0.2f},
                                           Placement{0, 0, 0, 0, 2, 2, 0.4f, 0.5f, 0}));

} // namespace
