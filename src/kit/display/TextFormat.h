#pragma once

#include <cstdint>
#include <string>

namespace kit::display {

// How a text field lays out its text: font name, size, colour, alignment and spacing.
struct TextFormat {
    std::string font = "Verdana";
    double size = 12;
    std::uint32_t color = 0x000000;
    std::string horizontalAlign = "center"; // "left", "center", "right"
    std::string verticalAlign = "center";   // "top", "center", "bottom"
    bool kerning = true;
    double leading = 0;
    double letterSpacing = 0;

    void setTo(const std::string& fontName, double fontSize) {
        font = fontName;
        size = fontSize;
    }
    bool operator==(const TextFormat&) const = default;
};

} // namespace kit::display
