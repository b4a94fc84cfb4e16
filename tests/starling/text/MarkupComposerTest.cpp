#include "starling/text/MarkupComposer.h"

#include <gtest/gtest.h>

#include "kit/display/DistanceFieldStyle.h"
#include "kit/display/FontFixtures.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/Sprite.h"
#include "starling/text/TextLocale.h"

using kit::display::Texture;
using starling::text::ExtendedBitmapFont;
using starling::text::TextLocale;

namespace {

// One placed glyph in a form that can be compared whole. The defaulted comparison is exact,
// doubles included, so the expected positions must be exact too.
struct Loc {
    int id;
    double x, y;
    std::uint32_t colour;
    bool operator==(const Loc&) const = default;
};

// GoogleTest prints failed comparisons through this. The switch back to std::dec matters because
// std::hex stays set on the stream and would turn the next glyph's id to hexadecimal.
std::ostream& operator<<(std::ostream& os, const Loc& l) {
    return os << "{" << l.id << " " << l.x << "," << l.y << " #" << std::hex << l.colour << std::dec
              << "}";
}

// Green is the format's own colour, so a green glyph means no symbol colour is in force. White is
// what a bracketed symbol's own picture is expected to carry.
constexpr std::uint32_t kGreen = 0x00ff00, kRed = 0xff0000, kOrange = 0xff8800, kWhite = 0xffffff;

class MarkupComposerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextLocale::reset();
        auto& s = TextLocale::state();
        // Values from 0 up are tile numbers, and the tile's glyph id is 9728 plus that number, so
        // "star" is 9733. The negative values pick another kind of symbol: -1 a replacement text,
        // -2 a colour, -3 an image of its own, -4 a size.
        s.symboltile = {{"sword", 0}, {"fire", 1}, {"star", 5},  {"red", -2},
                        {"big", -4},  {"lp", -1},  {"coin", -3}, {"ghost", -3}};
        // Indexed by tile number: the colour given to the text after that symbol, red after
        // "sword" and orange after "fire".
        s.symbolcol = {int(kRed), int(kOrange)};
        s.symbolxadvance = {90, 90, 0, 0, 0, 90};
        s.symbolcolmap = {{"red", int(kRed)}};
        s.symbolsizemap = {{"big", 3.0}};
        s.symbolreplacement = {{"lp", "\xEF\xBC\x88rest"}};
        auto pg = Texture::placeholder(128, 64, "page");
        font = std::make_unique<ExtendedBitmapFont>(pg, fontfixtures::monoXml());
        ExtendedBitmapFont::SymbolAssets assets;
        assets.sheet = [] { return Texture::placeholder(900, 90, "symbols"); };
        assets.image = [](const std::string& name) -> std::shared_ptr<Texture> {
            // "ghost" is listed as an image symbol but gets no texture, which gives the tests a
            // missing image.
            return name == "coin" ? Texture::placeholder(40, 20, "coin") : nullptr;
        };
        assets.log = [this](const std::string& l) { logged.push_back(l); };
        // Image symbols are fetched here and not when text is laid out, so the log already holds
        // the line about "ghost" when a test begins. The table above must be complete by now.
        font->addSymbols(assets);
        format.size = 10;
        format.color = kGreen;
        format.horizontalAlign = "left";
    }
    void TearDown() override { TextLocale::reset(); }

    // Leaves the whole result in last, where tests read scales, width and final size. The next
    // call overwrites it.
    std::vector<Loc> locs(const std::string& text) {
        last = font->bounds(text, format);
        std::vector<Loc> out;
        for (const auto& l : last.charLocations)
            out.push_back({l.glyph->charID(), l.x, l.y, l.colour});
        return out;
    }

    std::unique_ptr<ExtendedBitmapFont> font;
    kit::display::TextFormat format;
    ExtendedBitmapFont::Bounds last;
    std::vector<std::string> logged;
};

} // namespace

// A symbol's tile is drawn 1.4 times the type's size (its art as tall as the type, not as
// its capitals), raised by three quarters of the growth, and the pen moves past its width.
TEST_F(MarkupComposerTest, SymbolColourLastsUntilTheNextSpace) {
    // The tile is 14 wide, so '5' starts at 14. With an advance of 7 for '5' and 4 for the space,
    // 'd' stands at 14 + 7 + 4 = 25 and is green again.
    const std::vector<Loc> expected = {
        {9728, 0, -2, kWhite}, {'5', 14, 3, kRed}, {'d', 25, 3, kGreen}, {'a', 32, 3, kGreen}};
    auto got = locs("[sword]5 da");
    EXPECT_EQ(got, expected);
    EXPECT_DOUBLE_EQ(last.charLocations[0].scale * 90, 14);
    EXPECT_DOUBLE_EQ(last.charLocations[1].scale, 1);
    // Spaces inside the brackets and capital letters make no difference to the name.
    EXPECT_EQ(locs("[ Sword ]5 da"), expected);
}

