#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"
#include "utils/animation/BezierEasing.h"
#include "utils/animation/KeyValue.h"

namespace utils::animation {

// The timing curve of a keyframe and, for points, its spatial tangents (offsets from the
// span's start and end points).
class Bezier : public dyn::Reflected {
public:
    Bezier(std::string name, const utils::Point& first, const utils::Point& second);

    double ease(double x) const { return easing->ease(x); }
    std::shared_ptr<Bezier> clone() const;

    static const dyn::Class& reflection();

    std::string name;
    PointPtr in_tangent;
    PointPtr out_tangent;
    bool hasTangents = false;
    std::shared_ptr<utils::BezierEasing> easing;
};

} // namespace utils::animation
