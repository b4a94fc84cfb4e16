#pragma once

#include <cairo.h>

#include <string>

#include "Paint.h"

namespace art {

// The big folk among the monsters (the ogres, the giant, the minotaur, the cowboy, the
// handyman, the duelist, Barnaby): one broad body, told apart by what they wear on their heads
// and what they carry. Drawn in the 100 x 100 monster box, ground at y 96.
class Brutes {
public:
    static void draw(cairo_t* cr, const std::string& n, Rgb c);
};

} // namespace art
