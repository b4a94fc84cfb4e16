/*
 * Breaks text into lines of placed glyphs and aligns them in an area. arrangeChars converts the
 * area to font units and runs layoutPass on it; with auto-scale it repeats this at smaller sizes
 * while the pass is left unfinished. The lines of the last pass are then shifted for alignment and
 * scaled to pixels. Until that final step, glyph positions stay in font units.
 */
#include "kit/display/BitmapLayout.h"

#include <cmath>

#include "kit/log/Log.h"
#include "kit/display/Utf8.h"

namespace kit::display {

namespace {

using Line = std::vector<BitmapCharLocation>;

// Result of one attempt. finished is set when the last character is reached; otherwise lines holds
// what was placed so far. currentY is the top of the lowest line.
struct Pass {
    std::vector<Line> lines;
    double currentY = 0;
    bool finished = false;
};

// Holds references, so it must not outlive the arguments and locals of arrangeChars.
struct Params {
    const GlyphSource& font;
    const std::vector<char32_t>& text;
    const TextFormat& format;
    const TextOptions& options;
    double containerWidth;
    double containerHeight;
};

// Sets c to 0 for a missing character, so the caller neither takes it for white space nor kerns
// the next glyph against it. The result is null if the font has no glyph 0 either.
std::shared_ptr<const BitmapChar> glyphOrPlaceholder(const GlyphSource& font, char32_t& c) {
    auto g = font.glyph(static_cast<int>(c));
    if (g) return g;
    kit::log::Log::trace(BitmapLayout::missingCharMessage(c, font.fontName()));
    c = 0;
    return font.glyph(0);
}

// One layout attempt at a fixed size; lines end at line feeds, at the area's edge and
// where the area's height runs out.
Pass layoutPass(const Params& p) {
    Pass pass;
    const GlyphSource& font = p.font;
    // Too low for even one line: the pass stays unfinished, which lets auto-scale try a smaller
    // size.
    if (p.containerHeight < font.fontSize()) return pass;
    const int n = static_cast<int>(p.text.size());
    int lastWhiteSpace = -1;
    int previousID = -1;
    double currentX = 0;
    Line line;
    for (int i = 0; i < n; ++i) {
        bool lineFull = false;
        char32_t c = p.text[i];
        if (c == 10 || c == 13) {
            lineFull = true;
        } else {
            auto g = glyphOrPlaceholder(font, c);
            if (!g) continue;
            if (c == 32 || c == 9) lastWhiteSpace = i;
            if (p.format.kerning) currentX += g->getKerning(previousID);
            BitmapCharLocation loc;
            loc.glyph = g;
            loc.x = currentX + g->xOffset();
            loc.y = pass.currentY + g->yOffset();
            line.push_back(loc);
            currentX += g->xAdvance() + p.format.letterSpacing;
            previousID = static_cast<int>(c);
            if (loc.x + g->width() > p.containerWidth) {
                if (p.options.wordWrap) {
                    // Auto-scale shrinks the text rather than split a word.
                    if (p.options.autoScale && lastWhiteSpace == -1) return pass;
                    // Goes back to the last white space, or by one glyph if the line has none. In
                    // "ab cd" with d over the edge, i is 4 and the space is at 2, so c and d are
                    // removed and i returns to 2; the next line then starts at c.
                    const int remove = lastWhiteSpace == -1 ? 1 : i - lastWhiteSpace;
                    line.resize(line.size() - std::min<std::size_t>(line.size(), remove));
                    // Not even one glyph fits, and the next line would meet the same glyph again.
                    if (line.empty()) return pass;
                    i -= remove;
                } else {
                    // Without wrapping, the glyph over the edge is dropped and the rest skipped up
                    // to the next line feed, or to the last character.
                    if (p.options.autoScale) return pass;
                    line.pop_back();
                    while (i < n - 1 && p.text[i] != 10) ++i;
                }
                lineFull = true;
            }
        }
        if (i == n - 1) {
            pass.lines.push_back(line);
            pass.finished = true;
        } else if (lineFull) {
            // The space at which a line breaks is removed, so it does not count towards the width
            // used for alignment.
            if (lastWhiteSpace == i && !line.empty()) line.pop_back();
            pass.lines.push_back(line);
            const double step = font.fontLineHeight() + p.format.leading;
            // Another line needs the font size in height, not the full line height. With size 8,
            // line step 10 and height 25, a second line fits (18) but a third does not (28).
            if (pass.currentY + step + font.fontSize() > p.containerHeight) return pass;
            line.clear();
            currentX = 0;
            pass.currentY += step;
            lastWhiteSpace = -1;
            // No character has the id -1, so kerning does not reach across lines.
            previousID = -1;
        }
    }
    return pass;
}

// Whole units are used: 15 units of free space move centred text by 7.
double alignOffset(const std::string& align, const char* far, double space) {
    if (align == far) return std::trunc(space);
    if (align == "center") return std::trunc(space / 2);
    return 0;
}

} // namespace

std::string BitmapLayout::missingCharMessage(char32_t c, const std::string& fontName) {
    return "[Starling] Character '" + Utf8::encode(c) + "' (id: " + std::to_string(c) +
           ") not found in '" + fontName + "'";
}

std::vector<BitmapCharLocation> BitmapLayout::arrangeChars(const GlyphSource& font, double width,
                                                           double height, const std::string& text,
                                                           const TextFormat& format,
                                                           const TextOptions& options) {
    std::vector<BitmapCharLocation> out;
    if (text.empty()) return out;
    const auto chars = Utf8::decode(text);
    const double padding = font.fontPadding();
    double size = format.size < 0 ? -format.size * font.fontSize() : format.size;
    Pass pass;
    double containerWidth = 0, containerHeight = 0;
    for (;;) {
        const double scale = size / font.fontSize();
        // A smaller size makes the area larger in font units: 100 pixels are 100 units at size 16
        // of a size 16 font, but 200 at size 8.
        containerWidth = (width - 2 * padding) / scale;
        containerHeight = (height - 2 * padding) / scale;
        pass = layoutPass({font, chars, format, options, containerWidth, containerHeight});
        // Shrinks one step at a time. At size 3 or below the last attempt is kept even if text is
        // cut off.
        if (options.autoScale && !pass.finished && size > 3)
            size -= 1;
        else
            break;
    }
    const double bottom = pass.currentY + font.fontLineHeight();
    const double yOffset = alignOffset(format.verticalAlign, "bottom", containerHeight - bottom);
    for (const Line& line : pass.lines) {
        // An empty line has no last glyph to measure; its height is already in the y of the lines
        // below it.
        if (line.empty()) continue;
        const BitmapCharLocation& last = line.back();
        // Taking off xOffset gives back the pen position, so the line ends at the last glyph's
        // advance, without letter spacing after it.
        const double right = last.x - last.glyph->xOffset() + last.glyph->xAdvance();
        const double xOffset = alignOffset(format.horizontalAlign, "right", containerWidth - right);
        for (BitmapCharLocation loc : line) {
            // Spaces and other glyphs without an area have done their part in the placing and need
            // no drawing.
            if (!(loc.glyph->width() > 0 && loc.glyph->height() > 0)) continue;
            // Uses the native size of this very glyph, which the source may give per glyph: 16
            // drawn at size 8 gives 0.5.
            const double s = size / font.nativeSize(*loc.glyph);
            loc.x = (loc.x + xOffset + padding) * s;
            loc.y = (loc.y + yOffset + padding) * s;
            loc.scale = s;
            out.push_back(std::move(loc));
        }
    }
    return out;
}

} // namespace kit::display