TEST_F(MarkupComposerTest, UnknownNameIsReportedAndSkipped) {
    fontfixtures::TraceCapture trace;
    // The unknown symbol takes no width: 'x' starts at 0.
    EXPECT_EQ(locs("[nosuch]x"), (std::vector<Loc>{{'x', 0, 3, kGreen}}));
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(trace.lines()[0], "Error: No symbol \"nosuch\" defined. (in string \"[nosuch]x\")");
}

TEST_F(MarkupComposerTest, EmptyBracketsCloseAColourSilently) {
    fontfixtures::TraceCapture trace;
    // Both "[]" and "[ ]" end the red without moving the pen, so the letters stay 7 apart.
    EXPECT_EQ(locs("[red]A[]a[ ]b"),
              (std::vector<Loc>{{'A', 0, 3, kRed}, {'a', 7, 3, kGreen}, {'b', 14, 3, kGreen}}));
    // The streamed part is evaluated only if the check fails, so indexing the empty list does no
    // harm when it passes.
    EXPECT_TRUE(trace.lines().empty()) << trace.lines()[0];
}

TEST_F(MarkupComposerTest, UnderscoreIsASpaceThatKeepsTheSymbolColour) {
    // The underscore advances by 4 like a space: 7 + 4 = 11. In the next check the tile's 14 plus
    // 4 gives 18, and the '3' is still orange where a real space would have ended the colour.
    EXPECT_EQ(locs("a_b"), (std::vector<Loc>{{'a', 0, 3, kGreen}, {'b', 11, 3, kGreen}}));
    EXPECT_EQ(locs("[fire]_3"), (std::vector<Loc>{{9729, 0, -2, kWhite}, {'3', 18, 3, kOrange}}));
}

// The "lp" replacement has more text after its bracket, yet one glyph is expected, so only its
// first character is laid out. It stays at y 3 because the typed string itself is plain ASCII.
TEST_F(MarkupComposerTest, ColoursSizesAndReplacements) {
    // An opening bracket returns to the format's colour.
    EXPECT_EQ(locs("[red]A[lp]"), (std::vector<Loc>{{'A', 0, 3, kRed}, {'(', 7, 3, kGreen}}));
    // Full-width parentheses: ASCII glyphs, raised as the text is not English.
    EXPECT_EQ(locs("\xEF\xBC\x88"
                   "A\xEF\xBC\x89"),
              (std::vector<Loc>{{'(', 0, 1, kGreen}, {'A', 7, 1, kGreen}, {')', 14, 1, kGreen}}));
    // The whole position grows with the size: the second A would stand at 7,3 and is expected at 7
    // x 3 = 21 and 3 x 3 = 9.
    auto big = locs("A[big]A");
    EXPECT_EQ(big, (std::vector<Loc>{{'A', 0, 3, kGreen}, {'A', 21, 9, kGreen}}));
    EXPECT_EQ(last.charLocations[1].scale, 3);
    EXPECT_EQ(last.finalfontsize, 30);
}

// Typed directly, the star is tinted green like the letters, while the bracketed tiles in the
// other tests are white.
TEST_F(MarkupComposerTest, TypedSymbolCodePointUsesTheCurrentColour) {
    // U+2605 is not English text, so the Latin glyphs are raised by 2; the tile's x
    // goes through its scale and back, which truncates 7 to 6.
    EXPECT_EQ(locs("A\xE2\x98\x85"
                   "B"),
              (std::vector<Loc>{{'A', 0, 1, kGreen}, {9733, 6, -3, kGreen}, {'B', 21, 1, kGreen}}));
}

