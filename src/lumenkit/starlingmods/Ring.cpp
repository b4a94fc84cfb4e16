/*
 * Builds a circular ring once, in the constructor, as quads kept in _polygons for setpolycolor to
 * recolour.
 */
#include "lumenkit/starlingmods/Ring.h"

#include <algorithm>

#include "lumenkit/starlingmods/RoundShape.h"

namespace lumenkit::starlingmods {

Ring::Ring(double x, double y, double innerradius, double outerradius, std::uint32_t colour,
           double alpha, int segments, std::optional<double> startangle)
    : _innerRadius(innerradius), _outerRadius(outerradius) {
    // A radius of 3 gives 8 segments and 40 gives 40, with no upper limit; an explicit count, even
    // 0, is passed on unchanged.
    const int n = segments > -1 ? segments : std::max(8, RoundShape::round(outerradius));
    RoundShape::build(*this, _polygons,
                      {x, y, innerradius, innerradius, outerradius, outerradius, colour, alpha, n,
                       startangle.value_or(0)});
}

void Ring::setpolycolor(std::uint32_t colour) { RoundShape::setcolour(_polygons, colour); }

} // namespace lumenkit::starlingmods
