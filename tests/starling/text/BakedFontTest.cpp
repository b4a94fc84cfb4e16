#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "kit/display/BmfontXml.h"
#include "kit/display/Texture.h"
#include "starling/text/ExtendedBitmapFont.h"
#include "BuildPaths.h"

using starling::text::ExtendedBitmapFont;

namespace {

std::string readData(const std::string& path) {
    std::ifstream in(std::string(ROLLMIRE_DATA) + "/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// The fonts the build bakes from the DejaVu package: kerning pairs, and a fallback font
// for Greek and Cyrillic merged into the main one.
TEST(BakedFont, KerningPairsTightenTheirLetters) {
    const std::string xml = readData("fonts/rollmire.fnt");
    ASSERT_FALSE(xml.empty()) << "fonts are baked into " << ROLLMIRE_DATA;
    ExtendedBitmapFont font(kit::display::Texture::placeholder(512, 256), xml);
    ASSERT_LT(font.getChar('V')->getKerning('A'), 0);
    kit::display::TextFormat format;
    format.size = 32;
    const double kerned = font.bounds("AV", format).charLocations[1].x;
    format.kerning = false;
    EXPECT_LT(kerned, font.bounds("AV", format).charLocations[1].x);
}

TEST(BakedFont, FallbackFontFillsTheScriptsTheMainFontLacks) {
    ExtendedBitmapFont font(kit::display::Texture::placeholder(512, 256),
                            readData("fonts/rollmire.fnt"));
    const std::string cyrillic = "\xD0\x96"; // U+0416
    EXPECT_FALSE(font.hasChars(&cyrillic));
    font.parseFontData(readData("fonts/fallback.fnt"),
                       kit::display::Texture::placeholder(512, 512));
    EXPECT_TRUE(font.hasChars(&cyrillic));
    EXPECT_EQ(font.fontIndexOf(0x416), 1);
    EXPECT_EQ(font.fontIndexOf('A'), 0);
}

// A CJK font spreads over pages: each character draws from its own page's texture, and a
// page id far past any real count is refused as a broken file.
TEST(BakedFont, EachCharacterDrawsFromItsOwnPage) {
    const std::string xml = readData("fonts/japanese_bold.fnt");
    const auto file = kit::display::BmfontXml::parse(xml);
    ASSERT_GE(file.pages.size(), 2u) << "the bold Japanese face no longer needs two pages";
    std::vector<std::shared_ptr<kit::display::Texture>> pages;
    for (std::size_t p = 0; p < file.pages.size(); ++p)
        pages.push_back(kit::display::Texture::placeholder(512, 2048, file.pages[p]));
    ExtendedBitmapFont font(pages, xml);
    for (std::size_t p = 0; p < file.pages.size(); ++p) {
        const auto chars = file.charsOfPage(static_cast<int>(p));
        ASSERT_FALSE(chars.empty()) << p;
        for (const auto& c : {chars.front(), chars.back()}) {
            EXPECT_EQ(font.fontIndexOf(c.id), static_cast<int>(p)) << c.id;
            EXPECT_EQ(font.getChar(c.id)->texture()->root(), pages[p]->root()) << c.id;
        }
    }
    EXPECT_THROW(kit::display::BmfontXml::parse(
                     "<font><info/><common/><pages><page id=\"4000000000\" file=\"x.png\"/>"
                     "</pages><chars/></font>"),
                 std::invalid_argument);
}

// The Latin fallback merged into a CJK face brings the line's metrics; the CJK letters keep
// their depth below the baseline, where they sank by the two faces' difference.
TEST(BakedFont, MergedFallbackKeepsEveryLetterOnTheBaseline) {
    const auto load = [](const std::string& name) {
        const std::string xml = readData("fonts/" + name + ".fnt");
        std::vector<std::shared_ptr<kit::display::Texture>> pages;
        for (const auto& page : kit::display::BmfontXml::parse(xml).pages)
            pages.push_back(kit::display::Texture::placeholder(512, 2048, page));
        return std::pair{xml, pages};
    };
    for (const std::string face : {"japanese", "korean", "chinese_simplified"}) {
        const auto [xml, pages] = load(face);
        ExtendedBitmapFont font(pages, xml);
        int letter = 0;
        for (const auto& c : kit::display::BmfontXml::parse(xml).chars)
            if (c.id >= 0x3000 && c.height > 0) letter = c.id;
        ASSERT_NE(letter, 0) << face;
        const double depth = font.baseline() - font.getChar(letter)->yOffset();
        const auto [latin, latinpages] = load("latin");
        font.parseFontPages(latin, latinpages);
        ASSERT_NE(font.fontIndexOf('A'), font.fontIndexOf(letter)) << face;
        EXPECT_DOUBLE_EQ(font.baseline() - font.getChar(letter)->yOffset(), depth) << face;
    }
}

// Both bolds set their letters in the display face (narrow and rounded: Dosis, and for the
// letters it lacks a round Cyrillic face set as narrow and as heavy) on the lines of DejaVu Bold,
// so a text keeps its lines. A Cyrillic letter shaped like a Latin one is no wider than its
// English twin, where DejaVu Bold's stood a third wider and Russian headings overflowed their
// plates; the Latin bold draws the languages' own names ("Русский") with the same letters.
TEST(BakedFont, BoldFacesSetEveryScriptInTheNarrowDisplayFace) {
    const auto latin = kit::display::BmfontXml::parse(readData("fonts/latin_bold.fnt"));
    const auto cyrillic = kit::display::BmfontXml::parse(readData("fonts/cyrillic_bold.fnt"));
    ASSERT_EQ(latin.size, cyrillic.size);
    EXPECT_EQ(latin.lineHeight, cyrillic.lineHeight);
    EXPECT_EQ(latin.base, cyrillic.base);
    auto find = [](const kit::display::BmfontXml& f, int id) {
        for (const auto& c : f.chars)
            if (c.id == id) return c;
        ADD_FAILURE() << f.face << " lacks " << id;
        return kit::display::BmfontXml::Char{};
    };
    // DejaVu Bold's small letters advance about 0.7 of the size, the display face's about 0.53.
    const std::string small = "abcdeghmnopqsuvwxyz";
    for (const auto* font : {&latin, &cyrillic}) {
        double advance = 0;
        for (const char l : small) advance += find(*font, l).xadvance;
        EXPECT_LT(advance / small.size(), 0.6 * font->size) << font->face;
    }
    const std::u32string latintwins = U"ABEHKMOPCTXaeopcx";
    const std::u32string cyrillictwins = U"АВЕНКМОРСТХаеорсх";
    for (std::size_t i = 0; i < latintwins.size(); ++i) {
        const int twin = static_cast<int>(latintwins[i]), id = static_cast<int>(cyrillictwins[i]);
        EXPECT_LE(find(cyrillic, id).xadvance, 1.1 * find(latin, twin).xadvance) << id;
    }
    // The Cyrillic small letters stand on Dosis's x-height, box for box, where a condensed
    // face swollen to its weight stood taller and blurred beside the Latin ones. The face is
    // scaled to Dosis's capitals, so its small letters may stand two pixels of the bake taller.
    const std::pair<char, int> smalltwins[] = {
        {'a', 0x0430}, {'e', 0x0435}, {'o', 0x043E}, {'c', 0x0441}, {'x', 0x0445}};
    for (const auto& [twin, id] : smalltwins) {
        EXPECT_NEAR(find(cyrillic, id).yoffset, find(latin, twin).yoffset, 2) << id;
        EXPECT_NEAR(find(cyrillic, id).height, find(latin, twin).height, 2) << id;
    }
    for (const int id : {0x0420, 0x0443, 0x0441, 0x043A, 0x0438, 0x0439}) {
        const auto a = find(latin, id), b = find(cyrillic, id);
        EXPECT_EQ(a.width, b.width) << id;
        EXPECT_EQ(a.height, b.height) << id;
        EXPECT_EQ(a.yoffset, b.yoffset) << id;
        EXPECT_EQ(a.xadvance, b.xadvance) << id;
    }
}
