/*
 * Animates one warp corner as three keyframe lists that are precomputed, sought and copied
 * together. BezierWarpEffect holds four of these and passes its own calls on to them.
 */
#include "utils/animation/BezierPoint.h"

#include "dyn/ClassBuilder.h"
#include "utils/animation/AnimationLayer.h"
#include "utils/animation/LayerTransform.h"

namespace utils::animation {

// The lists take their end from the owner's out frame, so that has to be set on the layer
// beforehand. The owner is held weakly, so a point does not keep its layer alive.
BezierPoint::BezierPoint(const std::shared_ptr<utils::AnimationLayer>& owner)
    : vertex(Keyframes::make(utils::outFrameOf(owner))),
      tangentLeft(Keyframes::make(utils::outFrameOf(owner))),
      tangentRight(Keyframes::make(utils::outFrameOf(owner))), layer(owner) {}

BezierPoint::Ptr BezierPoint::clone() const {
    // The fresh lists made here are replaced at once by the clones. The copy stays tied to the
    // source's layer, and lock gives null if that layer is gone.
    auto copy = std::make_shared<BezierPoint>(layer.lock());
    copy->vertex = vertex->clone();
    copy->tangentLeft = tangentLeft->clone();
    copy->tangentRight = tangentRight->clone();
    return copy;
}

void BezierPoint::precompute() {
    for (const Keyframes::Ptr& l : {vertex, tangentLeft, tangentRight}) l->precompute();
}

void BezierPoint::seek(double frame) {
    for (const Keyframes::Ptr& l : {vertex, tangentLeft, tangentRight}) l->seek(frame);
}

const dyn::Class& BezierPoint::reflection() {
    using T = BezierPoint;
    static const dyn::Class& cls = dyn::ClassBuilder<T>("utils.animation.BezierPoint")
                                       .field("vertex", &T::vertex)
                                       .field("tangentLeft", &T::tangentLeft)
                                       .field("tangentRight", &T::tangentRight)
                                       .field("layer", &T::layer)
                                       .method("seek", &T::seek)
                                       .method("precompute", &T::precompute)
                                       .build();
    return cls;
}

} // namespace utils::animation
