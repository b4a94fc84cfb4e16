#pragma once

#include <array>
#include <memory>

#include "kit/display/Mesh.h"
#include "utils/Point.h"

namespace displayobjects {

// The warp mesh of a layer with a four-corner warp, until the grid mesh exists: it keeps
// the corners the animation gives it and stretches its image as a quad between their
// vertices, ignoring the tangents.
class BezierWarpMeshStandin : public kit::display::Mesh {
public:
    static constexpr const char* NAME = "BezierWarpMesh";
    struct Corner {
        std::shared_ptr<utils::Point> vertex, tangentLeft, tangentRight;
    };

    BezierWarpMeshStandin(std::shared_ptr<kit::display::Texture> texture, double width,
                          double height);

    // top-left, top-right, bottom-left, bottom-right.
    std::array<Corner, 4> corners;
    void updateVertices();
};

} // namespace displayobjects
