/*
 * Checks the layout of plain text inside an area of given width and height: wrapping, shrinking,
 * alignment and missing glyphs. The fixture builds a font from generated XML whose letters advance
 * by 7 and whose lines are 12 high at size 10. Each test adjusts the shared format or options and
 * calls arrange(), which returns ids and positions and keeps the full locations, scale included,
 * in last.
 */
#include <gtest/gtest.h>

#include "kit/display/FontFixtures.h"
#include "starling/text/ExtendedBitmapFont.h"

using kit::display::Texture;
using starling::text::ExtendedBitmapFont;

namespace {

struct Placed {
    int id;
    double x, y;
    bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Placed& l) {
    return os << "{" << l.id << " " << l.x << "," << l.y << "}";
}

class PlainLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pg = Texture::placeholder(128, 64, "page");
        font = std::make_unique<ExtendedBitmapFont>(pg, fontfixtures::monoXml());
        format.size = 10;
        format.horizontalAlign = "left";
        format.verticalAlign = "top";
    }
    std::vector<Placed> arrange(double w, double h, const std::string& text) {
        last = font->arrangeChars(w, h, text, format, &options);
        std::vector<Placed> out;
        for (const auto& l : last) out.push_back({l.glyph->charID(), l.x, l.y});
        return out;
    }
    std::unique_ptr<ExtendedBitmapFont> font;
    kit::display::TextFormat format;
    kit::display::TextOptions options;
    std::vector<kit::display::BitmapCharLocation> last;
};

} // namespace

TEST_F(PlainLayoutTest, WrapsAfterTheLastSpaceAndDropsSpaces) {
    // "AB CD" would need 7 + 7 + 4 + 7 + 7 = 32, more than the 30 available, so each pair gets its
    // own line.
    EXPECT_EQ(
        arrange(30, 100, "AB CD EF"),
        (std::vector<Placed>{
            {'A', 0, 1}, {'B', 7, 1}, {'C', 0, 13}, {'D', 7, 13}, {'E', 0, 25}, {'F', 7, 25}}));
}

TEST_F(PlainLayoutTest, AutoScaleShrinksByOneUntilTheWordFits) {
    options.autoScale = true;
    // Ten letters take 70 at size 10. Size 5 still needs 35, while size 4 needs 28 and fits, hence
    // the scale 0.4.
    auto got = arrange(30, 100, "ABCDEFGHIJ");
    ASSERT_EQ(got.size(), 10u);
    EXPECT_DOUBLE_EQ(last[9].scale, 0.4);
    EXPECT_DOUBLE_EQ(last[9].x, 63 * 0.4);
    // At size 1 the word would be 7 wide and fit into 10. The empty result shows that shrinking
    // gives up before that.
    EXPECT_TRUE(arrange(10, 100, "ABCDEFGHIJ").empty());
}

TEST_F(PlainLayoutTest, WithoutWrapTheRestOfALineIsDropped) {
    options.wordWrap = false;
    // Four letters take 28 and a fifth would reach 35, so E and F are lost. The line break still
    // starts a new line for G.
    EXPECT_EQ(
        arrange(30, 100, "ABCDEF\nGH"),
        (std::vector<Placed>{
            {'A', 0, 1}, {'B', 7, 1}, {'C', 14, 1}, {'D', 21, 1}, {'G', 0, 13}, {'H', 7, 13}}));
}

TEST_F(PlainLayoutTest, NegativeSizeIsAMultipleOfTheNativeSize) {
    // The constant is negative, so doubling it asks for twice the native 10, and offsets and
    // advances double as well.
    format.size = ExtendedBitmapFont::NATIVE_SIZE * 2;
    EXPECT_EQ(arrange(100, 100, "AB"), (std::vector<Placed>{{'A', 0, 2}, {'B', 14, 2}}));
    EXPECT_EQ(last[0].scale, 2);
}

TEST_F(PlainLayoutTest, GlyphsScaleByTheirOwnEntrysSize) {
    auto pg = Texture::placeholder(128, 64, "page");
    // Adds a second entry of native size 20 that holds only 'A'. At size 10 its glyph is scaled by
    // 10 / 20, while B stays with the first entry at 10 / 10.
    font->parseFontData(fontfixtures::monoXml("big", 20, "", "A"), pg);
    font->setSize(10);
    arrange(100, 100, "AB");
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].scale, 0.5);
    EXPECT_EQ(last[1].scale, 1);
}

TEST_F(PlainLayoutTest, AlignmentInsideTheArea) {
    struct Case {
        const char* h;
        const char* v;
        double x, y;
    };
    // The text is 14 x 12 and its glyphs sit 1 below the line's top. Right and bottom give 100 -
    // 14 = 86 and 50 - 12 + 1 = 39; the centre gives 43 and 19 + 1 = 20.
    for (Case c : {Case{"right", "bottom", 86, 39}, Case{"center", "center", 43, 20},
                   Case{"left", "top", 0, 1}}) {
        format.horizontalAlign = c.h;
        format.verticalAlign = c.v;
        EXPECT_EQ(arrange(100, 50, "AB")[0], (Placed{'A', c.x, c.y})) << c.h;
    }
}

TEST_F(PlainLayoutTest, MissingCharactersAreTracedAndAreaTooLowGivesNothing) {
    fontfixtures::TraceCapture trace;
    // The missing character takes no width, so B follows A directly at 7.
    EXPECT_EQ(arrange(100, 100, "A~B"), (std::vector<Placed>{{'A', 0, 1}, {'B', 7, 1}}));
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(trace.lines()[0], "[Starling] Character '~' (id: 126) not found in 'mono'");
    // A height of 9 cannot hold one line of 12.
    EXPECT_TRUE(arrange(100, 9, "A").empty());
}
