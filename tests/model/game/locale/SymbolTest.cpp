/*
 * Tests how a line with [name] markup turns into drawing calls. A recording canvas takes the place
 * of the real one and writes each request down as text, so a test prints a line and compares the
 * list of calls, including their order and positions. The fixture sets up a known font, kerning
 * and symbol table before each test, which makes the expected coordinates computable by hand.
 * Symbol, locale and debug state are global and partly carry over from one print to the next, so
 * the order of prints within a test can matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/locale/LocaleFont.h"
#include "game/locale/MyLocale.h"
#include "game/locale/Symbol.h"
#include "game/locale/SymbolCanvas.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Text.h"
#include "starling/text/TextLocale.h"

namespace {

// Lists what Symbol.print asks of the framework, one call a line; every character is 10
// pixels wide and the text size starts at 20.
class RecordingCanvas : public SymbolCanvas {
public:
    std::vector<std::string> calls;
    double size = 20;
    int alignment = lumenkit::Text::LEFT;

    int align() override { return alignment; }
    double textsize() override { return size; }
    void settextsize(double s) override {
        // Setting the size it already has is not recorded, so expected lists show real changes of
        // size only.
        if (s != size) add("size " + num(s));
        size = s;
    }
    void display(int x, int y, const std::string& text, int colour, double alpha) override {
        std::ostringstream o;
        // Colours are written in hexadecimal, and the alpha is added only when it differs from 1.
        o << "text " << x << "," << y << " '" << text << "' " << std::hex << colour;
        if (alpha != 1) o << " alpha " << alpha;
        calls.push_back(o.str());
    }
    // The width ignores the text size, so characters advance by 10 even after a size change.
    double textwidth(const std::string&) override { return 10; }
    void imagescale(double s) override {
        // Scale 1 is left out of the record: a tile without a scale line before it was drawn at
        // full size.
        if (s != 1) add("scale " + num(s));
    }
    void imagealpha(double) override {}
    void drawimage(int x, int y, const std::string& name) override {
        add("image " + std::to_string(x) + "," + std::to_string(y) + " " + name);
    }
    int imagewidth(const std::string&) override { return 30; }
    void drawtile(int x, int y, const std::string& sheet, int tile) override {
        add("tile " + std::to_string(x) + "," + std::to_string(y) + " " + sheet + " " +
            std::to_string(tile));
    }

private:
    void add(std::string s) { calls.push_back(std::move(s)); }
    static std::string num(double v) {
        std::ostringstream o;
        o << v;
        return o.str();
    }
};

class SymbolTest : public ::testing::Test {
protected:
    // The symbol table is built first and the recording canvas put in afterwards, so the tests
    // draw to the recorder.
    void SetUp() override {
        MyLocale::reset();
        Symbol::init();
        canvas = std::make_shared<RecordingCanvas>();
        Symbol::state().canvas = canvas;
        auto& s = MyLocale::state();
        s.currentlanguage = "en";
        s.currentkerning = 1.0;
        s.currentfont = std::make_shared<LocaleFont>("f", "", 20, "a", 45, 4, 0, 2);
        lumenkit::Debug::state().reset();
    }
    void TearDown() override {
        Symbol::reset();
        MyLocale::reset();
        lumenkit::Debug::state().reset();
    }
    std::vector<std::string> print(const std::string& text, int colour = 0xFFFFFF) {
        // Clearing makes each result hold the calls of one print alone, but the state in Symbol is
        // kept between prints.
        canvas->calls.clear();
        Symbol::print(0, 100, text, colour);
        return canvas->calls;
    }
    using Calls = std::vector<std::string>;
    std::shared_ptr<RecordingCanvas> canvas;
};

TEST_F(SymbolTest, NamesIgnoreCaseButNotSpaces) {
    // The record is the same for any mix of upper and lower case, while a name with spaces around
    // it is a different, undefined name and is drawn as tile 0.
    const Calls sword = {"scale 0.5", "tile 0,130 ui/symbols 12"};
    EXPECT_EQ(print("[SWORD]"), sword);
    EXPECT_EQ(print("[Sword]"), sword);
    // Tile 0 at scale 0.5: y 100 + 65 x 0.5 = 132, less heightoffset 4, plus yoffset 2.
    EXPECT_EQ(print("[ sword ]"), (Calls{"scale 0.5", "tile 0,130 ui/symbols 0"}));
    EXPECT_EQ(lumenkit::Debug::state().history.back(), "Error: No symbol \" sword \" defined.");
    lumenkit::Debug::state().reset();
    // Empty and blank names draw nothing and, unlike an unknown name, log no error.
    EXPECT_EQ(print("[][ \t]"), Calls{});
    EXPECT_TRUE(lumenkit::Debug::state().history.empty());
}

TEST_F(SymbolTest, PlainCharactersReplacementsAndOpenNames) {
    // A closing bracket without an opening one is an ordinary character.
    EXPECT_EQ(print("a]b"),
              (Calls{"text 0,100 'a' ffffff", "text 10,100 ']' ffffff", "text 20,100 'b' ffffff"}));
    // A name that is never closed is dropped to the end of the line, and the text before it is
    // still drawn.
    EXPECT_EQ(print("x[sword"), Calls{"text 0,100 'x' ffffff"});
    EXPECT_EQ(print("x_y"),
              (Calls{"text 0,100 'x' ffffff", "text 10,100 ' ' ffffff", "text 20,100 'y' ffffff"}));
    // Characters with a meaning of their own in markup or tables are reached by name: an
    // underscore alone prints as a space, so [underscore] is needed for a real one.
    EXPECT_EQ(
        print("[_][;][quote][semicolon][underscore][openbracket]"),
        (Calls{"text 0,100 ' ' ffffff", "text 10,100 ',' ffffff", "text 20,100 '\"' ffffff",
               "text 30,100 ';' ffffff", "text 40,100 '_' ffffff", "text 50,100 '[' ffffff"}));
    EXPECT_EQ(print(""), Calls{});
}

TEST_F(SymbolTest, ColoursFollowSymbolsUntilASpace) {
    // After the heart, its colour holds for "5" and ends at the space, where the colour passed to
    // print returns, not the earlier red. The pen goes from 30 to 75 over the tile, as a tile
    // advances 90 at full size and 45 at scale 0.5.
    EXPECT_EQ(print("[red]AB [heart]5 dmg", 0xDDDDDD),
              (Calls{"text 0,100 'A' fd5e6c", "text 10,100 'B' fd5e6c", "text 20,100 ' ' fd5e6c",
                     "scale 0.5", "tile 30,130 ui/symbols 18", "text 75,100 '5' fd5e6c",
                     "text 85,100 ' ' dddddd", "text 95,100 'd' dddddd", "text 105,100 'm' dddddd",
                     "text 115,100 'g' dddddd"}));
    // The underscore is drawn as a space but does not end the symbol's colour, so a number can be
    // set apart and still match its icon.
    EXPECT_EQ(print("[heart]_3"), (Calls{"scale 0.5", "tile 0,130 ui/symbols 18",
                                         "text 45,100 ' ' fd5e6c", "text 55,100 '3' fd5e6c"}));
}

TEST_F(SymbolTest, SizesCompoundAndScaleTiles) {
    // Sizes multiply: 20 x 0.75 = 15, then 15 x 0.75 = 11.25. The starting size is put back at the
    // end of the line, so later text is not affected.
    EXPECT_EQ(print("[small][small]x"),
              (Calls{"size 15", "size 11.25", "text 0,136 'x' ffffff", "size 20"}));
    // Here [normal] records no size change: the 'x' is drawn after "size 30", and 20 comes back
    // only at the end of the line.
    EXPECT_EQ(print("[big][normal]x"), (Calls{"size 30", "text 0,136 'x' ffffff", "size 20"}));
    // After [200%] the tile is drawn at scale 1 and moves the pen 90 pixels.
    EXPECT_EQ(print("[200%][sword]x"),
              (Calls{"size 40", "tile 0,181 ui/symbols 12", "text 90,118 'x' ffffff", "size 20"}));
    // Kerning scales the tile's advance too: 90 x 0.5 x 2 = 90, so the 'x' lands at 90 instead of
    // 45.
    MyLocale::state().currentkerning = 2;
    EXPECT_EQ(print("[sword]x"),
              (Calls{"scale 0.5", "tile 0,130 ui/symbols 12", "text 90,100 'x' ffffff"}));
}

TEST_F(SymbolTest, ImagesUseTheLastTileScale) {
    // Nothing drawn since init: scale 1.
    EXPECT_EQ(print("[lang/lang_ko]x"),
              (Calls{"image 0,96 lang/lang_ko", "text 30,100 'x' ffffff"}));
    // This print is made for its side effect: it leaves the tile scale at 0.5, which the image
    // that follows takes over.
    print("[sword]");
    EXPECT_EQ(print("[lang/lang_ko]"), (Calls{"scale 0.5", "image 0,98 lang/lang_ko"}));
}

TEST_F(SymbolTest, AlignmentMovesTheLineByItsWidth) {
    canvas->alignment = lumenkit::Text::CENTER;
    // Without fonts to compose in, the measured width is 0.
    MyLocale::state().currentfont = nullptr;
    // Centring shifts the line by its measured width, so with a width of 0 it starts at the given
    // x.
    EXPECT_EQ(print("ab"), (Calls{"text 0,100 'a' ffffff", "text 10,100 'b' ffffff"}));
}

TEST_F(SymbolTest, VocabularyAndRedefinitions) {
    // This is a reference to the live state, so the later definitions and the second init show
    // through it.
    const auto& t = starling::text::TextLocale::state();
    // Several names may share a tile, as "star" and "confuse" do.
    EXPECT_EQ(t.symboltile.at("star"), 19);
    EXPECT_EQ(t.symboltile.at("confuse"), 19);
    EXPECT_EQ(t.symboltile.at("dice?"), 0);
    EXPECT_EQ(t.symboltile.at("45%"), Symbol::FONTSIZE);
    EXPECT_EQ(t.symbolsizemap.at("400%"), 4.0);
    EXPECT_EQ(t.symbolsizemap.at("45%"), 0.45);
    EXPECT_EQ(t.symbolsizemap.size(), 80u);
    EXPECT_EQ(t.symboltile.at("lang/lang_tc"), Symbol::IMAGE);
    EXPECT_EQ(t.symbolcol.size(), 32u);
    EXPECT_EQ(t.symboltile.at("survive"), 24);
    // These are the numbers behind the positions in the tests above: 65 down and 90 along at full
    // size, halved at scale 0.5.
    EXPECT_EQ(t.symbolyoff[12], 65);
    EXPECT_EQ(t.symbolyadvance[12], 90);
    EXPECT_EQ(Symbol::state().punctuationsymbols.size(), 20u);

    // Redefining a name replaces its tile, and the per-tile lists grow to reach the new index:
    // tile 40 needs 41 entries where there were 32.
    Symbol::definesymbol("red", 40, 0x123456, 2);
    EXPECT_EQ(t.symboltile.at("red"), 40);
    EXPECT_EQ(t.symbolcol.size(), 41u);
    EXPECT_EQ(t.symbolyoff[40], -1);
    EXPECT_EQ(t.symbolxadvance[40], 13);
    EXPECT_EQ(t.symbolyadvance[40], 0);
    // The name is stored in lower case, so "Red" takes over "red" and turns it from a tile back
    // into a colour.
    Symbol::definecolour("Red", 0x010203);
    EXPECT_EQ(t.symboltile.at("red"), Symbol::COLOUR);
    EXPECT_EQ(t.symbolcolmap.at("red"), 0x010203);
    // A last argument of 7 is accepted, and the symbol then has an advance of 0.
    Symbol::definesymbol("odd", 41, 0xFF, 7);
    EXPECT_EQ(t.symbolxadvance[41], 0);
    // A tile of -2 is not entered under the name at all.
    Symbol::definesymbol("below", -2, 0xFF, 1);
    EXPECT_FALSE(t.symboltile.count("below"));

    // A second init must undo redefinitions, so that "red" has its own colour again.
    Symbol::init();
    EXPECT_EQ(t.symboltile.at("red"), Symbol::COLOUR);
    EXPECT_EQ(t.symbolcolmap.at("red"), 0xFD5E6C);
    // The codes are those of the characters '0' to '9', 48 to 57; the two neighbours check both
    // ends of the range.
    EXPECT_TRUE(Symbol::isnumber(48));
    EXPECT_TRUE(Symbol::isnumber(57));
    EXPECT_FALSE(Symbol::isnumber(47));
    EXPECT_FALSE(Symbol::isnumber(58));
}

} // namespace
