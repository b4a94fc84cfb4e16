/*
 * Turns one marked-up string into positioned, scaled and coloured glyphs in a single pass. compose
 * feeds decoded characters to readChar, which either collects a bracket name for applyName or
 * hands a glyph to place; names that draw something end in place too. Colour, size and pen are
 * fields carried from one character to the next, so a bracket affects what follows it. compose
 * does not restore them at its start and moves the result out at its end, so a composer serves one
 * call.
 */
#include "starling/text/MarkupComposer.h"

#include <cmath>

#include "kit/log/Log.h"
#include "kit/display/Utf8.h"
#include "starling/text/TextLocale.h"

namespace starling::text {

using kit::display::Utf8;

namespace {

constexpr std::uint32_t kWhite = 0xffffff;
// A symbol tile's art fills about three quarters of its square, as tall as the capitals
// beside it: drawn at its own size it read smaller than the line. Grown by this, near its
// foot, it stands as tall as the line's type, and takes its wider room in the line.
constexpr double kSymbolGrowth = 1.4;
// The share of the growth that goes above the tile: its art sits low in its square, on the
// line's foot, and grows mostly upwards to stand level with the letters.
constexpr double kSymbolRise = 0.75;

// Sheet tiles span 9728 to 9983; image ids start at 9984 and so are not grown.
bool symboltile(int charID) {
    return charID >= ExtendedBitmapFont::SYMBOL_START && charID < ExtendedBitmapFont::IMAGE_START;
}

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

char32_t substituted(char32_t c) {
    const auto& subs = ExtendedBitmapFont::CHAR_SUBSTITUTIONS();
    auto it = subs.find(static_cast<int>(c));
    return it == subs.end() ? c : static_cast<char32_t>(it->second);
}

template <class Map>
auto lookup(const Map& m, const std::string& key, typename Map::mapped_type fallback) {
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second;
}

} // namespace

// Font, format and text are held by reference and must outlive the compose call.
MarkupComposer::MarkupComposer(const ExtendedBitmapFont& font,
                               const kit::display::TextFormat& format, const std::string& text)
    : font_(font), format_(format), text_(text), size_(format.size), colour_(format.color) {}

ExtendedBitmapFont::Bounds MarkupComposer::compose() {
    ExtendedBitmapFont::Bounds r;
    r.finalfontsize = format_.size;
    if (text_.empty()) return r;
    english_ = TextLocale::isstringenglish(text_);
    int lines = 1;
    for (char32_t c : Utf8::decode(text_)) {
        if (c == '\n') {
            // lineHeight_ is the greatest height met so far in the whole text, so small print
            // below a large line keeps the large spacing.
            y_ += lineHeight_;
            width_ = std::max(width_, x_);
            x_ = 0;
            ++line_;
            ++lines;
            continue;
        }
        readChar(c);
    }
    y_ += lineHeight_;
    width_ = std::max(width_, x_);
    // Has to run before result_ is moved out. A single line has no wider one to be centred
    // against.
    if (lines >= 2 && format_.horizontalAlign == "center") centreLines();
    r.width = width_;
    r.height = lineHeight_ * lines;
    r.finalfontsize = size_;
    r.charLocations = std::move(result_);
    return r;
}

void MarkupComposer::readChar(char32_t c) {
    if (inBracket_) {
        if (c == ']') {
            inBracket_ = false;
            applyName(trimmed(TextLocale::lowercase(bracketName_)));
        } else {
            bracketName_ += Utf8::encode(c);
        }
        return;
    }
    // Comes after the bracket branch, so characters inside a name are not substituted.
    c = substituted(c);
    if (c == '[') {
        inBracket_ = true;
        bracketName_.clear();
        colour_ = format_.color;
        return;
    }
    if (afterSymbol_ && c == 32) {
        colour_ = format_.color;
        afterSymbol_ = false;
    }
    // Converted after the space test above, so an underscore draws a space without ending a
    // symbol's colour: in "[name]_5 more" the 5 keeps the tile's colour and "more" returns to the
    // format's.
    if (c == 95) c = 32;
    place(static_cast<int>(c), colour_);
}

void MarkupComposer::applyName(const std::string& name) {
    // "[]" closes a colour: the bracket itself already went back to the format's colour.
    if (name.empty()) return;
    const TextLocale::State& loc = TextLocale::state();
    auto it = loc.symboltile.find(name);
    if (it == loc.symboltile.end()) {
        kit::log::Log::trace("Error: No symbol \"" + name + "\" defined. (in string \"" + text_ +
                             "\")");
        return;
    }
    const int tile = it->second;
    if (tile >= 0) {
        const int id = ExtendedBitmapFont::SYMBOL_START + tile;
        // Without this check place would draw glyph 0 for the absent tile.
        if (!font_.getChar(id)) {
            kit::log::Log::trace("Symbol " + std::to_string(id) + "/" + std::to_string(tile) +
                                 " does not exist.");
            return;
        }
        // Colours the text after the tile, not the tile itself, which placeSymbol draws white. A
        // tile beyond the list gives 0, black.
        colour_ = static_cast<std::uint32_t>(TextLocale::at(loc.symbolcol, tile));
        placeSymbol(id);
    } else if (tile == TextLocale::IMAGE) {
        const auto id = font_.getImageID(name);
        if (!id || !font_.getChar(*id)) {
            // Images already logged when symbols were added are not logged again for each text.
            if (!font_.imageReported(name))
                kit::log::Log::trace("Image " + (id ? std::to_string(*id) : std::string("null")) +
                                     "/" + std::to_string(tile) + " does not exist.");
            return;
        }
        placeSymbol(*id);
    } else if (tile == TextLocale::COLOUR) {
        auto c = loc.symbolcolmap.find(name);
        if (c != loc.symbolcolmap.end()) colour_ = static_cast<std::uint32_t>(c->second);
    } else if (tile == TextLocale::FONTSIZE) {
        // A share of the format's size, not of the current one, so sizes do not compound: with
        // format size 20, two names of 0.5 in a row both give 10.
        size_ = lookup(loc.symbolsizemap, name, 0.0) * format_.size;
    } else if (tile == TextLocale::REPLACEMENT) {
        const auto chars = Utf8::decode(lookup(loc.symbolreplacement, name, std::string()));
        if (!chars.empty()) place(static_cast<int>(substituted(chars[0])), colour_);
    }
}

void MarkupComposer::placeSymbol(int charID) {
    place(charID, kWhite);
    afterSymbol_ = true;
}

void MarkupComposer::place(int charID, std::uint32_t colour) {
    auto g = font_.getChar(charID);
    const int previous = previousID_;
    // Keeps the requested id even if glyph 0 stands in for it, so the next kerning looks up the
    // text's own character.
    previousID_ = charID;
    if (!g) {
        kit::log::Log::trace(kit::display::BitmapLayout::missingCharMessage(
            static_cast<char32_t>(charID), font_.name()));
        charID = 0;
        g = font_.getChar(0);
        if (!g) return;
    }
    double yShift = 0;
    if (!english_) {
        if (charID < 1300)
            yShift = -2;
        else if (charID >= ExtendedBitmapFont::SYMBOL_START &&
                 charID < ExtendedBitmapFont::IMAGE_START)
            yShift = -5;
    }
    const double k = format_.kerning ? g->getKerning(previous) : 0;
    const FontEntry* e = font_.fontDataFromCharID(charID);
    if (!e) return;
    // Converts the entry's units to the font's. With font size 32, entry size 64 and text size 16,
    // factor is 0.5 and scale 0.25; scale / factor is then 0.5, which is 16 / 32.
    const double factor = e->size == font_.size() ? 1 : font_.size() / e->size;
    const double scale = size_ / e->size;
    const double growth = symboltile(charID) ? kSymbolGrowth : 1.0;
    const double padding = font_.padding();
    // Glyphs without area, such as a blank space, get no location but still advance the pen below.
    if (g->width() > 0 && g->height() > 0) {
        kit::display::BitmapCharLocation l;
        l.glyph = g;
        l.x = std::trunc((padding + x_ + k + g->xOffset()) * scale / factor);
        // For a tile 40 high at scale 0.5, growth adds 8 pixels and this lifts it by 6 of them.
        l.y = std::trunc((padding + y_ + g->yOffset() + yShift) * scale * factor -
                         (growth - 1) * g->height() * scale * kSymbolRise);
        l.scale = scale * growth;
        l.colour = colour;
        l.alpha = 1.0;
        l.smoothing = e->smoothing;
        lineLists_[line_].push_back(result_.size());
        result_.push_back(std::move(l));
        lineHeight_ =
            std::max(lineHeight_, (font_.lineHeight() + format_.leading) * scale / factor);
    }
    const double step =
        e->extrakerning * (format_.letterSpacing + g->xAdvance() * factor * growth + k);
    // Rounded up glyph by glyph, while the pen keeps the unscaled step: at scale 0.5 a step of 21
    // adds 11 here and 21 to x_.
    lineWidths_[line_] += std::ceil(scale * step);
    x_ += step;
}

void MarkupComposer::centreLines() {
    double widest = 0;
    for (const auto& kv : lineWidths_) widest = std::max(widest, kv.second);
    for (const auto& [line, indexes] : lineLists_) {
        const double w = lineWidths_[line];
        // Shorter lines move by half their gap to the widest: 60 beside 100 moves 20.
        if (widest <= w) continue;
        for (std::size_t i : indexes) result_[i].x += (widest - w) * 0.5;
    }
}

} // namespace starling::text
