#pragma once

#include <optional>
#include <vector>

#include "utils/animation/Keyframe.h"

namespace utils::animation {

// A span between two lists of numbers (a mask path); its value is a list of its own,
// written in place.
class FloatArrayKeyframe : public Keyframe {
public:
    FloatArrayKeyframe(std::vector<double> start,
                       std::optional<std::vector<double>> end = std::nullopt);

    Ptr clone() const override;
    void interpolate(double progress) override;
    void copy_start_value() override;
    void copy_end_value() override;

    static const dyn::Class& reflection();
};

} // namespace utils::animation
