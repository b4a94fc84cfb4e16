/*
 * Drives the four corners of a layer's warp as one unit: precompute and seek run through corners()
 * and reach the vertex and both tangents of each. It keeps no frame or state of its own beyond the
 * corners and a weak link to the layer.
 */
#include "utils/animation/BezierWarpEffect.h"

#include "dyn/ClassBuilder.h"
#include "utils/animation/AnimationLayer.h"

namespace utils::animation {

// All four corners get the same owner, and with it the same end frame for their lists.
BezierWarpEffect::BezierWarpEffect(const std::shared_ptr<utils::AnimationLayer>& owner)
    : topLeft(std::make_shared<BezierPoint>(owner)), topRight(std::make_shared<BezierPoint>(owner)),
      bottomLeft(std::make_shared<BezierPoint>(owner)),
      bottomRight(std::make_shared<BezierPoint>(owner)), layer(owner) {}

// The corners are deep copies, so seeking the clone does not move the source. The layer link still
// names the source's layer, or nothing if that layer is gone.
BezierWarpEffect::Ptr BezierWarpEffect::clone() const {
    auto copy = std::make_shared<BezierWarpEffect>(layer.lock());
    copy->topLeft = topLeft->clone();
    copy->topRight = topRight->clone();
    copy->bottomLeft = bottomLeft->clone();
    copy->bottomRight = bottomRight->clone();
    return copy;
}

void BezierWarpEffect::precompute() {
    // corners() returns an array of shared pointers by value, yet the calls reach the real
    // corners, not copies.
    for (const BezierPoint::Ptr& c : corners()) c->precompute();
}

void BezierWarpEffect::seek(double frame) {
    for (const BezierPoint::Ptr& c : corners()) c->seek(frame);
}

const dyn::Class& BezierWarpEffect::reflection() {
    using T = BezierWarpEffect;
    static const dyn::Class& cls = dyn::ClassBuilder<T>("utils.animation.BezierWarpEffect")
                                       .field("topLeft", &T::topLeft)
                                       .field("topRight", &T::topRight)
                                       .field("bottomLeft", &T::bottomLeft)
                                       .field("bottomRight", &T::bottomRight)
                                       .field("layer", &T::layer)
                                       .method("seek", &T::seek)
                                       .method("precompute", &T::precompute)
                                       .build();
    return cls;
}

} // namespace utils::animation
