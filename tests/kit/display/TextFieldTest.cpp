/*
 * Checks text from its bytes up to the composed field: UTF-8 handling, the built-in bitmap font,
 * TrueType layout and the meshes a TextField puts into its batch. Fonts are registered by name
 * with static calls, and a field finds its font through the name in its format. The fixture
 * therefore clears both registries around each test. Most field tests ask for textBounds before
 * they look into the batch, since that brings the composition up to date.
 */
#include "kit/display/TextField.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "kit/display/BitmapFont.h"
#include "kit/display/DistanceFieldStyle.h"
#include "kit/display/MeshBatch.h"
#include "kit/display/MiniBitmapFont.h"
#include "kit/display/Painter.h"
#include "kit/display/RecordingBackend.h"
#include "kit/display/TrueTypeCompositor.h"
#include "kit/display/TrueTypeFont.h"
#include "kit/display/Utf8.h"

using namespace kit::display;

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextField::reset();
        TrueTypeFont::reset();
    }
    // The scale factor is set back here too, because the test that changes it can stop at a failed
    // ASSERT before doing so itself.
    void TearDown() override {
        TextField::setContentScaleFactor(1);
        TextField::reset();
        TrueTypeFont::reset();
    }
    static TextFormat format(const std::string& font, double size) {
        TextFormat f;
        f.setTo(font, size);
        f.horizontalAlign = "left";
        f.verticalAlign = "top";
        return f;
    }
};

} // namespace

