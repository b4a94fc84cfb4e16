/*
 * Draws a die face from a table of pip centres on a unit square, scaled to the wanted size and
 * place.
 */
#include "standins/DieFaceDrawing.h"

#include <array>
#include <utility>
#include <vector>

#include "game/ui/Screen.h"
#include "lumenkit/Col.h"
#include "lumenkit/Gfx.h"

namespace {

// Pip centres of each face on a unit square.
const std::array<std::vector<std::pair<double, double>>, 6> pips{{
    {{0.5, 0.5}},
    {{0.25, 0.25}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.5}, {0.75, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
}};

} // namespace

double DieFaceDrawing::zoom() { return Screen::state().drawscale; }

void DieFaceDrawing::draw(double left, double top, double size, std::int32_t face,
                          std::int32_t colour, double alpha) {
    using lumenkit::Gfx;
    Gfx::fillbox(left, top, size, size, colour, alpha);
    // The table has six entries read at face - 1, so the range check must come before the lookup.
    if (face < 1 || face > 6) return;
    // At left 20 and size 100, a pip at 0.25 is centred at 45 with radius 9.
    for (auto [px, py] : pips[face - 1])
        Gfx::fillcircle(left + px * size, top + py * size, 0.09 * size, lumenkit::Col::BLACK,
                        alpha);
}
