/*
 * Exercises the Text drawing API against a temporary data folder: fonts are found, loaded,
 * selected, measured and drawn, and the outcome is read back. The fixture writes font files to
 * disk, points Data at them and only then starts Text, so its steps must keep their order. Text,
 * Data, Debug, Gfx and the two font registries hold static state, which the fixture resets so that
 * one test cannot colour the next. Tests judge a display call by the matrix and field pool left in
 * Text::state(), by the error history in Debug, or by the draws a recording backend collects.
 */
#include "lumenkit/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "kit/display/FontFixtures.h"
#include "kit/display/TextField.h"
#include "kit/display/TrueTypeFont.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/FolderSource.h"
#include "lumenkit/Fontclass.h"
#include "lumenkit/Fontfile.h"
#include "lumenkit/Gfx.h"
#include "starling/text/ExtendedBitmapFont.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"
#include "kit/display/Painter.h"
#include "kit/display/RecordingBackend.h"
#include "support/kit/LogCapture.h"
#include "support/kit/TempFolder.h"

using lumenkit::Text;
namespace fs = std::filesystem;

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // caller goes on.
    std::ofstream(p, std::ios::binary) << text;
}

void writePng(const fs::path& p, int w, int h) {
    fs::create_directories(p.parent_path());
    std::string error;
    kit::gpu::Bitmap(w, h, 0xFFFFFFFF).writePng(p.string(), error);
}

// A data folder with bitmap fonts (good, without page, with a missing page image, bad
// XML), a TrueType font from the system's font package and a symbol sheet.
class TextTest : public ::testing::Test {
protected:
    // Files come first, then Data, then Text: initassets runs once the folder is complete, and
    // Text is started with the sources already in place.
    void SetUp() override {
        const fs::path fonts = root / "data" / "fonts";
        writeFile(fonts / "mono.fnt", fontfixtures::monoXml());
        writePng(fonts / "mono_0.png", 128, 64);
        // This font has its own name, size and letters, so a merge with mono can be told from mono
        // alone.
        writeFile(fonts / "second.fnt", fontfixtures::monoXml("second", 10, "", "xyz"));
        std::string nopage = fontfixtures::monoXml("nopage");
        // The length runs from the opening tag to 8 characters past the start of the closing one,
        // which is the length of "</pages>", so the whole element goes and the rest stays valid
        // XML.
        nopage.erase(nopage.find("<pages>"), nopage.find("</pages>") + 8 - nopage.find("<pages>"));
        writeFile(fonts / "nopage.fnt", nopage);
        std::string lost = fontfixtures::monoXml("lost");
        // The 10 is the length of "mono_0.png". The font now names a page that is never written to
        // the folder.
        lost.replace(lost.find("mono_0.png"), 10, "gone_0.png");
        writeFile(fonts / "lost.fnt", lost);
        // Cut off inside an attribute, so no XML parser can accept it.
        writeFile(fonts / "bad.fnt", "<font><info face=");
        // The copy is conditional so that a machine without this system font can still run the
        // other tests; the TrueType test asserts its presence itself.
        if (fs::exists(kDejaVu)) fs::copy_file(kDejaVu, fonts / "dejavu.ttf");
        writePng(root / "data" / "graphics" / "ui" / "symbols.png", 900, 90);

        lumenkit::Data::state().reset();
        lumenkit::Data::addsource(std::make_shared<lumenkit::FolderSource>(root.string()));
        lumenkit::Data::initassets();
        lumenkit::Debug::state().reset();
        kit::display::TextField::reset();
        kit::display::TrueTypeFont::reset();
        Text::reset();
        auto& g = lumenkit::Gfx::state();
        // Anchor positions are worked out from these numbers, so the expected values in the
        // alignment test depend on an 800 by 600 screen.
        g.screenwidth = 800;
        g.screenheight = 600;
        g.screenwidthmid = 400;
        g.screenheightmid = 300;
        // The capture must exist before init and defaultfont run, because the trace lines they
        // write are what the start-up test compares.
        testsupport::LogCapture captured;
        Text::init();
        Text::defaultfont();
        startuptrace = captured.lines(testsupport::LogCapture::Channel::Trace);
    }
    void TearDown() override {
        Text::reset();
        kit::display::TextField::reset();
        kit::display::TrueTypeFont::reset();
        lumenkit::Data::state().reset();
        lumenkit::Debug::state().reset();
        lumenkit::Gfx::state().reset();
    }
    // Returned as a copy, so a later reset of Debug does not change a list a test already holds.
    std::vector<std::string> errors() const { return lumenkit::Debug::state().history; }
    // The translation of the matrix left by the latest display call, which is where that text was
    // placed.
    double drawnX() const { return Text::state().fontmatrix.tx; }
    double drawnY() const { return Text::state().fontmatrix.ty; }

