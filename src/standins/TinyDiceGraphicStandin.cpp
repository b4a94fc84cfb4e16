/*
 * Picks an image name for a die and hands it to the one shared DrawImage, so the latest call
 * decides what is shown.
 */
#include "standins/TinyDiceGraphicStandin.h"

#include <algorithm>
#include <string>

namespace displayobjects {

void TinyDiceGraphicStandin::draw(double x, double y, int value, double alpha) {
    // Out-of-range values are clamped: 0 shows dice1 and 9 shows dice6.
    face.show(x, y, "ui/dice/dice" + std::to_string(std::clamp(value, 1, 6)), nullptr, alpha, 0.5);
}

void TinyDiceGraphicStandin::drawframe(double x, double y, int frame, double alpha) {
    const bool pips = frame >= 0 && frame < 6;
    face.show(x, y, pips ? "ui/dice/lildie_" + std::to_string(frame + 1) : "ui/dice/lildie_empty",
              nullptr, alpha);
}

} // namespace displayobjects
