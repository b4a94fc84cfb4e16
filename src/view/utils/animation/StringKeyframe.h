#pragma once

#include "utils/animation/Keyframe.h"

namespace utils::animation {

// A text that holds for its whole span (an image name of a sequence).
class StringKeyframe : public Keyframe {
public:
    explicit StringKeyframe(std::string text);

    Ptr clone() const override;
    void interpolate(double progress) override;

    static const dyn::Class& reflection();
};

} // namespace utils::animation