    testsupport::TempFolder root{"texttest"};
    std::vector<std::string> startuptrace;
};

} // namespace

TEST_F(TextTest, StartUpLoadsTheBuiltInFontTwiceAndSelectsDefaultAtSizeOne) {
    const auto& s = Text::state();
    EXPECT_EQ(startuptrace, std::vector<std::string>(2, "Adding font null Fallback null"));
    EXPECT_EQ(s.fontfile.size(), 2u);
    // Both loads stay in the list, and the name points at the second one, index 1. The typeface
    // list still gets a single entry.
    EXPECT_EQ(s.fontfileindex.at("default"), 1);
    EXPECT_EQ(Text::get_font(), "default");
    EXPECT_EQ(Text::get_size(), 1);
    ASSERT_EQ(s.typeface.size(), 1u);
    EXPECT_EQ(s.typefaceindex.at("default_1"), 0);
    // Size 1 of the built-in font is a text format of size 8; the size in the typeface key is not
    // the size in the format.
    EXPECT_EQ(s.typeface[0]->tf->format().size, 8);
    EXPECT_EQ(s.typeface[0]->tf->format().font, "default");
}

TEST_F(TextTest, TypefaceKeysUseTheShortestNumber) {
    EXPECT_EQ(Text::typefacekey("F", 24), "F_24");
    EXPECT_EQ(Text::typefacekey("F", 1.5), "F_1.5");
    EXPECT_EQ(Text::typefacekey("F", 0.1), "F_0.1");
}

TEST_F(TextTest, BuiltInFontMeasuresItsGlyphs) {
    // A and B are 4 pixels wide with 1 pixel between; 9 pixels tall.
    EXPECT_EQ(Text::width("AB"), 9);
    EXPECT_EQ(Text::height("AB"), 9);
    // Size multiplies the measure of this font: 9 pixels at size 1 become 18 at size 2, in both
    // directions.
    Text::set_size(2);
    EXPECT_EQ(Text::width("AB"), 18);
    EXPECT_EQ(Text::height(), 18);
}

// A typeface keeps a list of text fields, and a display call takes the next one. resettextfields
// only rewinds the position, so an update allocates fields only when it shows more texts than any
// before it.
TEST_F(TextTest, PoolsGrowPerUpdateAndRewind) {
    Text::resettextfields();
    Text::display(0, 0, "one");
    Text::display(0, 0, "two");
    auto* t = Text::currenttypeface();
    ASSERT_EQ(t->tflist.size(), 2u);
    auto first = t->tflist[0];
    EXPECT_EQ(first->text(), "one");
    Text::resettextfields();
    Text::display(0, 0, "three");
    // After the rewind the same field object is handed out again, now with the new text.
    EXPECT_EQ(t->tf, first);
    Text::display(0, 0, "four");
    Text::display(0, 0, "five");
    // "three" and "four" reuse the two existing fields and "five" adds the third.
    EXPECT_EQ(t->tflist.size(), 3u);
    Text::display(0, 0, "");
    // An empty text takes no field, so the index stays on "five", the third field.
    EXPECT_EQ(t->currenttextfield, 2);
}

