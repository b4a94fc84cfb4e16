#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kit/display/MeshBatch.h"
#include "kit/display/RenderTexture.h"
#include "kit/display/TextField.h"
#include "kit/display/TextFormat.h"
#include "kit/display/TextMeshBatch.h"
#include "kit/display/TrueTypeFont.h"
#include "kit/gpu/GlTest.h"
#include "kit/gpu/Matrix.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Text.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"
#include "starling/text/ExtendedBitmapFont.h"
#include "starling/text/TextLocale.h"
#include "support/kit/LogCapture.h"
#include "BuildPaths.h"

using lumenkit::Text;

namespace {

constexpr int W = 128, H = 96;

// Text drawn for real into a render texture on the GL backend, with the fonts and the
// symbol sheet baked into the build's data folder, checked by probing pixels.
class TextDrawTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        lumenkit::Data::state().reset();
        lumenkit::Data::addsource(
            std::make_shared<lumenkit::FolderSource>(std::string(ROLLMIRE_DATA) + "/.."));
        lumenkit::Data::initassets();
        lumenkit::Debug::state().reset();
        starling::text::TextLocale::reset();
        auto& loc = starling::text::TextLocale::state();
        // The game's tile numbers of the two symbols.
        loc.symboltile = {{"heart", 18}, {"star", 19}};
        loc.symbolcol.assign(20, 0);
        loc.symbolcol[18] = 0xFD5E6C;
        loc.symbolcol[19] = 0xFFF830;
        loc.symbolxadvance.assign(20, 90);
        reset();
        auto& g = lumenkit::Gfx::state();
        g.screenwidth = W;
        g.screenheight = H;
        g.screenwidthmid = W / 2;
        g.screenheightmid = H / 2;
        g.drawto = lumenkit::starlingmods::LumenkitRenderTexture::create(W, H);
        g.drawto->clear(0, 0);
        testsupport::LogCapture captured;
        Text::init();
        Text::defaultfont();
    }
    void TearDown() override {
        lumenkit::Gfx::state().drawto.reset();
        lumenkit::Gfx::state().screenwidth = 0;
        reset();
        starling::text::TextLocale::reset();
        lumenkit::Data::state().reset();
        lumenkit::Debug::state().reset();
    }
    static void reset() {
        Text::reset();
        kit::display::TextField::reset();
        kit::display::TrueTypeFont::reset();
    }
    kit::gpu::Bitmap pixels() {
        kit::gpu::Bitmap b;
        EXPECT_TRUE(backend().readPixels(lumenkit::Gfx::state().drawto->texture().get(), b));
        return b;
    }
    static int alpha(const kit::gpu::Bitmap& b, int x, int y) { return rgba(b, x, y)[3]; }
    // Opaque pixels inside a rectangle.
    static int inked(const kit::gpu::Bitmap& b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += alpha(b, x, y) > 128;
        return n;
    }
};

} // namespace

TEST_F(TextDrawTest, BuiltInFontDrawsItsPixelsExactly) {
    // "I" is ###/.#./.#./.#./.#./### in rows 1 to 6.
    Text::display(2, 2, "I", 0xFF0000);
    Text::set_size(2);
    Text::display(20, 2, "I", 0x00FF00);
    const auto b = pixels();
    EXPECT_TRUE(near(rgba(b, 2, 3), {255, 0, 0, 255}));
    EXPECT_TRUE(near(rgba(b, 4, 3), {255, 0, 0, 255}));
    EXPECT_TRUE(near(rgba(b, 3, 4), {255, 0, 0, 255}));
    EXPECT_EQ(alpha(b, 2, 4), 0);
    EXPECT_EQ(alpha(b, 2, 2), 0);
    EXPECT_TRUE(near(rgba(b, 20, 4), {0, 255, 0, 255}));
    EXPECT_TRUE(near(rgba(b, 25, 5), {0, 255, 0, 255}));
    EXPECT_EQ(alpha(b, 20, 6), 0);
    EXPECT_EQ(inked(b, 0, 0, 10, 12), 10);
}

