#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

struct Piece {
    std::string name;
    cairo_surface_t* surface; // owned; freed by pack
};

// Packs the pieces into one page (the smallest power-of-two square up to 8192 that holds
// them, 2 pixels apart), fills xml with the atlas description naming the page and
// returns the page; null when they do not fit.
cairo_surface_t* pack(std::vector<Piece>& pieces, const std::string& page, std::string& xml);

} // namespace art
