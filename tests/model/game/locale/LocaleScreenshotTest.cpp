#include "LocaleFixture.h"

#include "game/locale/LineFit.h"
#include "game/locale/LocaleData.h"
#include "game/locale/LocaleFont.h"
#include "kit/display/Utf8.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"
#include "support/kit/LogCapture.h"
#include "BuildPaths.h"

namespace {

using lumenkit::Text;

constexpr int W = 320;
constexpr int LINE = 50;

// Each shipped language drawn for real in its own game font on the GL backend: its name,
// and on the right only the name's characters beyond ASCII, which only the language's
// own font can draw.
class LocaleScreenshotTest : public LocaleFixture {
protected:
    void SetUp() override {
        LocaleFixture::SetUp();
        if (HasFatalFailure()) return;
        usebuiltdata();
        // A line for each listed language.
        H = LINE *
            static_cast<int>(lumenkit::Data::loadtext("locale/supportedlanguages.txt").size());
        auto& g = lumenkit::Gfx::state();
        g.screenwidth = W;
        g.screenheight = H;
        g.screenwidthmid = W / 2;
        g.screenheightmid = H / 2;
        g.drawto = lumenkit::starlingmods::LumenkitRenderTexture::create(W, H);
        g.drawto->clear(0, 0);
        Text::init();
    }
    void TearDown() override {
        lumenkit::Gfx::state().drawto.reset();
        lumenkit::Gfx::state().screenwidth = 0;
        LocaleFixture::TearDown();
    }
    static int inked(const kit::gpu::Bitmap& b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += rgba(b, x, y)[3] > 128;
        return n;
    }
    static std::string beyondascii(const std::string& text) {
        std::string out;
        for (char32_t c : kit::display::Utf8::decode(text))
            if (c > 0x7F) out += kit::display::Utf8::encode(c);
        return out;
    }
    int H = 0;
};

TEST_F(LocaleScreenshotTest, EachLanguageDrawsItsOwnGlyphs) {
    MyLocale::init("en");
    const auto langs = shippedlanguages();
    const int n = static_cast<int>(langs.size());
    std::vector<std::string> special;
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(MyLocale::changeto(langs[i], false));
        // The switch selected the language's game font in the framework.
        EXPECT_EQ(Text::get_font(), MyLocale::state().gamefont->font);
        EXPECT_EQ(MyLocale::state().currentfont, MyLocale::state().gamefont);
        Text::display(4, i * LINE + 4, MyLocale::languagename(langs[i], langs[i]), 0xFFFFFF);
        special.push_back(beyondascii(MyLocale::translate("Choose your language") +
                                      MyLocale::languagename(langs[i], langs[i])));
        Text::display(220, i * LINE + 4, special.back().substr(0, 12), 0xFFFFFF);
    }
    kit::gpu::Bitmap b;
    ASSERT_TRUE(backend().readPixels(lumenkit::Gfx::state().drawto->texture().get(), b));
    std::string error;
    EXPECT_TRUE(b.writePng(std::string(ROLLMIRE_DATA) + "/../locale-screenshot.png", error))
        << error;
    for (int i = 0; i < n; ++i) {
        EXPECT_GT(inked(b, 0, i * LINE, 215, (i + 1) * LINE), 100) << langs[i];
        if (special[i].empty())
            EXPECT_EQ(inked(b, 215, i * LINE, W, (i + 1) * LINE), 0);
        else
            EXPECT_GT(inked(b, 215, i * LINE, W, (i + 1) * LINE), 40) << langs[i];
    }
    EXPECT_EQ(logged("ERROR"), 0) << log();
}

} // namespace

namespace {

TEST_F(LocaleScreenshotTest, BoundsMeasureInTheGivenFontRole) {
    Symbol::init(); // before any font is made, as at start-up
    MyLocale::init("en");
    const auto& s = MyLocale::state();
    const Symbol::Size body = Symbol::bounds("Back", s.gamefont);
    const Symbol::Size header = Symbol::bounds("Back", s.headerfont);
    EXPECT_GT(body.width, 20);
    EXPECT_GT(header.width, body.width);
    EXPECT_GT(header.height, body.height);
    // Composing a text anew makes its font current, as drawing it would; the current font
    // measures when none is given; a text composed before changes nothing.
    EXPECT_EQ(s.currentfont, s.headerfont);
    EXPECT_EQ(Text::get_font(), s.headerfont->font);
    EXPECT_EQ(Symbol::bounds("Back").width, header.width);
    s.gamefont->change();
    EXPECT_EQ(Symbol::bounds("Back", s.headerfont).width, header.width);
    EXPECT_EQ(s.currentfont, s.gamefont);
    // A font for capitals only measures the text as it will show.
    EXPECT_EQ(Symbol::bounds("back", s.captionfont).width,
              Symbol::bounds("BACK", s.captionfont).width);
    EXPECT_GT(Symbol::bounds("[sword]x").width, Symbol::bounds("x").width);
}

} // namespace

