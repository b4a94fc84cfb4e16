#pragma once

#include <memory>

#include "dyn/Reflected.h"
#include "utils/animation/Keyframes.h"

namespace utils {
class AnimationLayer;
}

namespace utils::animation {

// One corner of a four-corner warp: its position and its two tangent handles.
class BezierPoint : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<BezierPoint>;
    explicit BezierPoint(const std::shared_ptr<utils::AnimationLayer>& layer);

    Ptr clone() const;
    void precompute();
    void seek(double frame);

    static const dyn::Class& reflection();

    Keyframes::Ptr vertex, tangentLeft, tangentRight;
    std::weak_ptr<utils::AnimationLayer> layer;
};

} // namespace utils::animation
