/*
 * Records the last die asked for in unscaled coordinates, then draws it at once with position and
 * size multiplied by the current zoom; remove() only clears the shown flag.
 */
#include "standins/TinyDiceStandin.h"

#include "lumenkit/Col.h"
#include "standins/DieFaceDrawing.h"

void TinyDiceStandin::draw(double x_, double y_, std::int32_t face_, bool, double alpha_) {
    shown = true;
    x = x_;
    y = y_;
    face = face_;
    alpha = alpha_;
    const double z = DieFaceDrawing::zoom();
    DieFaceDrawing::draw(x * z, y * z, SIZE * z, face + 1, lumenkit::Col::WHITE, alpha);
}