TEST_F(TextTest, AlignmentAndAnchors) {
    const std::string text = "Hello";
    const double w = Text::width(text), h = Text::height(text);
    struct Case {
        int align;
        double x, y, ex, ey;
    };
    // Anchors replace a coordinate and may carry an offset: RIGHT - 10 ends 10 pixels short of the
    // right edge. An alignment that is a plain number shifts the text left by it, so 20 turns x
    // 100 into 80. The limit for anchors is tested from both sides: -100000 is still read as an
    // offset from RIGHT, while -99999 is an ordinary coordinate. Fractions are floored, 10.7 to
    // 10.
    const Case cases[] = {
        {Text::LEFT, Text::CENTER, Text::CENTER, std::floor(400 - w * 0.5),
         std::floor(300 - h * 0.5)},
        {Text::LEFT, Text::RIGHT - 10, Text::BOTTOM - 10, std::floor(800 - w) - 10,
         std::floor(600 - h) - 10},
        {Text::CENTER, 100, 50, 100 - std::floor(w * 0.5), 50},
        {Text::RIGHT, 100, 50, 100 - w, 50},
        {20, 100, 50, 80, 50},
        {Text::LEFT, -100000, 5, std::floor(800 - w) + 200000, 5},
        {Text::LEFT, -99999, 5, -99999, 5},
        {Text::LEFT, 10.7, 20.2, 10, 20},
    };
    for (const Case& c : cases) {
        // align() gives access to the stored setting itself, which stays in force for later calls
        // until it is assigned again.
        Text::align() = c.align;
        Text::display(c.x, c.y, text);
        EXPECT_EQ(drawnX(), c.ex) << c.align << " " << c.x;
        EXPECT_EQ(drawnY(), c.ey) << c.align << " " << c.y;
    }
}

TEST_F(TextTest, RotationTurnsAboutThePivotAndReusesAZeroPivotsLastValue) {
    Text::rotation(90, Text::CENTER, Text::CENTER);
    Text::display(100, 100, "AB");
    const auto& s = Text::state();
    EXPECT_EQ(s.tempxpivot, 4); // floor(9 / 2)
    EXPECT_EQ(s.tempypivot, 4);
    // For a quarter turn b is the sine of 90 degrees. The tolerance allows for rounding in the
    // conversion to radians.
    EXPECT_NEAR(s.fontmatrix.b, 1, 1e-4);
    Text::rotation(90, 0, 0);
    // The text is longer on purpose: a pivot worked out afresh from its width would no longer be
    // 4.
    Text::display(100, 100, "ABCDEFGH");
    EXPECT_EQ(s.tempxpivot, 4);
    Text::rotation(0);
    Text::display(100, 100, "AB");
    EXPECT_EQ(s.fontmatrix.b, 0);
}

TEST_F(TextTest, SizesAndFontNames) {
    Text::changesize(-1);
    // A negative size is replaced by 24.
    EXPECT_EQ(Text::get_size(), 24);
    Text::setfont("mono", "", 10);
    // Leaves mono and changes the size under another font, so that a mono typeface of size 12 can
    // only come from the setfont call below.
    Text::set_font("default");
    Text::set_size(12);
    Text::setfont("mono", "", 24);
    const auto& s = Text::state();
    // setfont switches the font before the size, so it passes through mono at the old size 12 and
    // then reaches 24. Both typefaces remain registered.
    EXPECT_TRUE(s.typefaceindex.count("mono_12"));
    EXPECT_TRUE(s.typefaceindex.count("mono_24"));
    EXPECT_EQ(s.typeface[s.currentindex]->tf->format().size, 24);
    // An empty name selects the default font, and names are lowered before use, so "MONO" finds
    // mono. The size survives these changes.
    Text::set_font("");
    EXPECT_EQ(Text::get_font(), "default");
    Text::set_font("MONO");
    EXPECT_EQ(Text::get_font(), "mono");
    EXPECT_EQ(Text::get_size(), 24);
    // The folder has no font of this name, yet the lowered name is still what get_font reports.
    Text::set_font("Title");
    EXPECT_EQ(Text::get_font(), "title");
    EXPECT_EQ(Text::get_size(), 24);
}

TEST_F(TextTest, BitmapFontFilesAreMergedWithTheirFallback) {
    Text::setfont("mono", "second", 1);
    auto* t = Text::currenttypeface();
    // The merged font is registered under both names joined by an underscore, which keeps it apart
    // from mono on its own.
    EXPECT_EQ(t->fontfile->typename_, "mono_second");
    EXPECT_TRUE(kit::display::TextField::getCompositor("mono_second"));
    Text::setfont("mono", "nosuchfallback", 1);
    // A fallback that does not exist is dropped without an error, and the font keeps its plain
    // name.
    EXPECT_EQ(Text::state().fontfile.back()->typename_, "mono");
    EXPECT_TRUE(errors().empty());
}

