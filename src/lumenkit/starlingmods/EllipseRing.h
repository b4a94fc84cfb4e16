#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "kit/display/Sprite.h"
#include "lumenkit/starlingmods/Poly4.h"

namespace lumenkit::starlingmods {

// An elliptical ring of quads that can be rebuilt in place with setto. Segments: the
// argument when above -1, else round((outer x + outer y) / 4) clamped to 8..75.
class EllipseRing : public kit::display::Sprite {
public:
    EllipseRing(double x, double y, double innerx, double innery, double outerx, double outery,
                std::uint32_t colour = 0xFFFFFF, double alpha = 1.0, int segments = -1,
                std::optional<double> startangle = std::nullopt);

    void setto(double x, double y, double innerx, double innery, double outerx, double outery,
               std::uint32_t colour = 0xFFFFFF, double alpha = 1.0, int segments = -1,
               std::optional<double> startangle = std::nullopt);
    void setpolycolor(std::uint32_t colour);

    double _innerRadiusx = 0, _innerRadiusy = 0;
    double _outerRadiusx = 0, _outerRadiusy = 0;
    std::vector<std::shared_ptr<Poly4>> _polygons;
};

} // namespace lumenkit::starlingmods
