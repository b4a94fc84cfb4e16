/*
 * Places a frame within one span and sets value from it, leaving the blending to the subclass's
 * interpolate. It also holds what the subclasses share: filling in a missing end, copying the span
 * for clone, and the reflection that scripts use.
 */
#include "utils/animation/Keyframe.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Std.h"

namespace utils::animation {

Keyframe::Keyframe(KeyValue start, KeyValue end)
    : value(start), start_value(start), end_value(isNone(end) ? start : std::move(end)) {}

void Keyframe::seek(double frame) {
    // These checks leave only frames strictly between start and end for the division below, so an
    // empty span never divides by zero. A held key keeps its start value until end_frame, where
    // the end value takes over. From 10 to 20, frame 15 gives 0.5.
    if (start_frame >= frame) return copy_start_value();
    if (frame >= end_frame) return copy_end_value();
    if (hold) return copy_start_value();
    double p = clampProgress((frame - start_frame) / (end_frame - start_frame));
    interpolate(hasBezier ? bezier->ease(p) : p);
}

Keyframe::Ptr Keyframe::withSpanOf(Ptr copy) const {
    // value is not copied, so a clone begins at its start value. The curve is cloned to keep later
    // changes to it apart.
    copy->start_frame = start_frame;
    copy->end_frame = end_frame;
    copy->hasBezier = hasBezier;
    copy->hold = hold;
    if (bezier) copy->bezier = bezier->clone();
    return copy;
}

std::string Keyframe::toString() const {
    return "Keyframe start/end " + dyn::Std::formatFloat(start_frame) + ", " +
           dyn::Std::formatFloat(end_frame) + " Value start/end " + textOf(start_value) + ", " +
           textOf(end_value) + " Bezier? " + (hasBezier && bezier ? bezier->name : "no");
}

const dyn::Class& Keyframe::reflection() {
    using T = Keyframe;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("utils.animation._Keyframes.Keyframe")
            .field("value", [](T& k) { return toDyn(k.value); })
            .field("start_value", [](T& k) { return toDyn(k.start_value); })
            .field("end_value", [](T& k) { return toDyn(k.end_value); })
            .field("start_frame", &T::start_frame)
            .field("end_frame", &T::end_frame)
            .field("bezier", &T::bezier)
            .field("hasBezier", &T::hasBezier)
            .field("hold", &T::hold)
            .method("seek", &T::seek)
            .method("interpolate", &T::interpolate)
            .method("clone", &T::clone)
            .method("toString", &T::toString)
            .build();
    return cls;
}

} // namespace utils::animation
