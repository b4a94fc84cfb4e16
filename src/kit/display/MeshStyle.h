#pragma once

#include <string>

#include "kit/gpu/ShadingStyle.h"

namespace kit::display {

// How a mesh's pixels are shaded beyond the standard tinted texture. A mesh without a
// style (null) draws the standard way.
class MeshStyle {
public:
    virtual ~MeshStyle() = default;
    // The renderer's shading for a mesh shown at pixelsPerUnit target pixels per unit
    // of its own coordinates.
    virtual gpu::ShadingStyle shading(double pixelsPerUnit) const = 0;
    // Short name for the recording backend.
    virtual std::string name() const = 0;
};

} // namespace kit::display