TEST_F(TextDrawTest, AnchoredRotatedAndWrappedText) {
    Text::display(Text::CENTER, Text::BOTTOM, "I");
    Text::rotation(90);
    Text::display(40, 10, "I", 0x0000FF);
    Text::rotation(0);
    Text::set_wordwrap(12);
    Text::display(70, 10, "II II");
    const auto b = pixels();
    // Centred: the 3-pixel "I" spans x 62..64 (floor(64 - 1.5)); at the bottom (96 - 9)
    // its top bar is row 88 and its stem (column 63) starts at row 89.
    EXPECT_EQ(alpha(b, 62, 88), 255);
    EXPECT_EQ(alpha(b, 63, 89), 255);
    EXPECT_EQ(alpha(b, 64, 89), 0);
    EXPECT_EQ(alpha(b, 61, 88), 0);
    // Turned a quarter clockwise about its origin: the top bar (row 1) becomes column 38.
    EXPECT_TRUE(near(rgba(b, 38, 10), {0, 0, 255, 255}));
    EXPECT_TRUE(near(rgba(b, 38, 12), {0, 0, 255, 255}));
    EXPECT_EQ(alpha(b, 41, 10), 0);
    // Wrapped after the space: the second word starts a line 9 pixels lower.
    EXPECT_EQ(alpha(b, 71, 11), 255);
    EXPECT_EQ(alpha(b, 71, 20), 255);
    EXPECT_EQ(inked(b, 78, 8, 100, 30), 0);
}

TEST_F(TextDrawTest, BakedBitmapFontAndInlineSymbols) {
    Text::setfont("rollmire", "", 32);
    auto font = std::dynamic_pointer_cast<starling::text::ExtendedBitmapFont>(
        kit::display::TextField::getCompositor("rollmire"));
    ASSERT_TRUE(font) << "baked font missing from " << ROLLMIRE_DATA;
    const auto h = font->getChar('H');
    Text::display(4, 4, "H", 0xFF0000);
    Text::display(40, 4, "[heart]", 0xFFFFFF);
    const auto b = pixels();
    // The left stem: a pixel in from the first inked column of the glyph's middle row (its
    // rectangle has a clear border).
    const int midY = 4 + static_cast<int>(2 + h->yOffset() + h->height() / 2);
    int stemX = 4 + static_cast<int>(h->xOffset());
    while (stemX < 4 + h->xOffset() + h->width() && alpha(b, stemX, midY) == 0) ++stemX;
    ++stemX;
    EXPECT_TRUE(near(rgba(b, stemX, midY), {255, 0, 0, 255}, 40)) << stemX << "," << midY;
    EXPECT_EQ(alpha(b, 4 + static_cast<int>(h->xOffset() + h->width() / 2), 4 + 2), 0);
    // The heart tile is drawn in its own colours at 32/90 of 90 pixels.
    EXPECT_TRUE(near(rgba(b, 40 + 16, 4 + 14), {0xE0, 0x41, 0x3B, 255}, 30));
    EXPECT_EQ(alpha(b, 40 + 16, 4 + 31), 0);
    EXPECT_TRUE(lumenkit::Debug::state().history.empty());
}

TEST_F(TextDrawTest, RotatedBitmapFontTextTurnsAboutItsOrigin) {
    Text::setfont("rollmire", "", 32);
    auto font = std::dynamic_pointer_cast<starling::text::ExtendedBitmapFont>(
        kit::display::TextField::getCompositor("rollmire"));
    ASSERT_TRUE(font);
    const auto h = font->getChar('H');
    Text::rotation(180);
    Text::display(100, 60, "H");
    Text::rotation(0);
    const auto b = pixels();
    const int left = 100 - static_cast<int>(h->xOffset() + h->width());
    const int top = 60 - static_cast<int>(2 + h->yOffset() + h->height());
    EXPECT_GT(inked(b, left - 1, top - 1, 101, 61 - static_cast<int>(2 + h->yOffset())), 40);
    EXPECT_EQ(inked(b, 100, 61, W, H), 0);
}

