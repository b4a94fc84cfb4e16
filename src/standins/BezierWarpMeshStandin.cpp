/*
 * Builds a flat textured quad of the given size; updateVertices then moves its vertices to those
 * corners that are set.
 */
#include "standins/BezierWarpMeshStandin.h"

namespace displayobjects {

BezierWarpMeshStandin::BezierWarpMeshStandin(std::shared_ptr<kit::display::Texture> texture,
                                             double width, double height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Both triangles share the edge from vertex 1 to vertex 2; the vertex order must match that of
    // corners.
    setGeometry({{0, 0, 0, 0}, {w, 0, 1, 0}, {0, h, 0, 1}, {w, h, 1, 1}}, {0, 1, 2, 1, 3, 2});
    setTexture(std::move(texture));
    setName(NAME);
}

void BezierWarpMeshStandin::updateVertices() {
    for (int i = 0; i < 4; ++i)
        if (corners[i].vertex)
            setVertexPosition(i, static_cast<float>(corners[i].vertex->x),
                              static_cast<float>(corners[i].vertex->y));
}

} // namespace displayobjects
