#pragma once

#include "displayobjects/DrawImage.h"

namespace displayobjects {

// The small die of the dice toggles and the spell rows until the combat display builds its
// own: the die face image at half size, or a frame of the little dice.
class TinyDiceGraphicStandin {
public:
    void draw(double x, double y, int value, double alpha);
    // Frames 0 to 5 are the faces 1 to 6, frame 6 the empty die.
    void drawframe(double x, double y, int frame, double alpha);
    void remove() { face.remove(); }
    void dispose() { face.dispose(); }

    DrawImage face;
};

} // namespace displayobjects
