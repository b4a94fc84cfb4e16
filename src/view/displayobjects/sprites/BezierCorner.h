#pragma once

#include <memory>

#include "dyn/Reflected.h"
#include "utils/Point.h"

namespace displayobjects {

// One corner of a warp patch: the corner and its handles on its two edges.
class BezierCorner : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<BezierCorner>;
    static Ptr make() { return std::make_shared<BezierCorner>(); }

    static const dyn::Class& reflection();

    std::shared_ptr<utils::Point> vertex = utils::Point::make();
    std::shared_ptr<utils::Point> tangentLeft = utils::Point::make();
    std::shared_ptr<utils::Point> tangentRight = utils::Point::make();
};

} // namespace displayobjects
