/*
 * Draws a die face image with the value held to 1 to 6, so 0 shows dice1 and 9 shows dice6.
 */
#include "displayobjects/TinyDiceGraphicStandin.h"

#include <algorithm>
#include <string>

namespace displayobjects {

void TinyDiceGraphicStandin::draw(double x, double y, int value, double alpha) {
    face.show(x, y, "ui/dice/dice" + std::to_string(std::clamp(value, 1, 6)), nullptr, alpha, 0.5);
}

} // namespace displayobjects
