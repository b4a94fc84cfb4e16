#pragma once

#include <cairo.h>

#include <string>

namespace art {

// What a map node holds, and the chest a find rises from: a chest, a booster pack, an apple,
// an anvil, a copier, a shop stall, a trading tent, a trapdoor, Ziza Rava's mark and the shop
// counter's end its keeper stands behind, each
// outlined and cel-shaded in its own colours. The name picks the thing; "front" and "back" are
// the open chest's two halves.
class Things {
public:
    static void draw(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
