#include "utils/RowGlide.h"

#include <algorithm>
#include <cmath>

namespace utils {

double RowGlide::step(double actual, double target, double deltatime) {
    // A clock read that went back (a new clock under an old game state) is no step at all:
    // a negative one would push a row at rest off its card.
    const double step = std::max(deltatime, 0.0) * CARDSPERSECOND;
    if (std::abs(target - actual) <= step) return target;
    return actual + (target > actual ? step : -step);
}

} // namespace utils
