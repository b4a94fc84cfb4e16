/*
 * Builds ExtendedBitmapFont from small generated XML fonts on placeholder textures and checks
 * metrics, glyph regions, merging and error handling. The expected numbers derive from one fixture
 * font of size 10, whose B occupies 8, 0, 6, 8 on a 128 by 64 page. Variants change the page's
 * scale, its place in an atlas or a piece of the XML. Fonts added later are numbered in order
 * after the first, and fontIndexOf() tells which one supplies a character.
 */
#include "starling/text/ExtendedBitmapFont.h"

#include <gtest/gtest.h>

#include "kit/display/FontFixtures.h"

#include "kit/display/SubTexture.h"
#include "starling/text/TextLocale.h"

using kit::display::Texture;
using starling::text::ExtendedBitmapFont;

namespace {

std::shared_ptr<Texture> page() { return Texture::placeholder(128, 64, "page"); }

// A texture that is not a SubTexture gives an empty rectangle, so a comparison with a real region
// fails instead of dereferencing null.
kit::gpu::Rect regionOf(const std::shared_ptr<Texture>& t) {
    auto sub = std::dynamic_pointer_cast<kit::display::SubTexture>(t);
    return sub ? sub->region() : kit::gpu::Rect{};
}

// The symbol vocabulary is shared; each test leaves it as it found it.
class ExtendedBitmapFontTest : public ::testing::Test {
protected:
    void SetUp() override { starling::text::TextLocale::reset(); }
    void TearDown() override { starling::text::TextLocale::reset(); }
};

} // namespace

TEST(ExtendedBitmapFont, ParsesMetricsGlyphsAndKerning) {
    ExtendedBitmapFont f(page(), fontfixtures::monoXml());
    EXPECT_EQ(f.name(), "mono");
    EXPECT_EQ(f.size(), 10);
    EXPECT_EQ(f.lineHeight(), 12);
    EXPECT_EQ(f.baseline(), 9);
    auto b = f.getChar('B');
    ASSERT_TRUE(b);
    EXPECT_EQ(regionOf(b->texture()), (kit::gpu::Rect{8, 0, 6, 8}));
    EXPECT_EQ(b->width(), 6);
    EXPECT_EQ(b->yOffset(), 1);
    EXPECT_EQ(b->xAdvance(), 7);
    EXPECT_EQ(f.getChar('V')->getKerning('A'), -2);
    EXPECT_EQ(f.fonts().size(), 1u);
    EXPECT_EQ(f.fonts()[0].smoothing, "bilinear");
    EXPECT_EQ(f.fonts()[0].type, "standard");
}

TEST(ExtendedBitmapFont, DocumentNodeGivesTheSameGlyphsAsTheFontElement) {
    // pugixml nodes are handles into this document, so it has to outlive both constructor calls.
    pugi::xml_document doc;
    doc.load_string(fontfixtures::monoXml().c_str());
    // The cast passes the document node, one level above the font element used on the next line.
    ExtendedBitmapFont fromDoc(page(), static_cast<pugi::xml_node>(doc));
    ExtendedBitmapFont fromElement(page(), doc.document_element());
    EXPECT_EQ(fromDoc.getCharIDs(), fromElement.getCharIDs());
    EXPECT_EQ(regionOf(fromDoc.getChar('Q')->texture()),
              regionOf(fromElement.getChar('Q')->texture()));
}

TEST(ExtendedBitmapFont, PageCutFromAnAtlasShiftsGlyphRegions) {
    auto atlas = Texture::placeholder(512, 512, "atlas");
    auto pg = Texture::fromTexture(atlas, {100, 50, 128, 64});
    ExtendedBitmapFont f(pg, fontfixtures::monoXml());
    float u = 0, v = 0;
    f.getChar('B')->texture()->localToRoot(0, 0, u, v);
    // localToRoot() gives fractions of the 512 root: the page starts at 100 and B at 8 within it,
    // hence 108.
    EXPECT_FLOAT_EQ(u * 512, 108);
    EXPECT_FLOAT_EQ(v * 512, 50);
}

