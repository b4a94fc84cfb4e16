/*
 * Builds a mesh of four vertices and two triangles in which the corner number is the position: bit
 * 0 picks right over left, bit 1 bottom over top.
 */
#include "kit/display/Quad.h"

namespace kit::display {

Quad::Quad(float width, float height, std::uint32_t color) {
    vertices_.resize(4);
    // Both triangles share the diagonal from corner 1 to corner 2.
    indices_ = {0, 1, 2, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        vertices_[static_cast<std::size_t>(i)].u = static_cast<float>(i & 1);
        vertices_[static_cast<std::size_t>(i)].v = static_cast<float>(i >> 1);
    }
    setColor(color);
    layRect(0, 0, width, height);
}

void Quad::setSize(float width, float height) { layRect(0, 0, width, height); }

void Quad::layRect(float x, float y, float width, float height) {
    if (vertices_.size() < 4) return;
    for (std::size_t i = 0; i < 4; ++i) {
        vertices_[i].x = x + ((i & 1) ? width : 0);
        vertices_[i].y = y + ((i >> 1) ? height : 0);
    }
}

} // namespace kit::display