TEST_F(MarkupComposerTest, NonEnglishTextRaisesLatinGlyphs) {
    fontfixtures::TraceCapture trace;
    EXPECT_EQ(locs("A"), (std::vector<Loc>{{'A', 0, 3, kGreen}}));
    // The font has no glyph for this character, so it is left out and accounts for the single
    // trace line. Its presence still lifts the A from 3 to 1.
    EXPECT_EQ(locs("A\xE6\xBC\xA2"), (std::vector<Loc>{{'A', 0, 1, kGreen}}));
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST_F(MarkupComposerTest, KerningAppliesOnlyWhenTheFormatAsks) {
    // The pair moves V back by 2, from 7 to 5.
    EXPECT_EQ(locs("AV")[1].x, 5);
    format.kerning = false;
    EXPECT_EQ(locs("AV")[1].x, 7);
}

TEST_F(MarkupComposerTest, CentredLinesShiftByHalfTheDifference) {
    format.horizontalAlign = "center";
    // The lines are 14 and 7 wide, so the last one moves by (14 - 7) / 2 = 3.5. The empty line
    // counts as a line of 12: the last A is at 3 + 24 = 27, and the height is 3 x 12 = 36.
    EXPECT_EQ(locs("AB\n\nA"),
              (std::vector<Loc>{{'A', 0, 3, kGreen}, {'B', 7, 3, kGreen}, {'A', 3.5, 27, kGreen}}));
    EXPECT_EQ(last.height, 36);
    EXPECT_EQ(last.width, 14);
    format.horizontalAlign = "left";
    EXPECT_EQ(locs("AB\n\nA")[2].x, 0);
}

TEST_F(MarkupComposerTest, ImageSymbolsAndMissingImages) {
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("\"ghost\""), std::string::npos);
    fontfixtures::TraceCapture trace;
    // The coin picture is 20 high and is scaled to the type size, 10 / 20 = 0.5. It sets no text
    // colour, and "ghost" drops out without a trace.
    auto got = locs("[coin]1[ghost]2");
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].id, 9984);
    EXPECT_EQ(got[0].colour, kWhite);
    EXPECT_EQ(last.charLocations[0].scale, 0.5);
    EXPECT_EQ(got[1].colour, kGreen);
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(MarkupComposerTest, EmptyTextAndOpenBracket) {
    EXPECT_TRUE(locs("").empty());
    EXPECT_EQ(last.finalfontsize, 10);
    // A bracket that is never closed swallows the rest of the text.
    EXPECT_EQ(locs("A[sword"), (std::vector<Loc>{{'A', 0, 3, kGreen}}));
}

TEST_F(MarkupComposerTest, BatchesPerSourceAndVisibleFraction) {
    kit::display::Sprite container;
    kit::display::TextOptions options;
    // Gives -1 when no batch has that name, which keeps a missing batch apart from an empty one.
    auto count = [&](const char* name) {
        auto* b = dynamic_cast<kit::display::MeshBatch*>(container.getChildByName(name));
        return b ? b->numMeshes() : -1;
    };
    // Batches left from an earlier fill are emptied first, so the counts belong to one call.
    auto fill = [&](const std::string& text, double percent) {
        for (const auto& child : container.children())
            if (auto* b = dynamic_cast<kit::display::MeshBatch*>(child.get())) b->clear();
        font->fillMeshBatchContainer(container, 100, 100, text, format, percent, options);
    };
    fill("AB[sword]C", 1.0);
    EXPECT_EQ(count("batch_0"), 3);
    EXPECT_EQ(count("batch_1"), 1);
    fill("ABCDEFGHIJ", 0.5); // ceil(10 x 0.5) = 5: glyphs 0 to 5
    EXPECT_EQ(count("batch_0"), 6);
    EXPECT_EQ(count("batch_1"), 0); // kept, empty
    // The last glyph index is inclusive, so even a fraction of 0 draws glyph 0.
    fill("ABCDEFGHIJ", 0);
    EXPECT_EQ(count("batch_0"), 1);
}

TEST_F(MarkupComposerTest, DistanceFieldEntriesDrawWithADistanceFieldStyle) {
    kit::display::Sprite container;
    auto batch = [&](const char* name) {
        return dynamic_cast<kit::display::MeshBatch*>(container.getChildByName(name));
    };
    // Null when the batch has no style or one of another type. The batch itself must exist, as it
    // is used unchecked.
    auto fieldStyle = [&](const char* name) {
        return std::dynamic_pointer_cast<kit::display::DistanceFieldStyle>(batch(name)->style());
    };
    font->setType("distanceField");
    font->setDistanceFieldSpread(4);
    font->fillMeshBatchContainer(container, 100, 100, "AB[sword]C", format, 1.0, {});
    auto style = fieldStyle("batch_0");
    ASSERT_TRUE(style);
    EXPECT_FALSE(style->multiChannel());
    EXPECT_FLOAT_EQ(style->softness(), 10.0f / (10 * 4)); // native size / (size x spread)
    EXPECT_EQ(batch("batch_1")->style(), nullptr);        // the symbol sheet stays standard

    // The present style is kept and follows the size in force at the end of the text.
    font->setType("multiChannelDistanceField");
    font->fillMeshBatchContainer(container, 100, 100, "A[big]B", format, 1.0, {});
    // Compares pointers: the style object is updated in place and not replaced. At three times the
    // size its softness falls from 10 / 40 to 10 / 120.
    EXPECT_EQ(fieldStyle("batch_0"), style);
    EXPECT_TRUE(style->multiChannel());
    EXPECT_FLOAT_EQ(style->softness(), 10.0f / (30 * 4));

    // Going back to the standard type takes the style off the batch again.
    font->setType("standard");
    font->fillMeshBatchContainer(container, 100, 100, "A", format, 1.0, {});
    EXPECT_EQ(batch("batch_0")->style(), nullptr);
}