TEST(ExtendedBitmapFont, PageOfScaleTwoHalvesEveryMetricAndRegion) {
    // 256 by 128 pixels at scale 2 measure 128 by 64, the same page size as in the other tests.
    auto pg = Texture::placeholder(256, 128, "page@2x", 2);
    ASSERT_EQ(pg->width(), 128);
    ExtendedBitmapFont f(pg, fontfixtures::monoXml());
    EXPECT_EQ(f.size(), 5);
    EXPECT_EQ(f.fonts()[0].size, 5);
    EXPECT_EQ(f.lineHeight(), 6);
    EXPECT_EQ(f.baseline(), 4.5);
    auto b = f.getChar('B');
    EXPECT_EQ(regionOf(b->texture()), (kit::gpu::Rect{4, 0, 3, 4}));
    EXPECT_EQ(b->yOffset(), 0.5);
    EXPECT_EQ(b->xAdvance(), 3.5);
    EXPECT_EQ(f.getChar('V')->getKerning('A'), -1);
    EXPECT_EQ(f.getChar(32)->xAdvance(), 2); // the font's own space, halved
    // The region still samples the glyph's pixels of the page.
    float u = 0, v = 0;
    // Point 1, 1 is the glyph's far corner: (4 + 3) * 2 = 14 and (0 + 4) * 2 = 8 in pixels.
    b->texture()->localToRoot(1, 1, u, v);
    EXPECT_FLOAT_EQ(u * 256, 14);
    EXPECT_FLOAT_EQ(v * 128, 8);
}

TEST(ExtendedBitmapFont, PageTrimmedInAnAtlasShiftsGlyphsByItsFrame) {
    auto atlas = Texture::placeholder(512, 512, "atlas");
    // The frame's negative origin means 4 columns and 2 rows were trimmed away, while glyph
    // positions still count from the untrimmed corner: 100 - 4 + 8 = 104 and 50 - 2 + 0 = 48.
    auto pg = Texture::fromTexture(atlas, {100, 50, 128, 64}, kit::gpu::Rect{-4, -2, 132, 66});
    ExtendedBitmapFont f(pg, fontfixtures::monoXml());
    float u = 0, v = 0;
    f.getChar('B')->texture()->localToRoot(0, 0, u, v);
    EXPECT_FLOAT_EQ(u * 512, 104);
    EXPECT_FLOAT_EQ(v * 512, 48);
}

TEST(ExtendedBitmapFont, InvalidSizesAreCorrectedWithAWarning) {
    struct Case {
        double size;
        double expected;
    };
    // Zero falls back to 16, and a negative size loses its sign.
    for (Case c : {Case{0, 16}, Case{-12, 12}}) {
        // Created anew in each round, so the count of one warning belongs to that font alone.
        fontfixtures::TraceCapture trace;
        ExtendedBitmapFont f(page(), fontfixtures::monoXml("bad", c.size));
        EXPECT_EQ(f.size(), c.expected);
        // The font's data record keeps the size as written; only size() is corrected.
        EXPECT_EQ(f.fonts()[0].size, c.size);
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_EQ(trace.lines()[0], "[Starling] Warning: invalid font size in 'bad' font.");
    }
}

TEST(ExtendedBitmapFont, SmoothingAndDistanceFieldAttributes) {
    struct Case {
        std::string info, extra, smoothing, type;
        double spread;
    };
    // A field type needs its distanceRange to take effect: the last case has none and stays
    // "standard" with spread 0.
    const Case cases[] = {
        {"smooth=\"0\"", "", "none", "standard", 0},
        {"", "<distanceField fieldType=\"msdf\" distanceRange=\"4\"/>", "bilinear",
         "multiChannelDistanceField", 4},
        {"", "<distanceField fieldType=\"sdf\" distanceRange=\"3\"/>", "bilinear", "distanceField",
         3},
        {"", "<distanceField fieldType=\"msdf\"/>", "bilinear", "standard", 0},
    };
    for (const Case& c : cases) {
        std::string xml = fontfixtures::monoXml("m", 10, c.extra);
        // The 10 is the length of smooth="1", the text being replaced.
        if (!c.info.empty()) xml.replace(xml.find("smooth=\"1\""), 10, c.info);
        ExtendedBitmapFont f(page(), xml);
        EXPECT_EQ(f.fonts()[0].smoothing, c.smoothing) << c.extra;
        EXPECT_EQ(f.fonts()[0].type, c.type) << c.extra;
        EXPECT_EQ(f.fonts()[0].distanceFieldSpread, c.spread) << c.extra;
    }
}

