/*
 * Classifies a coordinate by its distance to three markers and hands back its signed offset from
 * each.
 */
#include "lumenkit/AlignMarker.h"

#include <cmath>

namespace lumenkit {

AlignMarker::Kind AlignMarker::of(double c, double& fromcentre, double& fromstart,
                                  double& fromend) {
    fromcentre = c - CENTRE;
    fromstart = c - START;
    fromend = c - END;
    const double a1 = std::fabs(fromcentre), a2 = std::fabs(fromstart), a3 = std::fabs(fromend);
    // For c = -200050 the offsets are -50, -200050 and 99950, so Centre wins.
    if (fromcentre == 0 || (a2 > a1 && a3 > a1)) return Kind::Centre;
    if (fromstart == 0 || (a1 > a2 && a3 > a2)) return Kind::Start;
    return Kind::End;
}

} // namespace lumenkit
