/*
 * Computes the bent grid of a warped layer from its four corners. GridMesh's updateVertices calls
 * updateGrid and then copies the points into the mesh, so moved handles show only after that call.
 */
#include "displayobjects/sprites/BezierWarpMesh.h"

namespace displayobjects {

namespace {

// Small sides get fewer cells.
int cellsFor(double side) { return side < 60 ? 3 : 5; }

utils::Point mix(const utils::Point& a, const utils::Point& b, double t) {
    return {(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y};
}

utils::Point curve(const utils::Point& p0, const utils::Point& p1, const utils::Point& p2,
                   const utils::Point& p3, double t) {
    return {BezierWarpMesh::bezierValue(p0.x, p1.x, p2.x, p3.x, t),
            BezierWarpMesh::bezierValue(p0.y, p1.y, p2.y, p3.y, t)};
}

} // namespace

BezierWarpMesh::BezierWarpMesh(std::shared_ptr<kit::display::Texture> texture, double width,
                               double height)
    : GridMesh(std::move(texture), width, height, cellsFor(width), cellsFor(height)) {
    setName(NAME);
}

double BezierWarpMesh::bezierValue(double p0, double p1, double p2, double p3, double t) {
    const double s = 1 - t;
    // The cubic Bernstein form: t = 0 gives p0 and t = 1 gives p3. For 0, 0, 1, 1 at t = 0.5 it
    // gives 0.375 + 0.125 = 0.5.
    return p0 * s * s * s + 3 * p1 * s * s * t + 3 * p2 * s * t * t + p3 * t * t * t;
}

void BezierWarpMesh::updateGrid() {
    // A mesh without area has no vertices to move.
    if (cellCount() == 0) return;
    const BezierCorner &tl = *topLeft, &tr = *topRight, &bl = *bottomLeft, &br = *bottomRight;
    for (int j = 0; j <= gridSizeY; ++j) {
        const double v = double(j) / gridSizeY;
        const utils::Point left =
            curve(*tl.vertex, *tl.tangentLeft, *bl.tangentLeft, *bl.vertex, v);
        const utils::Point right =
            curve(*tr.vertex, *tr.tangentRight, *br.tangentRight, *br.vertex, v);
        // The inner handles run straight from the top edge to the bottom one.
        const utils::Point innerLeft = mix(*tl.tangentRight, *bl.tangentRight, v);
        const utils::Point innerRight = mix(*tr.tangentLeft, *br.tangentLeft, v);
        for (int i = 0; i <= gridSizeX; ++i) {
            const utils::Point p = curve(left, innerLeft, innerRight, right, double(i) / gridSizeX);
            // The corners count from the image's own origin, so the bounds' offset is added.
            grid[i][j] = {__bounds.x + p.x, __bounds.y + p.y};
        }
    }
}

} // namespace displayobjects