TEST(ExtendedBitmapFont, MissingSpacesAreAddedAndOwnSpacesKept) {
    ExtendedBitmapFont f(page(), fontfixtures::monoXml());
    // The font's own space keeps its 4. The added ones follow the size of 10: character 160
    // advances a quarter of it, 12288 the whole.
    EXPECT_EQ(f.getChar(32)->xAdvance(), 4);
    EXPECT_EQ(f.getChar(160)->xAdvance(), 2.5);
    EXPECT_EQ(f.getChar(12288)->xAdvance(), 10);
    EXPECT_EQ(f.getChar(160)->xOffset(), -1);
    EXPECT_EQ(f.getChar(160)->yOffset(), -1);
    EXPECT_EQ(f.getChar(160)->width(), 0);
}

TEST_F(ExtendedBitmapFontTest, SecondFontOverridesGlyphsAndSymbols) {
    // Tile 5 makes the star character 9728 + 5 = 9733, the id the third font claims below.
    starling::text::TextLocale::state().symboltile = {{"star", 5}};
    ExtendedBitmapFont f(page(), fontfixtures::monoXml());
    ExtendedBitmapFont::SymbolAssets assets;
    assets.sheet = [] { return Texture::placeholder(900, 90, "symbols"); };
    f.addSymbols(assets);
    EXPECT_EQ(f.fontIndexOf(9728 + 5), 1);
    f.parseFontData(fontfixtures::monoXml("second", 20, "", "A"), page());
    std::string withStar = fontfixtures::monoXml("third", 20, "", "A");
    // Replaces the seven characters of id="65", so the third font offers 9733 instead of A.
    withStar.replace(withStar.find("id=\"65\""), 7, "id=\"9733\"");
    f.parseFontData(withStar, page());
    // The latest font that has a character wins: A comes from the second XML font at index 2, the
    // star from index 3. B, which no later font brings, stays with index 0.
    EXPECT_EQ(f.fontIndexOf('A'), 2);
    EXPECT_EQ(f.fontIndexOf('B'), 0);
    EXPECT_EQ(f.fontIndexOf(9733), 3);
    EXPECT_EQ(f.name(), "third");
}

TEST(ExtendedBitmapFont, LookupsAndHasChars) {
    ExtendedBitmapFont f(page(), fontfixtures::monoXml());
    EXPECT_EQ(f.fontDataFromCharID(0), &f.fonts()[0]);
    EXPECT_FALSE(f.getImageID("nothing"));
    // No text at all counts as having every character.
    EXPECT_TRUE(f.hasChars(nullptr));
    // Tabs and line breaks are not reported as missing, though "~" in the next string is.
    const std::string ok = "Ab 1\t\r\n";
    const std::string bad = "A~";
    EXPECT_TRUE(f.hasChars(&ok));
    EXPECT_FALSE(f.hasChars(&bad));
}

TEST(ExtendedBitmapFont, BadDataIsAnArgumentError) {
    // Broken markup, a font without its info element and plain text must all end in the same
    // exception and message.
    const char* cases[] = {"<font><info", "<font><common/></font>", "plain text"};
    for (const char* xml : cases) {
        try {
            ExtendedBitmapFont f(page(), std::string(xml));
            // Reached only when the constructor did not throw; the message names the input that
            // was accepted.
            FAIL() << xml;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "BitmapFont only supports XML data");
        }
    }
}
