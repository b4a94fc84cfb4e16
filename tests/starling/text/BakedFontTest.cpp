#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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
