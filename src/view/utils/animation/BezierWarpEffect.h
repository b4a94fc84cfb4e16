#pragma once

#include <array>
#include <memory>

#include "dyn/Reflected.h"
#include "utils/animation/BezierPoint.h"

namespace utils::animation {

// The four keyframed corners of a warp; the layer copies them into its warp mesh.
class BezierWarpEffect : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<BezierWarpEffect>;
    explicit BezierWarpEffect(const std::shared_ptr<utils::AnimationLayer>& layer);

    Ptr clone() const;
    void precompute();
    void seek(double frame);
    // top-left, top-right, bottom-left, bottom-right.
    std::array<BezierPoint::Ptr, 4> corners() const {
        return {topLeft, topRight, bottomLeft, bottomRight};
    }

    static const dyn::Class& reflection();

    BezierPoint::Ptr topLeft, topRight, bottomLeft, bottomRight;
    std::weak_ptr<utils::AnimationLayer> layer;
};

} // namespace utils::animation
