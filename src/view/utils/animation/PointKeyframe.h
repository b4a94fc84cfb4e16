#pragma once

#include "utils/animation/Keyframe.h"

namespace utils::animation {

// A point span, straight or along the cubic curve of its bezier's tangents; easing may
// carry the point past its ends.
class PointKeyframe : public Keyframe {
public:
    PointKeyframe(PointPtr start, PointPtr end = nullptr);

    Ptr clone() const override;
    void interpolate(double progress) override;

    static PointPtr pointInLine(const utils::Point& a, const utils::Point& b, double t);
    static PointPtr pointInCubicCurve(const utils::Point& p0, const utils::Point& p1,
                                      const utils::Point& p2, const utils::Point& p3, double t);

    static const dyn::Class& reflection();
};

} // namespace utils::animation
