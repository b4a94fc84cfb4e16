/*
 * Writes a point as text with both coordinates in the form dyn::Std::formatFloat gives them, and
 * describes the class so that its coordinates and methods can be reached by name.
 */
#include "utils/Point.h"

#include "dyn/ClassBuilder.h"
#include "dyn/Std.h"

namespace utils {

std::string Point::toString() const {
    return "(x=" + dyn::Std::formatFloat(x) + ", y=" + dyn::Std::formatFloat(y) + ")";
}

const dyn::Class& Point::reflection() {
    // Built on the first call; later calls return the same object.
    static const dyn::Class& cls = dyn::ClassBuilder<Point>("openfl.geom.Point")
                                       .constructor<double, double>()
                                       .field("x", &Point::x)
                                       .field("y", &Point::y)
                                       .method("setTo", &Point::setTo)
                                       .method("clone", &Point::clone)
                                       .method("toString", &Point::toString)
                                       .build();
    return cls;
}

} // namespace utils
