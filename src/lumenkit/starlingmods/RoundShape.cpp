/*
 * Approximates a ring, disk or ellipse by flat quads laid round its centre. The sprite's children
 * and the caller's vector are kept in step, so that a later rebuild or recolouring reaches the
 * quads on display.
 */
#include "lumenkit/starlingmods/RoundShape.h"

#include <cmath>

namespace lumenkit::starlingmods {

namespace {
constexpr double PI = 3.141592653589793;
}

int RoundShape::round(double v) { return static_cast<int>(std::floor(v + 0.5)); }

void RoundShape::build(kit::display::Sprite& sprite, std::vector<std::shared_ptr<Poly4>>& polygons,
                       const Outline& s) {
    // Detach while the vector still lists the quads; clearing it first would lose the pointers
    // needed here.
    for (auto& p : polygons) sprite.removeChild(p.get());
    polygons.clear();
    const int n = s.segments;
    for (int k = 0; k < n; ++k) {
        const double a0 = 2 * PI * k / n + s.startangle;
        const double a1 = 2 * PI * (k + 1) / n + s.startangle;
        // Corner plus outer radius gives the centre: x 10 with ox 5 puts it at 15.
        const double cx = s.ox + s.x, cy = s.oy + s.y;
        auto quad = std::make_shared<Poly4>(
            std::cos(a0) * s.ix + cx, std::sin(a0) * s.iy + cy, // inner start
            std::cos(a0) * s.ox + cx, std::sin(a0) * s.oy + cy, // outer start
            std::cos(a1) * s.ix + cx, std::sin(a1) * s.iy + cy, // inner end
            std::cos(a1) * s.ox + cx, std::sin(a1) * s.oy + cy, // outer end
            s.colour);
        if (s.alpha != 1.0) quad->setAlpha(static_cast<float>(s.alpha));
        polygons.push_back(quad);
        sprite.addChild(quad);
    }
}

void RoundShape::setcolour(std::vector<std::shared_ptr<Poly4>>& polygons, std::uint32_t colour) {
    for (auto& p : polygons) p->setColor(colour);
}

} // namespace lumenkit::starlingmods
