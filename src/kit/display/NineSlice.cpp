#include "kit/display/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kit::display {

namespace {

struct Cuts {
    std::array<float, 4> at;  // local positions
    std::array<float, 4> tex; // texture coordinates 0..1
};

// The four cut lines along one axis of an image from start over size, the grid's middle
// from lo to hi, drawn at scale.
Cuts cuts(float start, float size, float lo, float hi, float scale) {
    const float before = std::clamp(lo - start, 0.0f, size);
    const float after = std::clamp(start + size - hi, 0.0f, size - before);
    const float s = std::abs(scale) > 1e-6f ? std::abs(scale) : 1.0f;
    // Shown size against the borders' own: below one the borders shrink together.
    const float room = before + after > 0 ? std::min(1.0f, size * s / (before + after)) : 1.0f;
    const float b = before * room / s, a = after * room / s;
    return Cuts{{start, start + b, start + size - a, start + size},
                {0, before / size, 1 - after / size, 1}};
}

} // namespace

void NineSlice::lay(std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices,
                    const gpu::Rect& image, const gpu::Rect& grid, float scaleX, float scaleY) {
    if (image.empty()) return;
    const Cuts cx = cuts(image.x, image.width, grid.x, grid.right(), scaleX);
    const Cuts cy = cuts(image.y, image.height, grid.y, grid.bottom(), scaleY);
    const MeshVertex tint = vertices.empty() ? MeshVertex{} : vertices.front();
    vertices.assign(16, tint);
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < 4; ++c) {
            MeshVertex& v = vertices[r * 4 + c];
            v.x = cx.at[c];
            v.y = cy.at[r];
            v.u = cx.tex[c];
            v.v = cy.tex[r];
        }
    indices.clear();
    for (std::uint32_t r = 0; r < 3; ++r)
        for (std::uint32_t c = 0; c < 3; ++c) {
            const std::uint32_t tl = r * 4 + c;
            indices.insert(indices.end(), {tl, tl + 1, tl + 4, tl + 1, tl + 5, tl + 4});
        }
}

} // namespace kit::display
