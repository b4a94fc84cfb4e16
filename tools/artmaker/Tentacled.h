#pragma once

#include <cairo.h>

#include <string>

#include "Paint.h"

namespace art {

// The many-armed monsters: squids (the baby and the kraken it grows into) with a pointed
// mantle, and octopuses told apart by what they do: the one with a cold, the pickpocket in
// gloves, the angler with its lure. Drawn in the 100 x 100 monster box, ground at y 96.
class Tentacled {
public:
    static void draw(cairo_t* cr, const std::string& n, Rgb c);
};

} // namespace art
