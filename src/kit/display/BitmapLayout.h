#pragma once

#include <string>
#include <vector>

#include "kit/display/BitmapCharLocation.h"
#include "kit/display/GlyphSource.h"
#include "kit/display/TextFormat.h"
#include "kit/display/TextOptions.h"

namespace kit::display {

// The plain bitmap text layout: word wrap, shrink to fit, horizontal and vertical
// alignment inside a width x height area. Glyphs are scaled by their source's size.
class BitmapLayout {
public:
    static std::vector<BitmapCharLocation> arrangeChars(const GlyphSource& font, double width,
                                                        double height, const std::string& text,
                                                        const TextFormat& format,
                                                        const TextOptions& options);
    // The console line for a character the font lacks.
    static std::string missingCharMessage(char32_t c, const std::string& fontName);
};

} // namespace kit::display
