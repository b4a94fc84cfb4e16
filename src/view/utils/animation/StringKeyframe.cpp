/*
 * Gives one fixed text for the whole span, whatever the progress, by using it as both start and
 * end value.
 */
#include "utils/animation/StringKeyframe.h"

#include "dyn/ClassBuilder.h"

namespace utils::animation {

StringKeyframe::StringKeyframe(std::string text) : Keyframe(text, text) {}

Keyframe::Ptr StringKeyframe::clone() const {
    // std::get throws if start_value holds something other than a string.
    return withSpanOf(std::make_shared<StringKeyframe>(std::get<std::string>(start_value)));
}

void StringKeyframe::interpolate(double) { value = start_value; }

const dyn::Class& StringKeyframe::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<StringKeyframe>("utils.animation.StringKeyframe", &Keyframe::reflection())
            .build();
    return cls;
}

} // namespace utils::animation
