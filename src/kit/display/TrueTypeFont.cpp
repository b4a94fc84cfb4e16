/*
 * Loads TrueType faces from memory through FreeType, keeps them in a registry by name, and turns
 * text into line layouts and then coverage bitmaps. layout breaks the text with wrapLine and
 * measures it; rasterise walks the same lines again, and both take their steps from advance so
 * that widths and drawn positions agree. The face holds the current pixel size and the last loaded
 * glyph, so even const methods change it, and layout and rasterise each set the size before using
 * it.
 */
#include "kit/display/TrueTypeFont.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "kit/display/Utf8.h"

namespace kit::display {

namespace {

FT_Library library() {
    // One library serves every face and is created on first use. A failed start is kept as null
    // and not tried again.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

std::map<std::string, std::shared_ptr<TrueTypeFont>>& registry() {
    static std::map<std::string, std::shared_ptr<TrueTypeFont>> r;
    return r;
}

FT_Face faceOf(void* f) { return static_cast<FT_Face>(f); }

} // namespace

std::shared_ptr<TrueTypeFont> TrueTypeFont::fromBytes(std::vector<std::uint8_t> bytes,
                                                      const std::string& source,
                                                      std::string& error) {
    if (!library()) {
        error = "FreeType could not start";
        return nullptr;
    }
    std::shared_ptr<TrueTypeFont> font(new TrueTypeFont());
    // FreeType reads from this buffer for as long as the face is open and makes no copy, so the
    // font takes ownership of the bytes before the face is created.
    font->bytes_ = std::move(bytes);
    FT_Face face = nullptr;
    if (font->bytes_.empty() ||
        FT_New_Memory_Face(library(), font->bytes_.data(),
                           static_cast<FT_Long>(font->bytes_.size()), 0, &face) != 0) {
        error = "\"" + source + "\" is not a TrueType font";
        return nullptr;
    }
    font->face_ = face;
    // A face without a family name is registered under its source, which for fromFile is the path.
    font->name_ = face->family_name ? face->family_name : source;
    const std::string style = face->style_name ? face->style_name : "";
    if (!style.empty() && style != "Regular" && style != "Book") font->name_ += " " + style;
    return font;
}

std::shared_ptr<TrueTypeFont> TrueTypeFont::fromFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read \"" + path + "\"";
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return fromBytes(std::move(bytes), path, error);
}

TrueTypeFont::~TrueTypeFont() {
    // Runs before the members are destroyed, so bytes_ still exists while the face closes. face_
    // is null when fromBytes failed to open one.
    if (face_) FT_Done_Face(faceOf(face_));
}

// Rounds to whole pixels, with 1 as the least: 12.4 becomes 12 and 0.3 becomes 1.
void TrueTypeFont::setPixelSize(double pixelSize) const {
    const auto px = static_cast<FT_UInt>(std::max(1.0, std::round(pixelSize)));
    FT_Set_Pixel_Sizes(faceOf(face_), 0, px);
}

// Distance in pixels from the pen to the next pen position, including the kerning against
// previous; a previous of 0 marks the start of a line. The glyph stays loaded in the face's slot,
// which rasterise relies on. FreeType gives these values in 64ths of a pixel, so 544 means 8.5.
double TrueTypeFont::advance(char32_t c, char32_t previous, bool kerning) const {
    FT_Face face = faceOf(face_);
    const FT_UInt index = FT_Get_Char_Index(face, c);
    double adv = 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) adv = face->glyph->advance.x / 64.0;
    if (kerning && previous && FT_HAS_KERNING(face)) {
        FT_Vector k{0, 0};
        FT_Get_Kerning(face, FT_Get_Char_Index(face, previous), index, FT_KERNING_DEFAULT, &k);
        adv += k.x / 64.0;
    }
    return adv;
}

// Spacing is added after the last character too, just as rasterise moves its pen: three characters
// at spacing 2 gain 6.
double TrueTypeFont::measure(const std::vector<char32_t>& line, bool kerning,
                             double letterSpacing) const {
    double w = 0;
    char32_t previous = 0;
    for (char32_t c : line) {
        w += advance(c, previous, kerning) + letterSpacing;
        previous = c;
    }
    return w;
}

// Greedy wrapping: words are added to the current line until the next one would cross maxWidth.
// Each space ends a word, so two spaces in a row give an empty word, which keeps the second space
// inside a line.
void TrueTypeFont::wrapLine(const std::vector<char32_t>& line, double maxWidth, bool kerning,
                            double letterSpacing, Layout& out) const {
    std::vector<char32_t> current;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ') ++end;
        std::vector<char32_t> word(line.begin() + static_cast<long>(i),
                                   line.begin() + static_cast<long>(end));
        std::vector<char32_t> candidate = current;
        if (!candidate.empty()) candidate.push_back(' ');
        candidate.insert(candidate.end(), word.begin(), word.end());
        // The first word of a line is taken whatever its width, so a word wider than maxWidth
        // stands alone uncut. The whole candidate is measured again because kerning depends on
        // neighbouring characters.
        if (!current.empty() && maxWidth > 0 &&
            measure(candidate, kerning, letterSpacing) > maxWidth) {
            out.lines.push_back(current);
            current = word;
        } else {
            current = std::move(candidate);
        }
        // Steps over the space; the break itself replaces it when a new line starts.
        i = end + 1;
    }
    // Also reached with an empty line, so blank lines keep their height.
    out.lines.push_back(current);
}