TEST_F(TextDrawTest, TrueTypeTextInkStaysInsideItsBounds) {
    for (bool highres : {false, true}) {
        lumenkit::Gfx::state().drawto->clear(0, 0);
        Text::setfont("dejavusans", "", 20, highres);
        const double w = Text::width("Hi"), h = Text::height("Hi");
        Text::display(10, 10, "Hi", 0xFFFFFF);
        const auto b = pixels();
        EXPECT_GT(inked(b, 10, 10, 10 + int(w), 10 + int(h)), 40) << highres;
        EXPECT_EQ(inked(b, 0, 0, W, 9) + inked(b, 0, 11 + int(h), W, H), 0) << highres;
        EXPECT_EQ(inked(b, 12 + int(w), 0, W, H), 0) << highres;
        Text::setfont("default");
    }
}

TEST_F(TextDrawTest, DistanceFieldFontStaysSharpWhenEnlarged) {
    Text::setfont("rollmire_sdf", "", 64); // twice the baked size
    Text::display(0, 0, "I", 0xFFFFFF);
    const auto drawn = pixels();
    // Across the middle of the stem: about 2 x 3.3 pixels inked, edges a pixel soft.
    int full = 0, soft = 0;
    for (int x = 0; x < W; ++x) {
        const int a = alpha(drawn, x, 40);
        full += a >= 128;
        soft += a > 8 && a < 247;
    }
    EXPECT_NEAR(full, 7, 2);
    EXPECT_LE(soft, 4);
    EXPECT_TRUE(lumenkit::Debug::state().history.empty());
}

// Card text at 1280 x 720 draws the baked 32-pixel font at a quarter: every letter, thin ones
// too, alone at its laid-out place and at any fraction of a pixel, still leaves a visible mark
// (a quarter of full ink or more; a dropped letter leaves none).
TEST_F(TextDrawTest, SmallBitmapFontTextKeepsEveryLetter) {
    Text::setfont("latin", "", 32);
    auto font = std::dynamic_pointer_cast<starling::text::ExtendedBitmapFont>(
        kit::display::TextField::getCompositor("latin"));
    ASSERT_TRUE(font) << "baked font missing from " << ROLLMIRE_DATA;
    kit::display::TextFormat format;
    format.horizontalAlign = format.verticalAlign = "left";
    const std::string text = "Gain 1 shield; fill it!";
    for (double size : {8.0, 10.0, 12.0}) {
        format.size = size;
        const auto chars = font->bounds(text, format).charLocations;
        ASSERT_EQ(chars.size(), text.size() - 4) << "the spaces draw nothing";
        for (const auto& loc : chars)
            for (double shift : {0.0, 0.25, 0.5, 0.75}) {
                kit::display::MeshBatch batch;
                kit::display::TextMeshBatch::addGlyph(batch, loc, 0xFFFFFF, 1, "bilinear");
                kit::gpu::Matrix at;
                at.translate(4 + shift - std::floor(loc.x), 4 + shift - std::floor(loc.y));
                auto target = kit::display::RenderTexture::create(24, 24);
                target->clear(0, 0);
                target->draw(batch, &at);
                kit::gpu::Bitmap b;
                ASSERT_TRUE(backend().readPixels(target.get(), b));
                int darkest = 0;
                for (int y = 0; y < b.height; ++y)
                    for (int x = 0; x < b.width; ++x) darkest = std::max(darkest, alpha(b, x, y));
                EXPECT_GE(darkest, 64) << "'" << static_cast<char>(loc.glyph->charID())
                                       << "' at size " << size << ", shifted " << shift;
            }
    }
}
