/*
 * Pairs a shared easing curve with the tangents of one keyframe span, and can copy that pair and
 * describe it to scripts.
 */
#include "utils/animation/Bezier.h"

#include "dyn/ClassBuilder.h"

namespace utils::animation {

// The curve comes from the getBezier cache, so keyframes with equal control values point to one
// BezierEasing.
Bezier::Bezier(std::string name, const utils::Point& first, const utils::Point& second)
    : name(std::move(name)),
      easing(utils::BezierEasing::getBezier(first.x, first.y, second.x, second.y)) {}

// Rebuilds from the control values, which leads back to the cached curve instead of a second one.
// The tangents are taken over as pointers, so the copy and the source refer to the same points.
std::shared_ptr<Bezier> Bezier::clone() const {
    auto copy = std::make_shared<Bezier>(name, utils::Point(easing->mX1, easing->mY1),
                                         utils::Point(easing->mX2, easing->mY2));
    copy->in_tangent = in_tangent;
    copy->out_tangent = out_tangent;
    copy->hasTangents = hasTangents;
    return copy;
}

const dyn::Class& Bezier::reflection() {
    using T = Bezier;
    static const dyn::Class& cls = dyn::ClassBuilder<T>("utils.animation.Bezier")
                                       .field("name", &T::name)
                                       .field("in_tangent", &T::in_tangent)
                                       .field("out_tangent", &T::out_tangent)
                                       .field("hasTangents", &T::hasTangents)
                                       .field("easing", &T::easing)
                                       .method("ease", &T::ease)
                                       .method("clone", &T::clone)
                                       .build();
    return cls;
}

} // namespace utils::animation
