#pragma once

#include <memory>
#include <string>

#include "kit/gpu/Bitmap.h"
#include "kit/display/Texture.h"

namespace kit::display {

// The built-in 8-pixel font: 96 glyphs (codes 32 to 127) drawn in code, packed into a
// 256 x 22 page of white pixels on transparent ones, with BMFont XML metrics
// (size 8, line height 9, base 7).
class MiniBitmapFont {
public:
    static constexpr int kPageWidth = 256;
    static constexpr int kPageHeight = 22;
    static constexpr int kFirstChar = 32;
    static constexpr int kCharCount = 96;

    // The BMFont XML document, with the given face name.
    static std::string xml(const std::string& face);
    // The page image (straight alpha), built once.
    static const gpu::Bitmap& bitmap();
    // The page as a texture, made on first use (a placeholder without a GL context).
    static std::shared_ptr<Texture> texture();
    // Rows of a glyph, top first: '#' is a set pixel. Empty for codes outside 32..127.
    static const char* rows(int code);
};

} // namespace kit::display
