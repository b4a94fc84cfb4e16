#pragma once

#include <map>

#include <memory>

#include "kit/display/Texture.h"

namespace kit::display {

// One glyph of a bitmap font: its texture (a region of a page; null for none), offsets and advance
// in font units, and the kerning amounts by preceding character.
class BitmapChar {
public:
    BitmapChar(int charID, std::shared_ptr<Texture> texture, double xOffset, double yOffset,
               double xAdvance);

    int charID() const { return charID_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    double xOffset() const { return xOffset_; }
    double yOffset() const { return yOffset_; }
    double xAdvance() const { return xAdvance_; }
    double width() const { return texture_ ? texture_->width() : 0; }
    double height() const { return texture_ ? texture_->height() : 0; }

    void addKerning(int previousID, double amount) { kernings_[previousID] = amount; }
    // Moves the glyph down by dy font units (up for a negative dy).
    void shiftY(double dy) { yOffset_ += dy; }
    double getKerning(int previousID) const;

private:
    int charID_;
    std::shared_ptr<Texture> texture_;
    double xOffset_, yOffset_, xAdvance_;
    std::map<int, double> kernings_;
};

} // namespace kit::display