TEST(Utf8, DecodesEncodesAndReplacesBadBytes) {
    EXPECT_EQ(Utf8::decode("a\xC3\xA9\xE2\x98\x85"), (std::vector<char32_t>{'a', 0xE9, 0x2605}));
    // The lone 0xFF gives one replacement character, and the cut-off sequence at the end gives one
    // for each of its two bytes. The literal is split because b would otherwise be read as another
    // hex digit.
    EXPECT_EQ(Utf8::decode("\xFF"
                           "b\xE2\x98"),
              (std::vector<char32_t>{0xFFFD, 'b', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(Utf8::encode(std::vector<char32_t>{'a', 0xE9, 0x2605, 0x1F600}),
              "a\xC3\xA9\xE2\x98\x85\xF0\x9F\x98\x80");
    // Counts characters, not bytes: the two letters kept here take four bytes.
    EXPECT_EQ(Utf8::prefix("\xC3\xA9\xC3\xA9x", 2), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(Utf8::length("\xC3\xA9x"), 2u);
}

TEST(MiniBitmapFont, NinetySixGlyphsOfNineRowsFitTheirPage) {
    for (int c = 32; c < 128; ++c) {
        const std::string rows = MiniBitmapFont::rows(c);
        // Starts at 1 because bars only separate the rows, so nine rows hold eight of them.
        int n = 1;
        for (char ch : rows) n += ch == '|';
        EXPECT_EQ(n, 9) << c;
        const auto width = rows.find('|');
        // Each step skips one row and its bar. A row of another length than the first fails the
        // comparison.
        for (std::size_t i = 0; i < rows.size(); i += width + 1)
            EXPECT_EQ(rows.find('|', i) == std::string::npos ? rows.size() - i
                                                             : rows.find('|', i) - i,
                      width)
                << c;
    }
    const BmfontXml x = BmfontXml::parse(MiniBitmapFont::xml("default"));
    EXPECT_EQ(x.face, "default");
    EXPECT_EQ(x.size, 8);
    EXPECT_EQ(x.lineHeight, 9);
    EXPECT_EQ(x.base, 7);
    // Codes 32 to 127, the same range as the loop above.
    ASSERT_EQ(x.chars.size(), 96u);
    for (const auto& c : x.chars) {
        EXPECT_LE(c.x + c.width, MiniBitmapFont::kPageWidth) << c.id;
        EXPECT_LE(c.y + c.height, MiniBitmapFont::kPageHeight) << c.id;
    }
    const auto& page = MiniBitmapFont::bitmap();
    EXPECT_EQ(page.width, 256);
    EXPECT_EQ(page.height, 22);
}

TEST_F(TextFieldTest, UsesTheRegisteredCompositorAndFallsBackToTheBuiltInFont) {
    auto font = std::make_shared<BitmapFont>(Texture::placeholder(256, 22, "page"),
                                             MiniBitmapFont::xml("mine"));
    TextField::registerCompositor(font, "mine");
    TextField field(200, 50, "AB", format("mine", 8));
    EXPECT_EQ(field.textBounds().width, 9);
    EXPECT_EQ(field.textBounds().height, 9);
    // Twice the font's own size of 8, so the width doubles from 9 to 18.
    field.setFormat(format("mine", 16));
    EXPECT_EQ(field.textBounds().width, 18);
    // A name nobody registered still measures 9, the width the built-in glyphs give at size 8.
    TextField unknown(200, 50, "AB", format("nosuchfont", 8));
    EXPECT_EQ(unknown.textBounds().width, 9);
    auto* batch = dynamic_cast<MeshBatch*>(field.meshBatchContainer().getChildByName("batch_0"));
    ASSERT_TRUE(batch);
    // One mesh for each glyph. The same batch is looked at again after the text is emptied, when
    // it must hold none.
    EXPECT_EQ(batch->numMeshes(), 2);
    field.setText("");
    EXPECT_EQ(field.textBounds().width, 0);
    EXPECT_EQ(batch->numMeshes(), 0);
}

TEST_F(TextFieldTest, TrueTypeLayoutWrapsAtTheBoxWidth) {
    ASSERT_TRUE(std::filesystem::exists(kDejaVu)) << "scripts/setup installs fonts-dejavu-core";
    std::string error;
    auto font = TrueTypeFont::fromFile(kDejaVu, error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->fontName(), "DejaVu Sans");
    // A width of 0 sets no limit, so the text stays on one line even with wrapping on. Its
    // measured width then serves as the yardstick for the narrower box.
    const auto one = font->layout("aaa bbb ccc", 20, 0, true, 0, 0);
    EXPECT_EQ(one.lines.size(), 1u);
    const auto wrapped = font->layout("aaa bbb ccc", 20, one.width * 0.7, true, 0, 0);
    EXPECT_EQ(wrapped.lines.size(), 2u);
    EXPECT_LE(wrapped.width, one.width * 0.7);
    EXPECT_EQ(font->layout("a\nb", 20, 0, true, 0, 0).lines.size(), 2u);
    // Three bytes cannot hold a font. The call returns nothing and names the given file in the
    // error.
    EXPECT_FALSE(TrueTypeFont::fromBytes({1, 2, 3}, "junk.ttf", error));
    EXPECT_EQ(error, "\"junk.ttf\" is not a TrueType font");
}

TEST_F(TextFieldTest, TrueTypeTextureScaleDoesNotAccumulate) {
    ASSERT_TRUE(std::filesystem::exists(kDejaVu)) << "scripts/setup installs fonts-dejavu-core";
    std::string error;
    TrueTypeFont::registerFont(TrueTypeFont::fromFile(kDejaVu, error));
    TextField field(300, 100, "Hi", format("DejaVu Sans", 20));
    // Changed after the field was made, so the field has to pick up the new factor by itself.
    TextField::setContentScaleFactor(3);
    const auto first = field.textBounds();
    // Composes another text and then the first one again. If the factor were applied on top of the
    // previous result, the second measurement would differ from the first.
    field.setText("Hi!");
    field.setText("Hi");
    const auto again = field.textBounds();
    EXPECT_EQ(first, again);
    auto* batch = dynamic_cast<MeshBatch*>(field.meshBatchContainer().getChildByName("batch_0"));
    // Unlike a bitmap font's text, the whole string is a single mesh with its own texture, which
    // has three pixels for each point of width.
    ASSERT_TRUE(batch && batch->numMeshes() == 1);
    const auto& texture = batch->parts()[0].texture;
    EXPECT_NEAR(texture->nativeWidth(), first.width * 3, 1);
    EXPECT_EQ(texture->scale(), 3.0f);
    EXPECT_NEAR(texture->width(), first.width, 1);
    // A new factor composes the field again at that scale.
    TextField::setContentScaleFactor(1);
    field.textBounds();
    EXPECT_EQ(batch->parts()[0].texture->scale(), 1.0f);
}

TEST_F(TextFieldTest, DistanceFieldBitmapFontGivesItsBatchADistanceFieldStyle) {
    std::string xml = MiniBitmapFont::xml("field");
    // The element has to stand inside the font's XML, so it is put in just before the list of
    // glyphs.
    xml.insert(xml.find("<chars"), "<distanceField fieldType=\"sdf\" distanceRange=\"4\"/>");
    TextField::registerCompositor(std::make_shared<BitmapFont>(Texture::placeholder(256, 22), xml),
                                  "field");
    TextField::registerCompositor(BitmapFont::builtIn("plain"), "plain");
    TextField field(200, 50, "AB", format("field", 16));
    // Called for its effect, not its result: the text must be composed before the batch has a
    // style to look at.
    field.textBounds();
    auto* batch = dynamic_cast<MeshBatch*>(field.meshBatchContainer().getChildByName("batch_0"));
    ASSERT_TRUE(batch);
    auto style = std::dynamic_pointer_cast<DistanceFieldStyle>(batch->style());
    ASSERT_TRUE(style);
    // With these numbers the softness is 8 / 64 = 0.125.
    EXPECT_FLOAT_EQ(style->softness(), 8.0f / (16 * 4)); // native size / (size x spread)
    // A recording names the style its draws use.
    RecordingBackend recording;
    Painter painter(recording);
    painter.makeCurrent();
    painter.drawObject(field);
    ASSERT_FALSE(recording.ofKind(DrawKind::Text).empty());
    EXPECT_EQ(recording.ofKind(DrawKind::Text)[0].style, "distanceField");
    // The field keeps its batch when the font changes, so the old style has to be taken off again.
    field.setFormat(format("plain", 16));
    field.textBounds();
    EXPECT_EQ(batch->style(), nullptr);
}

TEST_F(TextFieldTest, BitmapFontOnAPageOfScaleTwoMeasuresInPoints) {
    auto font = std::make_shared<BitmapFont>(Texture::placeholder(512, 44, "page@2x", 2),
                                             MiniBitmapFont::xml("double"));
    // The file says size 8 and line height 9 in pixels; at two pixels a point these become 4 and
    // 4.5.
    EXPECT_EQ(font->size(), 4);
    EXPECT_EQ(font->lineHeight(), 4.5);
    TextField::registerCompositor(font, "double");
    // At its native size the glyphs are half as wide as the same file's on a scale-1 page.
    TextField field(200, 50, "AB", format("double", 4));
    EXPECT_EQ(field.textBounds().width, 4.5);
}
