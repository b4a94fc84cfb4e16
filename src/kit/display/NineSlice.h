#pragma once

#include <cstdint>
#include <vector>

#include "kit/display/Mesh.h"
#include "kit/gpu/Rect.h"

namespace kit::display {

// The sixteen vertices and nine quads of an image cut by a grid (the centre part, in the
// image's local pixels). Under a scale the borders are laid narrower by that scale, so on
// screen they keep their width and only the middle row and column stretch; when the image is
// drawn smaller than its borders, the borders share what room there is.
class NineSlice {
public:
    static void lay(std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices,
                    const gpu::Rect& image, const gpu::Rect& grid, float scaleX, float scaleY);
};

} // namespace kit::display
