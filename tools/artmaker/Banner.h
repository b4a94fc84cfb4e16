#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The banners of a won fight and a won episode: a ribbon in the name's colour with folded
// tails and a gold trim, crossed swords over a shield at its middle (a crown for the episode),
// and a glint that crosses the ribbon over the numbered frames.
class Banner {
public:
    static void draw(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