namespace {

// A character that no baked font holds (a runic letter) is drawn as a hollow box, in every
// language's font.
TEST_F(LocaleScreenshotTest, ACharacterNoFontHoldsShowsAsAHollowBox) {
    MyLocale::init("en");
    const auto langs = shippedlanguages();
    const int n = static_cast<int>(langs.size());
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(MyLocale::changeto(langs[i], false));
        Text::display(4, i * LINE + 4, "\u16A0", 0xFFFFFF);
    }
    kit::gpu::Bitmap b;
    ASSERT_TRUE(backend().readPixels(lumenkit::Gfx::state().drawto->texture().get(), b));
    for (int i = 0; i < n; ++i) {
        int x0 = W, y0 = H, x1 = -1, y1 = -1;
        for (int y = i * LINE; y < (i + 1) * LINE; ++y)
            for (int x = 0; x < W; ++x)
                if (rgba(b, x, y)[3] > 128) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        ASSERT_GE(x1 - x0, 6) << langs[i];
        ASSERT_GE(y1 - y0, 8) << langs[i];
        // Its four sides are drawn and its middle is empty.
        const int mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        EXPECT_GT(rgba(b, x0 + 1, my)[3] + rgba(b, x0, my)[3], 128) << langs[i];
        EXPECT_GT(rgba(b, x1 - 1, my)[3] + rgba(b, x1, my)[3], 128) << langs[i];
        EXPECT_GT(rgba(b, mx, y0)[3] + rgba(b, mx, y0 + 1)[3], 128) << langs[i];
        EXPECT_GT(rgba(b, mx, y1)[3] + rgba(b, mx, y1 - 1)[3], 128) << langs[i];
        EXPECT_LT(rgba(b, mx, my)[3], 64) << langs[i];
    }
}

} // namespace

namespace {

// A role that names an English alternate composes English text (digits and markup
// included) in it, and its own script in its own face.
TEST_F(LocaleScreenshotTest, EnglishTextTakesTheRoleAlternate) {
    MyLocale::init("en");
    const auto ja = LocaleData::fromfiles("ja");
    const auto& english = MyLocale::state().locales.at("en")->gamefont;
    const auto& font = ja->gamefont;
    ASSERT_TRUE(font->usealternate);
    font->alternate = english->copy();
    EXPECT_EQ(&font->fortext("[sword] 12 Rusty Sword"), font->alternate.get());
    EXPECT_EQ(&font->fortext("錆びた剣 12"), font.get());
    const double inenglish = Symbol::bounds("Rusty Sword", english).width;
    EXPECT_EQ(Symbol::bounds("Rusty Sword", font).width, inenglish);
    font->usealternate = false;
    EXPECT_NE(Symbol::bounds("Rusty Sword", font).width, inenglish);
}

// Japanese, Korean and Chinese text, every language's name in it run together, wrapped to a
// box and drawn in the language's own font: it breaks between ideographs and kana or at
// Korean spaces, no line leaves the box, and every character is the font's own.
TEST_F(LocaleScreenshotTest, EastAsianTextWrapsInsideItsBox) {
    MyLocale::init("en");
    constexpr int X = 10, BOX = 200;
    struct Case {
        const char* lang;
        const char* joiner;
    };
    const Case cases[] = {{"ja", "、"}, {"ko", ", "}, {"sc", "、"}, {"tc", "、"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const auto record = LocaleData::fromfiles(c.lang);
        const auto& font = record->gamefontsmall;
        std::string text;
        for (const char* other : {"en", "ru", "de", "fr", "es", "it", "pl", "ie"})
            text += (text.empty() ? "" : std::string(c.joiner)) + record->languagenames.at(other);
        testsupport::LogCapture captured;
        const auto lines = LineFit::wrapped({text}, BOX, font);
        EXPECT_GE(lines.size(), 3u);
        lumenkit::Gfx::state().drawto->clear(0, 0);
        int y = 4;
        for (const std::string& line : lines) {
            const Symbol::Size size = Symbol::bounds(line, font);
            EXPECT_LE(size.width, BOX) << line;
            // A line never starts with a closing mark.
            EXPECT_NE(line.rfind("、", 0), 0u) << line;
            font->fortext(line).change();
            Text::display(X, y, line, 0xFFFFFF);
            y += size.height;
        }
        EXPECT_LE(y, H);
        for (const std::string& line : captured.lines())
            EXPECT_EQ(line.find("not found in"), std::string::npos) << line;
        kit::gpu::Bitmap b;
        ASSERT_TRUE(backend().readPixels(lumenkit::Gfx::state().drawto->texture().get(), b));
        std::string error;
        EXPECT_TRUE(
            b.writePng(std::string(ROLLMIRE_DATA) + "/../locale-wrap-" + c.lang + ".png", error))
            << error;
        EXPECT_GT(inked(b, X, 0, X + BOX, H), 400);
        EXPECT_EQ(inked(b, X + BOX + 2, 0, W, H), 0);
    }
    EXPECT_EQ(logged("ERROR"), 0) << log();
}

} // namespace

// Running text in a box fills each line before it breaks, where balanced lines left half the
// box bare, and brings a word down rather than leave the last one alone on its line.
TEST_F(LocaleScreenshotTest, RunningTextFillsItsLinesAndLeavesNoWordAlone) {
    MyLocale::init("en");
    const auto& font = MyLocale::state().locales.at("en")->gamefont;
    const std::string text = "one more damage on every swing of the rusty sword";
    const double width = Symbol::bounds("one more damage on every swing of the", font).width + 2;
    const auto filled = LineFit::filled({text}, width, font);
    const auto balanced = LineFit::wrapped({text}, width, font);
    ASSERT_EQ(filled.size(), 2u);
    ASSERT_EQ(balanced.size(), 2u);
    EXPECT_GT(Symbol::bounds(filled[0], font).width, Symbol::bounds(balanced[0], font).width);
    for (const auto& line : filled) EXPECT_LE(Symbol::bounds(line, font).width, width) << line;
    const double orphaning =
        Symbol::bounds("one more damage on every swing of the rusty", font).width + 2;
    const auto unorphaned = LineFit::filled({text}, orphaning, font);
    ASSERT_EQ(unorphaned.size(), 2u);
    EXPECT_EQ(unorphaned[1], "rusty sword");
}
