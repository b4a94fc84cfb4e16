/*
 * Builds a textured rectangle out of cells whose corners can be moved one by one. The constructor
 * lays out flat vertices with fixed texture coordinates; afterwards updateVertices has updateGrid
 * compute new points and writes them to the vertices. Both passes must number the cells in the
 * same way, row by row with four vertices each.
 */
#include "displayobjects/sprites/GridMesh.h"

#include <algorithm>

#include "dyn/Std.h"
#include "utils/animation/AnimationTrace.h"

namespace displayobjects {

namespace {

float clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

} // namespace

GridMesh::GridMesh(std::shared_ptr<kit::display::Texture> texture, double width, double height,
                   int sizeX, int sizeY)
    : _width(width), _height(height), gridSizeX(sizeX), gridSizeY(sizeY) {
    if (utils::AnimationTrace::on())
        utils::AnimationTrace::line("New gridmesh " + dyn::Std::formatFloat(width) + "x" +
                                    dyn::Std::formatFloat(height) + " with grid size of " +
                                    std::to_string(sizeX) + "x" + std::to_string(sizeY));
    setTouchable(false);
    const auto frame = texture ? texture->frame() : std::nullopt;
    // A texture frame that starts at -5 moves the mesh 5 to the right, past the trimmed margin.
    __bounds = {frame ? -frame->x : 0.0f, frame ? -frame->y : 0.0f, static_cast<float>(width),
                static_cast<float>(height)};
    setTexture(std::move(texture));
    // One more point than cells each way, indexed by column and then row: 3 by 5 cells need 4 by 6
    // points.
    grid.assign(std::max(sizeX, 0) + 1, std::vector<utils::Point>(std::max(sizeY, 0) + 1));
    setupVertices();
}

int GridMesh::cellCount() const {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(_width > 0) || !(_height > 0) || gridSizeX <= 0 || gridSizeY <= 0) return 0;
    return gridSizeX * gridSizeY;
}

void GridMesh::setupVertices() {
    std::vector<kit::display::MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    const int cells = cellCount();
    vertices.reserve(cells * 4);
    indices.reserve(cells * 6);
    // The test on cells also keeps the divisions below away from a zero grid size.
    for (int j = 0; cells > 0 && j < gridSizeY; ++j) {
        for (int i = 0; i < gridSizeX; ++i) {
            const double cw = _width / gridSizeX, ch = _height / gridSizeY;
            const float x0 = static_cast<float>(__bounds.x + i * cw);
            const float y0 = static_cast<float>(__bounds.y + j * ch);
            const float x1 = static_cast<float>(x0 + cw), y1 = static_cast<float>(y0 + ch);
            const float u0 = clamp01(double(i) / gridSizeX), t0 = clamp01(double(j) / gridSizeY);
            const float u1 = clamp01(double(i + 1) / gridSizeX);
            const float t1 = clamp01(double(j + 1) / gridSizeY);
            // Neighbouring cells do not share vertices: 3 by 3 cells make 36 vertices and 54
            // indices.
            const auto v = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back({x0, y0, u0, t0});
            vertices.push_back({x1, y0, u1, t0});
            vertices.push_back({x0, y1, u0, t1});
            vertices.push_back({x1, y1, u1, t1});
            // Two triangles that share the diagonal from the top right to the bottom left corner.
            indices.insert(indices.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
        }
    }
    if (utils::AnimationTrace::on())
        utils::AnimationTrace::line("vd " + std::to_string(vertices.size()) + " id " +
                                    std::to_string(indices.size()));
    setGeometry(std::move(vertices), std::move(indices));
}

void GridMesh::updateVertices() {
    // Runs first, since the loop below only copies what it left in grid.
    updateGrid();
    if (cellCount() == 0) return;
    auto put = [this](int v, const utils::Point& p) {
        setVertexPosition(v, static_cast<float>(p.x), static_cast<float>(p.y));
    };
    for (int j = 0; j < gridSizeY; ++j) {
        for (int i = 0; i < gridSizeX; ++i) {
            // The cell's first vertex, as numbered in setupVertices: with 5 columns, column 2 of
            // row 1 starts at 4 * (5 + 2) = 28.
            const int v = 4 * (j * gridSizeX + i);
            put(v, grid[i][j]);
            put(v + 1, grid[i + 1][j]);
            put(v + 2, grid[i][j + 1]);
            put(v + 3, grid[i + 1][j + 1]);
        }
    }
}

} // namespace displayobjects
