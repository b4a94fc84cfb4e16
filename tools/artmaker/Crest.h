#pragma once

#include <cairo.h>

#include <string>

namespace art {

// A mod's crest for the mod manager, where the mod brings no picture of its own: a gold-rimmed
// shield in the name's colour, its field parted one of four ways (picked from the name, so
// each colour has its own), round a dark medallion the screen sets the mod's monogram on.
class Crest {
public:
    static void draw(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
