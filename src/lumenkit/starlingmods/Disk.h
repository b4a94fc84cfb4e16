#pragma once

#include "lumenkit/starlingmods/Ring.h"

namespace lumenkit::starlingmods {

// A filled circle: a ring with inner radius 0.
class Disk : public Ring {
public:
    Disk(double x, double y, double radius, std::uint32_t colour = 0xFFFFFF, double alpha = 1.0,
         int segments = -1, std::optional<double> startangle = std::nullopt)
        : Ring(x, y, 0, radius, colour, alpha, segments, startangle) {}
};

} // namespace lumenkit::starlingmods
