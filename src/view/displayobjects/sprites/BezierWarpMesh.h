#pragma once

#include "displayobjects/sprites/BezierCorner.h"
#include "displayobjects/sprites/GridMesh.h"

namespace displayobjects {

// A layer image bent along a Bezier patch through four corners with two handles each;
// the animation player finds it in its layer's display sprite by NAME.
class BezierWarpMesh : public GridMesh {
public:
    static constexpr const char* NAME = "BezierWarpMesh";

    BezierWarpMesh(std::shared_ptr<kit::display::Texture> texture, double width, double height);

    static double bezierValue(double p0, double p1, double p2, double p3, double t);
    void updateGrid() override;

    BezierCorner::Ptr topLeft = BezierCorner::make(), topRight = BezierCorner::make(),
                      bottomLeft = BezierCorner::make(), bottomRight = BezierCorner::make();
};

} // namespace displayobjects
