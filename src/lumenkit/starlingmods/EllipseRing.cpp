/*
 * Shapes an elliptical ring from quads held in _polygons: the constructor and later reshaping both
 * go through setto, and setpolycolor recolours the quads it left there.
 */
#include "lumenkit/starlingmods/EllipseRing.h"

#include <algorithm>

#include "lumenkit/starlingmods/RoundShape.h"

namespace lumenkit::starlingmods {

EllipseRing::EllipseRing(double x, double y, double innerx, double innery, double outerx,
                         double outery, std::uint32_t colour, double alpha, int segments,
                         std::optional<double> startangle) {
    setto(x, y, innerx, innery, outerx, outery, colour, alpha, segments, startangle);
}

void EllipseRing::setto(double x, double y, double innerx, double innery, double outerx,
                        double outery, std::uint32_t colour, double alpha, int segments,
                        std::optional<double> startangle) {
    _innerRadiusx = innerx;
    _innerRadiusy = innery;
    _outerRadiusx = outerx;
    _outerRadiusy = outery;
    // Outer radii 100 and 60 give 40 segments; 10 and 10 give 5, raised to 8. The clamp covers the
    // computed count alone, so an explicit 0 or 200 goes to build as it is.
    const int n =
        segments > -1 ? segments : std::clamp(RoundShape::round((outerx + outery) * 0.25), 8, 75);
    RoundShape::build(
        *this, _polygons,
        {x, y, innerx, innery, outerx, outery, colour, alpha, n, startangle.value_or(0)});
}

void EllipseRing::setpolycolor(std::uint32_t colour) { RoundShape::setcolour(_polygons, colour); }

} // namespace lumenkit::starlingmods
