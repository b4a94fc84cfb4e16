/*
 * Interpolates a single number between the two ends of a span. A missing end is passed on as an
 * empty KeyValue, which the base constructor replaces with the start.
 */
#include "utils/animation/FloatKeyframe.h"

#include "dyn/ClassBuilder.h"

namespace utils::animation {

FloatKeyframe::FloatKeyframe(double start, std::optional<double> end)
    : Keyframe(start, end ? KeyValue(*end) : KeyValue()) {}

Keyframe::Ptr FloatKeyframe::clone() const {
    return withSpanOf(std::make_shared<FloatKeyframe>(numberOf(start_value), numberOf(end_value)));
}

void FloatKeyframe::interpolate(double progress) {
    double s = numberOf(start_value), e = numberOf(end_value);
    // From 10 to 20, progress 0.25 gives 12.5 and progress 1.2 gives 20.
    value = (e - s) * clampProgress(progress) + s;
}

const dyn::Class& FloatKeyframe::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<FloatKeyframe>("utils.animation.FloatKeyframe", &Keyframe::reflection())
            .build();
    return cls;
}

} // namespace utils::animation
