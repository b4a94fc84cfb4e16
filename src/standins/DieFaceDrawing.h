#pragma once

#include <cstdint>

// A die face drawn as a square with pips, through the framework's drawing, until the combat
// display draws dice from their art (combat display: displayobjects.DiceGraphic).
class DieFaceDrawing {
public:
    // Faces 1 to 6 get their pips; any other face is a blank square.
    static void draw(double left, double top, double size, std::int32_t face, std::int32_t colour,
                     double alpha);
    // The logical screen's scale to the target (Screen.drawscale).
    static double zoom();
};
