#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

// The pixels per unit every later picture is drawn at: 1 for the 1080 set, 2 for the 4K set,
// which draws the same shapes at twice the resolution. Sizes given below stay in units.
void setResolution(int pixelsPerUnit);

// Draws one picture of a kind (panel, borderless, button, outline, die, slot, icon, bg,
// figure, monster, line, tile, spark, stripe, bar, glow, flat, word, banner, emblem,
// titleplate) at w x h units; the colour and details come from the words of its name. The
// caller frees the surface.
cairo_surface_t* draw(const std::string& kind, const std::string& name, int w, int h);

// Draws a row of square tiles of tile pixels, each the picture of a kind named by one of
// names under folder; a "-" leaves its tile empty. The caller frees the surface.
cairo_surface_t* strip(const std::string& kind, const std::string& folder,
                       const std::vector<std::string>& names, int tile);

// Draws a line of text in white, centred and shrunk to fit w x h, in the face of the language
// the path ends in (language names are shown in their own script). The caller frees the
// surface.
cairo_surface_t* label(const std::string& text, const std::string& path, int w, int h);

} // namespace art
