#pragma once

#include <memory>
#include <string>

#include "kit/display/BitmapChar.h"

namespace kit::display {

// What the plain bitmap layout needs of a font: glyphs by character ID and metrics.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual std::shared_ptr<const BitmapChar> glyph(int charID) const = 0;
    virtual std::string fontName() const = 0;
    virtual double fontSize() const = 0;
    virtual double fontLineHeight() const = 0;
    virtual double fontPadding() const = 0;
    // The native size a glyph is drawn from (its own source's size).
    virtual double nativeSize(const BitmapChar& glyph) const {
        (void)glyph;
        return fontSize();
    }
};

} // namespace kit::display
