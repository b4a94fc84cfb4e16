#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "kit/display/Sprite.h"
#include "lumenkit/starlingmods/Poly4.h"

namespace lumenkit::starlingmods {

// The segments of a ring, disk or ellipse: one quad per angular segment, inner start,
// outer start, inner end, outer end.
class RoundShape {
public:
    struct Outline {
        double x, y;   // top-left of the outer edge's bounding box
        double ix, iy; // inner radii
        double ox, oy; // outer radii
        std::uint32_t colour;
        double alpha;
        int segments;
        double startangle;
    };
    // Replaces the sprite's quads (and polygons) by those the shape describes.
    static void build(kit::display::Sprite& sprite, std::vector<std::shared_ptr<Poly4>>& polygons,
                      const Outline& outline);
    static void setcolour(std::vector<std::shared_ptr<Poly4>>& polygons, std::uint32_t colour);
    // floor(v + 0.5)
    static int round(double v);
};

} // namespace lumenkit::starlingmods