TrueTypeFont::Layout TrueTypeFont::layout(const std::string& text, double pixelSize,
                                          double maxWidth, bool kerning, double letterSpacing,
                                          double leading) const {
    Layout out;
    setPixelSize(pixelSize);
    FT_Face face = faceOf(face_);
    // The face's metrics depend on the pixel size, so they are read after it is set.
    out.lineHeight = face->size->metrics.height / 64.0 + leading;
    out.ascender = face->size->metrics.ascender / 64.0;
    std::vector<char32_t> line;
    // The added line feed flushes the last line. A text that already ends in one gets a blank line
    // after it.
    for (char32_t c : Utf8::decode(text + "\n")) {
        if (c != '\n') {
            // A tab becomes a space, and so also a place to wrap.
            line.push_back(c == '\t' ? U' ' : c);
            continue;
        }
        wrapLine(line, maxWidth, kerning, letterSpacing, out);
        line.clear();
    }
    for (const auto& l : out.lines) {
        out.lineWidths.push_back(measure(l, kerning, letterSpacing));
        out.width = std::max(out.width, out.lineWidths.back());
    }
    return out;
}

// pixelSize, kerning and letterSpacing must be those given to layout, or the glyphs will not fit
// the stored widths.
gpu::Bitmap TrueTypeFont::rasterise(const Layout& layout, double pixelSize,
                                    const std::string& align, bool kerning,
                                    double letterSpacing) const {
    const int w = static_cast<int>(std::ceil(layout.width)) + 2;
    const int h = static_cast<int>(std::ceil(layout.height()));
    gpu::Bitmap out(std::max(1, w), std::max(1, h), 0x00000000);
    setPixelSize(pixelSize);
    FT_Face face = faceOf(face_);
    for (std::size_t li = 0; li < layout.lines.size(); ++li) {
        double pen = 0;
        if (align == "center") pen = (layout.width - layout.lineWidths[li]) / 2;
        if (align == "right") pen = layout.width - layout.lineWidths[li];
        // With a line height of 20 and an ascender of 15, the third line (li = 2) has its baseline
        // at 55.
        const double baseline = layout.lineHeight * static_cast<double>(li) + layout.ascender;
        char32_t previous = 0;
        for (char32_t c : layout.lines[li]) {
            const double adv = advance(c, previous, kerning);
            // Recovers the kerning alone from the glyph advance left in the slot, so it must come
            // before the next load. With an advance of 9 and kerning of -1, adv is 8: the glyph is
            // drawn 1 pixel to the left and the pen moves by 8.
            const double kern = adv - face->glyph->advance.x / 64.0;
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) == 0) {
                const FT_Bitmap& bm = face->glyph->bitmap;
                const int ox = static_cast<int>(std::floor(pen + kern)) + face->glyph->bitmap_left;
                const int oy = static_cast<int>(std::round(baseline)) - face->glyph->bitmap_top;
                for (unsigned y = 0; y < bm.rows; ++y)
                    for (unsigned x = 0; x < bm.width; ++x) {
                        // Rows are pitch bytes apart, which need not equal the width.
                        const std::uint8_t a = bm.buffer[y * bm.pitch + x];
                        const int px = ox + static_cast<int>(x), py = oy + static_cast<int>(y);
                        if (a == 0 || px < 0 || py < 0 || px >= out.width || py >= out.height)
                            continue;
                        // Alpha is the low byte. Where glyphs overlap, the stronger coverage
                        // stays: 0x40 over 0x90 leaves 0x90.
                        const std::uint32_t old = out.pixel(px, py) & 0xFF;
                        out.setPixel(px, py, 0xFFFFFF00u | std::max<std::uint32_t>(old, a));
                    }
            }
            pen += adv + letterSpacing;
            previous = c;
        }
    }
    return out;
}

void TrueTypeFont::registerFont(std::shared_ptr<TrueTypeFont> font) {
    // A later font of the same name replaces the earlier one. std::move is only a cast here, so
    // the name is read before the assignment empties font.
    if (font) registry()[font->fontName()] = std::move(font);
}

std::shared_ptr<TrueTypeFont> TrueTypeFont::find(const std::string& fontName) {
    auto it = registry().find(fontName);
    return it == registry().end() ? nullptr : it->second;
}

// Fonts still held through a shared_ptr elsewhere live on; only the lookup by name ends.
void TrueTypeFont::reset() { registry().clear(); }

} // namespace kit::display
