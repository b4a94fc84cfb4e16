#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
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
