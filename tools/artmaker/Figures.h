#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The people and monsters: each character and fighter drawn with its own silhouette, face and
// details, posed by its name (facing, walk step, portrait close-up).
class Figures {
public:
    static void character(cairo_t* cr, const std::string& n, int w, int h);
    static void monster(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
