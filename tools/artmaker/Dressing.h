#pragma once

#include <cairo.h>

#include <string>

#include "Paint.h"

namespace art {

// What sets one screen's stage apart from the others that share it, named by a word in the
// picture's name: a cloth of stars on the back wall, the challenges' bunting, the curtains tied
// back with gold cords. Each keeps to where the screen sets no panel or text.
class Dressing {
public:
    // What hangs on the back wall, behind the spotlights' beams.
    static void backwall(cairo_t* cr, const std::string& name, int w, int h);
    // What hangs on the curtains, over them.
    static void curtains(cairo_t* cr, const std::string& name, int w, int h);
};

} // namespace art
