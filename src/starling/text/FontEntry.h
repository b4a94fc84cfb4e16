#pragma once

#include <string>

#include <memory>

#include "kit/display/Texture.h"

namespace starling::text {

// One source of glyphs in an extended bitmap font: a parsed font, the symbol sheet or
// one image. Glyphs are scaled by their entry's native size.
struct FontEntry {
    std::shared_ptr<kit::display::Texture> texture;
    std::string smoothing = "none"; // "none" or "bilinear"
    double extrakerning = 1.0;
    double distanceFieldSpread = 0;
    double size = 0;
    std::string type = "standard"; // "standard", "distanceField", "multiChannelDistanceField"
};

} // namespace starling::text