TEST_F(TextTest, BrokenFontFilesAreReportedOnceByNameAndNotRegistered) {
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"nopage", "ERROR: Bitmap font XML file \"nopage.fnt\" does not reference a .png file."},
        {"lost", "ERROR: Bitmap font XML file \"lost.fnt\" references \"gone_0.png\", which cannot "
                 "be found."},
        {"bad", "ERROR: Bitmap font XML file \"bad.fnt\" is not a valid BMFont XML file."},
        {"nothing", "ERROR: Cannot set font to \"nothing\", no TTF or Bitmap Font found."},
    };
    for (const Case& c : cases) {
        // Clears the history so that the comparison below sees the messages of this case alone.
        lumenkit::Debug::state().reset();
        // Going back to the default font makes every round a real change of font. Three rounds
        // must still leave one message.
        for (int i = 0; i < 3; ++i) {
            Text::setfont(c.name, "", 10);
            Text::display(0, 0, "x");
            Text::setfont("default", "", 1);
        }
        EXPECT_EQ(errors(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_FALSE(kit::display::TextField::getCompositor(c.name)) << c.name;
    }
}

TEST_F(TextTest, TrueTypeFontsRegisterUnderTheirOwnName) {
    ASSERT_TRUE(fs::exists(kDejaVu)) << "scripts/setup installs fonts-dejavu-core";
    Text::setfont("dejavu", "", 20);
    auto* t = Text::currenttypeface();
    EXPECT_EQ(t->fontfile->type, "ttf");
    // The registered name comes from inside the font file, not from the file name "dejavu".
    EXPECT_EQ(t->fontfile->typename_, "DejaVu Sans");
    // A plain TrueType font has no compositor; only the call with the fourth argument set to true,
    // further down, registers one.
    EXPECT_FALSE(kit::display::TextField::getCompositor("DejaVu Sans"));
    const double w = Text::width("Hello");
    // A wide range, because exact advances may differ between builds of the font and its
    // rasteriser.
    EXPECT_GT(w, 40);
    EXPECT_LT(w, 70);
    Text::setfont("dejavu", "", 20);
    // Two entries from start-up plus one for this font; asking again with the same arguments adds
    // none.
    EXPECT_EQ(Text::state().fontfile.size(), 3u);
    Text::setfont("dejavu", "", 20, true);
    // The same file with the flag set counts as a separate font and gets its own entry, once.
    EXPECT_EQ(Text::state().fontfile.size(), 4u);
    EXPECT_TRUE(kit::display::TextField::getCompositor("DejaVu Sans"));
    Text::setfont("dejavu", "", 20, true);
    EXPECT_EQ(Text::state().fontfile.size(), 4u);
}

TEST_F(TextTest, WordWrapWidth) {
    Text::set_wordwrap(-5);
    // A negative width is reported and stored as 0, which means no wrapping, as the end of this
    // test shows.
    EXPECT_EQ(Text::get_wordwrap(), 0);
    EXPECT_EQ(errors(),
              std::vector<std::string>{"Error: Text.wordwrap must be a number greater than 0."});
    const std::string text = "aaaa bbbb cccc dddd";
    const double oneLine = Text::height(text);
    Text::set_wordwrap(30);
    // Four words in 30 pixels need more than two lines, so the height must exceed twice that of
    // one line.
    EXPECT_GT(Text::height(text), oneLine * 2);
    EXPECT_LE(Text::width(text), 30);
    Text::set_wordwrap(0);
    EXPECT_EQ(Text::height(text), oneLine);
}

TEST_F(TextTest, InputCutsToMaximumAndEndsOnResult) {
    auto* t = Text::currenttypeface();
    Text::inputbuffer() = "typed before";
    Text::input(0, 0);
    // The first input call takes the focus and empties the buffer, so keys typed earlier do not
    // leak into the field.
    EXPECT_EQ(Text::inputbuffer(), "");
    EXPECT_TRUE(Text::inputfocus());
    Text::inputmaxlength() = 3;
    Text::inputbuffer() = "abcd";
    // Rewinding first makes currenttextfield count only what the next input call draws.
    Text::resettextfields();
    // False means the entry is not finished; the buffer has still been cut to three characters by
    // this call.
    EXPECT_FALSE(Text::input(0, 0));
    EXPECT_EQ(Text::inputbuffer(), "abc");
    EXPECT_EQ(t->currenttextfield, 0); // full: no cursor drawn
    Text::inputbuffer() = "ab";
    Text::resettextfields();
    Text::align() = Text::CENTER;
    Text::input(100, 0);
    EXPECT_EQ(t->currenttextfield, 1); // buffer and cursor
    EXPECT_EQ(t->tf->text(), "_");
    // The cursor follows the text: the centred "ab" starts at 100 minus half its width, and the
    // cursor stands one full width further on.
    EXPECT_EQ(drawnX(), 100 - std::floor(Text::width("ab") * 0.5) + Text::width("ab"));
    Text::inputbuffer() = "abcd";
    // Fetching the result applies the maximum once more, then empties the buffer and gives up the
    // focus.
    EXPECT_EQ(Text::get_inputresult(), "abc");
    EXPECT_EQ(Text::inputbuffer(), "");
    EXPECT_FALSE(Text::inputfocus());
}

TEST_F(TextTest, DefaultBeforeStartUpIsTheBuiltInFontAndNullKeepsTheFont) {
    // Undoes the start-up done by the fixture, so set_font has to provide the built-in font by
    // itself.
    Text::reset();
    Text::set_font("default");
    EXPECT_EQ(Text::get_font(), "default");
    EXPECT_EQ(Text::currenttypeface()->fontfile->typename_, "default");
    // The literal name "null" leaves the current font as it is and reports nothing.
    Text::set_font("null");
    EXPECT_EQ(Text::get_font(), "default");
    EXPECT_TRUE(errors().empty());
}

TEST_F(TextTest, EachDisplayIsOneTextDrawIntoTheTarget) {
    kit::display::RecordingBackend backend;
    kit::display::Painter painter(backend);
    painter.makeCurrent();
    auto& g = lumenkit::Gfx::state();
    g.drawto = lumenkit::starlingmods::LumenkitRenderTexture::create(800, 600);
    // Drops whatever was recorded while the target was set up, so the list holds only the draws of
    // the two calls below.
    backend.reset();
    Text::align() = Text::RIGHT;
    Text::display(100, 50, "Hello", 0x123456, 0.5);
    Text::display(10, 10, "");
    const auto texts = backend.ofKind(kit::display::DrawKind::Text);
    // Two display calls but one draw: the empty text produces none.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Hello");
    // With right alignment x 100 is the right edge, so left edge plus width must give it back.
    EXPECT_FLOAT_EQ(texts[0].x + texts[0].width, 100);
    EXPECT_FLOAT_EQ(texts[0].y, 50);
    EXPECT_FLOAT_EQ(texts[0].alpha, 0.5f);
    EXPECT_EQ(texts[0].color, 0x123456u);
}

TEST_F(TextTest, PackedFontPagesComeBeforeLooseFiles) {
    auto& g = lumenkit::Gfx::state();
    auto packed = kit::display::Texture::placeholder(128, 64, "packed");
    // The packed page is entered under its path without extension, both in the texture store and
    // in the image index, while mono_0.png also lies in the folder.
    g.starlingassets = std::make_unique<lumenkit::Gfx::AssetStore>();
    g.starlingassets->textures["fonts/mono_0"] = packed;
    g.imageindex["fonts/mono_0"] = 0;
    Text::setfont("mono", "", 10);
    auto font = std::dynamic_pointer_cast<starling::text::ExtendedBitmapFont>(
        kit::display::TextField::getCompositor("mono"));
    ASSERT_TRUE(font);
    // Compares the texture objects themselves; the loose page has the same 128 by 64 size, so
    // dimensions could not tell them apart.
    EXPECT_EQ(font->texture(), packed);
    // The font reports the size given in its file, not the 10 asked for.
    EXPECT_EQ(font->size(), 32);
    EXPECT_EQ(font->lineHeight(), 32);
}
