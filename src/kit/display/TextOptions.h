#pragma once

namespace kit::display {

// Layout options of a text field beyond its format.
struct TextOptions {
    bool wordWrap = true;
    // Shrink the size until the text fits the field.
    bool autoScale = false;
    // Pixels per point of rendered (TrueType) glyph textures.
    double textureScale = 1;
    bool operator==(const TextOptions&) const = default;
};

} // namespace kit::display
