#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/display/BitmapChar.h"

namespace kit::display {

// Where one glyph of a laid-out text goes, in pixels, with its tint.
struct BitmapCharLocation {
    std::shared_ptr<const BitmapChar> glyph;
    double x = 0;
    double y = 0;
    double scale = 1;
    std::uint32_t colour = 0xffffff;
    double alpha = 1.0;
    std::string smoothing = "bilinear";
};

} // namespace kit::display
