#pragma once

#include <map>
#include <string>
#include <vector>

#include "starling/text/ExtendedBitmapFont.h"

namespace starling::text {

// Composes one marked-up text into character locations: bracket names become symbol
// tiles, images, colours, sizes or replacement characters; every glyph is scaled by
// its own source's size and multi-line text may be centred.
class MarkupComposer {
public:
    MarkupComposer(const ExtendedBitmapFont& font, const kit::display::TextFormat& format,
                   const std::string& text);
    ExtendedBitmapFont::Bounds compose();

private:
    void readChar(char32_t c);
    void applyName(const std::string& name);
    void placeSymbol(int charID);
    // Places a glyph at the pen and advances it.
    void place(int charID, std::uint32_t colour);
    void centreLines();

    const ExtendedBitmapFont& font_;
    const kit::display::TextFormat& format_;
    const std::string& text_;
    bool english_ = true;
    int line_ = 0;
    double x_ = 0;
    double y_ = 2.0;
    double lineHeight_ = 0;
    double size_ = 0;
    std::uint32_t colour_ = 0;
    int previousID_ = -1;
    bool inBracket_ = false;
    std::string bracketName_;
    bool afterSymbol_ = false;
    double width_ = 0;
    std::map<int, std::vector<std::size_t>> lineLists_;
    // Whole pixels, kept as doubles so that huge sizes cannot overflow.
    std::map<int, double> lineWidths_;
    std::vector<kit::display::BitmapCharLocation> result_;
};

} // namespace starling::text
