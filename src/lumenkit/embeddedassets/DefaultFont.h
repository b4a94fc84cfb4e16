#pragma once

#include <string>

#include "kit/gpu/Bitmap.h"

namespace lumenkit::embeddedassets {

// The built-in 8-pixel font "default": its BMFont XML and its 256 x 22 page image,
// both made in code.
class DefaultFont {
public:
    static const std::string& XML_DATA();
    static const std::string& get_xmlstring() { return XML_DATA(); }
    static const kit::gpu::Bitmap& get_bitmapdata();
};

} // namespace lumenkit::embeddedassets
