/*
 * Checks the warp mesh's numbers without drawing: how many cells a size gives, where vertices and
 * texture coordinates land, and how a trimmed texture shifts them. The tests set the four corners,
 * call updateVertices, and compare the result with the layout the constructor made. A plain
 * GridMesh is checked last for contrast.
 */
#include <gtest/gtest.h>

#include "displayobjects/sprites/BezierWarpMesh.h"
#include "kit/display/Texture.h"

using displayobjects::BezierWarpMesh;
using displayobjects::GridMesh;

namespace {

// The corners of an undistorted w x h patch: handles a third along their edges.
void flat(BezierWarpMesh& m, double w, double h) {
    auto set = [](utils::Point& p, double x, double y) { p.setTo(x, y); };
    set(*m.topLeft->vertex, 0, 0);
    set(*m.topLeft->tangentRight, w / 3, 0);
    set(*m.topLeft->tangentLeft, 0, h / 3);
    set(*m.topRight->vertex, w, 0);
    set(*m.topRight->tangentLeft, 2 * w / 3, 0);
    set(*m.topRight->tangentRight, w, h / 3);
    set(*m.bottomLeft->vertex, 0, h);
    set(*m.bottomLeft->tangentRight, w / 3, h);
    set(*m.bottomLeft->tangentLeft, 0, 2 * h / 3);
    set(*m.bottomRight->vertex, w, h);
    set(*m.bottomRight->tangentLeft, 2 * w / 3, h);
    set(*m.bottomRight->tangentRight, w, 2 * h / 3);
}

std::shared_ptr<kit::display::Texture> texture(int w, int h) {
    return kit::display::Texture::placeholder(w, h);
}

struct GridCase {
    double width, height;
    int columns, rows;
};

class WarpGridTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(WarpGridTable, CellsFollowTheSidesAndEmptyMeshesHaveNone) {
    const GridCase c = GetParam();
    BezierWarpMesh m(texture(8, 8), c.width, c.height);
    EXPECT_EQ(m.name(), BezierWarpMesh::NAME);
    EXPECT_EQ(m.gridSizeX, c.columns);
    EXPECT_EQ(m.gridSizeY, c.rows);
    // A side of zero or less leaves no cells to draw, yet the grid of points keeps its full size,
    // one more than the cells each way. updateVertices must therefore not take the grid's size as
    // proof that vertices exist.
    const int cells = c.width > 0 && c.height > 0 ? c.columns * c.rows : 0;
    EXPECT_EQ(m.numVertices(), 4 * cells);
    EXPECT_EQ(m.numIndices(), 6 * cells);
    ASSERT_EQ(m.grid.size(), static_cast<std::size_t>(c.columns + 1));
    EXPECT_EQ(m.grid[0].size(), static_cast<std::size_t>(c.rows + 1));
    m.updateVertices();
    EXPECT_EQ(m.numVertices(), 4 * cells) << "an empty mesh gets no vertices written";
}

// The rows pin the step between sizes: a side of 59 gives three cells and a side of 60 gives five.
// Zero and negative sides still report three.
INSTANTIATE_TEST_SUITE_P(Sizes, WarpGridTable,
                         ::testing::Values(GridCase{100, 40, 5, 3}, GridCase{59, 60, 3, 5},
                                           GridCase{0, 100, 3, 5}, GridCase{-5, -5, 3, 3}));

TEST(BezierWarpMeshTest, FlatCornersKeepTheUndistortedCellsAndTexCoords) {
    BezierWarpMesh m(texture(120, 90), 120, 90);
    const auto before = m.vertices();
    flat(m, 120, 90);
    m.updateVertices();
    ASSERT_EQ(m.numVertices(), 100);
    for (int i = 0; i < m.numVertices(); ++i) {
        EXPECT_NEAR(m.vertexX(i), before[i].x, 1e-3) << i;
        EXPECT_NEAR(m.vertexY(i), before[i].y, 1e-3) << i;
        EXPECT_FLOAT_EQ(m.vertices()[i].u, before[i].u);
    }
    // Cell (1, 0) starts at vertex 4: its corners in order TL, TR, BL, BR.
    EXPECT_FLOAT_EQ(m.vertexX(4), 24);
    // Five cells each way make this one 120 / 5 = 24 wide and 90 / 5 = 18 high. Its last corner,
    // vertex 7, is at 48, 18, which gives u = 48 / 120 = 0.4 and v = 18 / 90 = 0.2.
    EXPECT_FLOAT_EQ(m.vertexX(5), 48);
    EXPECT_FLOAT_EQ(m.vertexY(6), 18);
    float u = 0, v = 0;
    m.texCoords(7, u, v);
    EXPECT_FLOAT_EQ(u, 0.4f);
    EXPECT_FLOAT_EQ(v, 0.2f);
}

TEST(BezierWarpMeshTest, ATrimmedFrameMovesTheCellsAndEveryWarpedPoint) {
    auto page = texture(64, 64);
    auto trimmed =
        kit::display::Texture::fromTexture(page, {0, 0, 40, 30}, kit::gpu::Rect{-10, -4, 100, 100});
    BezierWarpMesh m(trimmed, 100, 100);
    // The frame's offset of -10, -4 moves the mesh by +10, +4. Vertex 99, the last corner of the
    // last of 25 cells, lands at 100 + 10 = 110.
    EXPECT_FLOAT_EQ(m.vertexX(0), 10);
    EXPECT_FLOAT_EQ(m.vertexY(0), 4);
    EXPECT_FLOAT_EQ(m.vertexX(4 * 24 + 3), 110);
    flat(m, 100, 100);
    m.topLeft->vertex->setTo(5, 5);
    m.updateVertices();
    // Corners are set without the frame's offset, which updateVertices adds: 5 + 10 = 15 and 5 + 4
    // = 9.
    EXPECT_FLOAT_EQ(m.vertexX(0), 15);
    EXPECT_FLOAT_EQ(m.vertexY(0), 9);
}

TEST(BezierWarpMeshTest, BezierValueEndsAtItsEndsAndAPlainGridCollapses) {
    EXPECT_DOUBLE_EQ(BezierWarpMesh::bezierValue(3, 9, -4, 7, 0), 3);
    EXPECT_DOUBLE_EQ(BezierWarpMesh::bezierValue(3, 9, -4, 7, 1), 7);
    EXPECT_DOUBLE_EQ(BezierWarpMesh::bezierValue(0, 0, 1, 1, 0.5), 0.5);
    GridMesh g(texture(8, 8), 50, 50, 2, 2);
    EXPECT_EQ(g.numVertices(), 16);
    // GridMesh itself gives its points no positions, so updating it puts every vertex at zero.
    // BezierWarpMesh supplies them from its corners.
    g.updateVertices();
    for (int i = 0; i < g.numVertices(); ++i) {
        EXPECT_EQ(g.vertexX(i), 0);
        EXPECT_EQ(g.vertexY(i), 0);
    }
}

} // namespace
