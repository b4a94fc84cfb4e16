#pragma once

#include "displayobjects/DrawImage.h"

namespace displayobjects {

// The small die of the dice toggles until the combat display builds its own: the die face
// image at half size.
class TinyDiceGraphicStandin {
public:
    void draw(double x, double y, int value, double alpha);
    void remove() { face.remove(); }
    void dispose() { face.dispose(); }

    DrawImage face;
};

} // namespace displayobjects
