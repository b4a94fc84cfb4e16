#pragma once

#include <optional>
#include <vector>

#include "utils/animation/Keyframe.h"

namespace utils::animation {

// A number span; an overshooting easing is cut at the end values.
class FloatKeyframe : public Keyframe {
public:
    FloatKeyframe(double start, std::optional<double> end = std::nullopt);

    Ptr clone() const override;
    void interpolate(double progress) override;

    static const dyn::Class& reflection();
};

} // namespace utils::animation
