#pragma once

#include <memory>
#include <vector>

#include "kit/display/Mesh.h"
#include "kit/gpu/Rect.h"
#include "utils/Point.h"

namespace displayobjects {

// A textured mesh cut into a grid of cells, each with four vertices of its own, whose
// vertices follow a grid of control points that a subclass computes in updateGrid.
class GridMesh : public kit::display::Mesh {
public:
    GridMesh(std::shared_ptr<kit::display::Texture> texture, double width, double height,
             int gridSizeX = 10, int gridSizeY = 10);

    // The undistorted cells; none when either size or grid size is not positive.
    void setupVertices();
    virtual void updateGrid() {}
    // Moves every cell's corners to their grid points; texture coordinates stay.
    void updateVertices();
    int cellCount() const;

    double _width, _height;
    int gridSizeX, gridSizeY;
    // grid[i][j]: column i from the left, row j from the top.
    std::vector<std::vector<utils::Point>> grid;
    // The undistorted mesh: a trimmed texture's frame moves its origin.
    kit::gpu::Rect __bounds;
};

} // namespace displayobjects
