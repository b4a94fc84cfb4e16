#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "kit/display/Sprite.h"
#include "lumenkit/starlingmods/Poly4.h"

namespace lumenkit::starlingmods {

// A circular ring of quads; (x, y) is the top-left of its outer edge's bounding box.
// Segments: the argument when above -1, else the outer radius rounded, at least 8.
class Ring : public kit::display::Sprite {
public:
    Ring(double x, double y, double innerradius, double outerradius,
         std::uint32_t colour = 0xFFFFFF, double alpha = 1.0, int segments = -1,
         std::optional<double> startangle = std::nullopt);

    void setpolycolor(std::uint32_t colour);

    double _innerRadius = 0;
    double _outerRadius = 0;
    std::vector<std::shared_ptr<Poly4>> _polygons;
};

} // namespace lumenkit::starlingmods
