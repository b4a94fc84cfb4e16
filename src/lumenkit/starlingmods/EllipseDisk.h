#pragma once

#include "lumenkit/starlingmods/EllipseRing.h"

namespace lumenkit::starlingmods {

// A filled ellipse: an elliptical ring with inner radii 0.
class EllipseDisk : public EllipseRing {
public:
    EllipseDisk(double x, double y, double radiusx, double radiusy, std::uint32_t colour = 0xFFFFFF,
                double alpha = 1.0, int segments = -1,
                std::optional<double> startangle = std::nullopt)
        : EllipseRing(x, y, 0, 0, radiusx, radiusy, colour, alpha, segments, startangle) {}
};

} // namespace lumenkit::starlingmods
