#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/gpu/Bitmap.h"

namespace kit::display {

// A TrueType face read through FreeType, registered by its font name so that text
// formats can name it.
class TrueTypeFont {
public:
    // Null with error filled (naming source) when the bytes are not a font.
    static std::shared_ptr<TrueTypeFont> fromBytes(std::vector<std::uint8_t> bytes,
                                                   const std::string& source, std::string& error);
    static std::shared_ptr<TrueTypeFont> fromFile(const std::string& path, std::string& error);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // Family name, plus the style when it is not the regular one ("DejaVu Sans Bold").
    const std::string& fontName() const { return name_; }

    // A text laid out at a pixel size: lines broken at line feeds and, when maxWidth
    // is above 0, before words that would cross it.
    struct Layout {
        std::vector<std::vector<char32_t>> lines;
        std::vector<double> lineWidths;
        double width = 0;
        double lineHeight = 0;
        double ascender = 0;
        double height() const { return lineHeight * static_cast<double>(lines.size()); }
    };
    Layout layout(const std::string& text, double pixelSize, double maxWidth, bool kerning,
                  double letterSpacing, double leading) const;
    // White coverage (straight alpha) of a layout; lines aligned "left", "center" or
    // "right" within the layout's width.
    gpu::Bitmap rasterise(const Layout& layout, double pixelSize, const std::string& align,
                          bool kerning, double letterSpacing) const;

    static void registerFont(std::shared_ptr<TrueTypeFont> font);
    static std::shared_ptr<TrueTypeFont> find(const std::string& fontName);
    static void reset();

private:
    TrueTypeFont() = default;
    void setPixelSize(double pixelSize) const;
    double advance(char32_t c, char32_t previous, bool kerning) const;
    double measure(const std::vector<char32_t>& line, bool kerning, double letterSpacing) const;
    void wrapLine(const std::vector<char32_t>& line, double maxWidth, bool kerning,
                  double letterSpacing, Layout& out) const;

    std::vector<std::uint8_t> bytes_;
    void* face_ = nullptr; // FT_Face
    std::string name_;
};

} // namespace kit::display
