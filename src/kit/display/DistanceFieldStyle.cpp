#include "kit/display/DistanceFieldStyle.h"

namespace kit::display {

gpu::ShadingStyle DistanceFieldStyle::shading(double pixelsPerUnit) const {
    gpu::ShadingStyle s;
    s.kind = gpu::ShadingStyle::Kind::DistanceField;
    s.multiChannel = multiChannel_;
    s.threshold = threshold_;
    // A mesh shown at no size at all gets the softest edge rather than a division by 0.
    const double perPixel = pixelsPerUnit > 0 ? softness_ / pixelsPerUnit : 1.0;
    s.edgeWidth = static_cast<float>(perPixel);
    return s;
}

} // namespace kit::display
