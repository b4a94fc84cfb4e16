#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace utils {

// A shared 2-D point ("openfl.geom.Point"): templates hand out their offsets by
// reference, so a holder sees a reset made in place.
class Point : public dyn::Reflected {
public:
    Point() = default;
    Point(double x, double y) : x(x), y(y) {}

    double x = 0;
    double y = 0;

    static std::shared_ptr<Point> make(double x = 0, double y = 0) {
        return std::make_shared<Point>(x, y);
    }
    void setTo(double nx, double ny) {
        x = nx;
        y = ny;
    }
    std::shared_ptr<Point> clone() const { return make(x, y); }
    std::string toString() const override;

    static const dyn::Class& reflection();
};

} // namespace utils
