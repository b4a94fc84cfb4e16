#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The inline symbols of the game's text that the UI's icons have no picture for: dodge,
// reduce, fury, recycle, silence, star, thorns, cog, jinx, mana, potion, vanish, survive,
// pierce, vampire, reequipnext, extraturn and the plain die. Each is drawn centred at
// (cx, cy) in s pixels, shaded like every other icon.
class Symbols {
public:
    // False when the name is none of these.
    static bool draw(cairo_t* cr, const std::string& n, double cx, double cy, double s);
};

} // namespace art
