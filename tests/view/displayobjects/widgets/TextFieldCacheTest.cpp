/*
 * Covers text fields and the cache of measured text they share. Entries are keyed by text and
 * font, and a field holds the entry it was drawn with; marking an entry with forceredraw is how a
 * change reaches the other fields that use it. Later tests cover placement, and the Print and
 * PartialPrint wrappers, which own a field and change it in place from one print to the next. Most
 * checks compare entries before and after a draw, so the order of draw, change and draw matters.
 */
#include "view/displayobjects/WidgetFixture.h"

#include "displayobjects/widgets/PartialPrint.h"
#include "displayobjects/widgets/Print.h"

using displayobjects::LumenkitTextField;
using displayobjects::PartialPrint;
using displayobjects::Print;

namespace {

class TextFieldCacheTest : public WidgetFixture {};

// Before any language is loaded (a tool, a test) a field is set in the built-in font: it
// measures its text and names no font file that is not there.
TEST_F(TextFieldCacheTest, AFieldBeforeAnyLanguageIsSetInTheBuiltInFont) {
    MyLocale::state().gamefont = nullptr;
    // The log is shared, so it is emptied first; the loop below then sees just the lines this
    // field caused.
    lumenkit::Debug::state().history.clear();
    LumenkitTextField field(0, 0, "Hello");
    field.draw();
    EXPECT_GT(field.width, 0);
    for (const auto& line : lumenkit::Debug::state().history)
        EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

TEST_F(TextFieldCacheTest, EntriesAreKeyedByTextAndFontAndShared) {
    auto& l = MyLocale::state();
    // The first two fields agree in text and font and the third differs in font alone, so three
    // fields make two entries.
    LumenkitTextField a(0, 0, "Hello"), b(0, 0, "Hello"),
        c(0, 0, "Hello", 0xFFFFFF, 1, l.headerfont);
    a.draw();
    b.draw();
    c.draw();
    auto& cache = LumenkitTextField::printcache();
    ASSERT_EQ(cache.size(), 2u);
    EXPECT_TRUE(cache.count(LumenkitTextField::cachekey("Hello", *l.gamefont)));
    EXPECT_TRUE(cache.count(LumenkitTextField::cachekey("Hello", *l.headerfont)));
    EXPECT_EQ(a.textcache, b.textcache) << "one entry for the same text and font";
    EXPECT_GT(a.width, 0);
    EXPECT_EQ(a.width, a.textcache->width);
    EXPECT_FALSE(a.textcache->forceredraw);

    // A changed text moves only that field to a new entry; the other re-measures once.
    const auto old = a.textcache;
    a.set_text("Goodbye");
    EXPECT_TRUE(a.attached) << "a new text draws at once";
    EXPECT_NE(a.textcache, old);
    // The mark sits on the entry, not on a field. The second field still uses this entry, so its
    // own next draw does the measuring and takes the mark off.
    EXPECT_TRUE(old->forceredraw);
    EXPECT_EQ(b.kitfield()->text(), "Hello");
    b.draw();
    EXPECT_FALSE(old->forceredraw);

    // The same value again marks nothing.
    a.set_text("Goodbye");
    a.set_col(0xFFFFFF);
    EXPECT_FALSE(a.textcache->forceredraw);
}

TEST_F(TextFieldCacheTest, ClearingKeepsSkipclearAndLanguageChangeRedraws) {
    LumenkitTextField kept(0, 0, "Kept"), plain(0, 0, "Plain");
    kept.skipclear = true;
    kept.draw();
    plain.draw();
    // Keeps hold of the old entry so it can still be examined once the cache has dropped it.
    const auto plainentry = plain.textcache;
    LumenkitTextField::clearcache();
    auto& cache = LumenkitTextField::printcache();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache.count(LumenkitTextField::cachekey("Kept", *MyLocale::state().gamefont)));
    EXPECT_TRUE(plainentry->forceredraw) << "a destroyed entry forces the next draw";
    EXPECT_FALSE(plainentry->format);
    EXPECT_TRUE(onscreen(plain.kitfield())) << "still shows its text until its next draw";
    plain.draw();
    // The mark on the old entry makes this draw look the text up again, and as the cache no longer
    // has it, a new entry is made.
    EXPECT_NE(plain.textcache, plainentry);
    EXPECT_TRUE(cache.count(LumenkitTextField::cachekey("Plain", *MyLocale::state().gamefont)));

    // The field's dispose lets its entry go at the next clearing.
    kept.dispose();
    LumenkitTextField::clearcache();
    EXPECT_TRUE(cache.empty());

    // A language change empties the cache: a shown field composes again on its next draw.
    plain.draw();
    // The draw above made this entry, because the clearing before it had left the cache empty.
    const auto before = plain.textcache;
    MyLocale::state().currentlanguage = "ru";
    LumenkitTextField::clearcache();
    EXPECT_TRUE(before->forceredraw);
    plain.draw();
    EXPECT_NE(plain.textcache, before);
}

TEST_F(TextFieldCacheTest, PlacementByAnchorTruncationAndRounding) {
    // Centre anchor: the reference point is the screen's centre, minus half the width.
    Screen::align(0.5, 0.5);
    LumenkitTextField centred(0.9, -0.9, "Wide text");
    centred.textalign = lumenkit::Text::CENTER;
    centred.draw();
    const auto* kit = centred.kitfield();
    const int half = centred.textcache->halfwidth;
    // An odd width such as 101 gives 51, where plain integer division would give 50. An even width
    // such as 100 still gives 50.
    EXPECT_EQ(half, (centred.textcache->width + 1) / 2) << "half the width, rounded up";
    // The centre of the screen is at 1920, and the 0.9 added to it is lost when the position is
    // cut to a whole number.
    EXPECT_EQ(kit->x(), 1920 - half);
    EXPECT_EQ(kit->y(), 1077 + 12) << "1080 - 0.9 - 2 truncated, then 12";

    // The anchor is shared, so it goes back to the top left before the next field is placed.
    Screen::align(0, 0);
    LumenkitTextField right(100.7, 10.5, "Wide text");
    right.textalign = lumenkit::Text::RIGHT;
    right.draw();
    EXPECT_EQ(right.kitfield()->x(), 100 - right.textcache->width);
    // 10.5 - 2 = 8.5 is cut to 8, and 12 more gives 20.
    EXPECT_EQ(right.kitfield()->y(), 20);
    EXPECT_EQ(right.halign, 0);

    Print p;
    p.internalprint(10.7, -3.4, "Line");
    EXPECT_EQ(p.get_x(), 10);
    // The fraction is cut toward zero, so -3.4 becomes -3; rounding down would give -4.
    EXPECT_EQ(p.get_y(), -3);
    EXPECT_EQ(p.get_width(), 0) << "not composed before its first draw";
    p.draw();
    EXPECT_GT(p.get_width(), 0);
}

TEST_F(TextFieldCacheTest, PrintProtocolAlignmentDrawonceAndAlpha) {
    Print p;
    p.internalprint(0, 0, "Centred", 0xFFFFFF, 1, nullptr, lumenkit::Text::CENTER);
    p.internalprint(0, 0, "Centred", 0xFFFFFF, 1, nullptr, lumenkit::Text::LEFT);
    EXPECT_EQ(p.textfield->textalign, lumenkit::Text::CENTER) << "fixed at creation";
    p.drawonce();
    EXPECT_TRUE(onscreen(p.textfield->kitfield()));
    // One print pays for one drawonce. A caller that wants the text to stay has to print it again
    // before each call.
    p.drawonce();
    EXPECT_FALSE(onscreen(p.textfield->kitfield())) << "no print since the last drawonce";

    // An unchanged print neither marks the entry nor lays out again.
    p.internalprint(0, 0, "Centred");
    p.draw();
    const auto entry = p.textfield->textcache;
    p.internalprint(0, 0, "Centred");
    EXPECT_FALSE(entry->forceredraw);

    p.set_alpha(0.5);
    EXPECT_FLOAT_EQ(p.textfield->kitfield()->alpha(), 0.5f) << "alpha draws at once";
    p.dispose();
    EXPECT_TRUE(stage->children().empty());
    // After the dispose this print starts a new field, so its alignment is taken, unlike the
    // second print at the top of this test.
    p.internalprint(5, 5, "Back", 0xFFFFFF, 1, nullptr, lumenkit::Text::RIGHT);
    p.draw();
    EXPECT_EQ(p.textfield->textalign, lumenkit::Text::RIGHT);
}

TEST_F(TextFieldCacheTest, PartialPrintRevealsWithoutTouchingTheCache) {
    PartialPrint p;
    p.drawno_translate(0, 0, "Hello", 0.0);
    // The width is that of the whole text even with nothing revealed, so a layout built on it
    // stays still while the text types out.
    const double full = p.get_width();
    EXPECT_GT(full, 0) << "measured at full size from the first frame";
    EXPECT_EQ(p.textfield->kitfield()->percent(), 0.0);
    const auto entry = p.textfield->textcache;
    // The share is held to 0 to 1 and the character count is rounded down: 0.5 of 5 is 2.5 and
    // shows 2, and 0.99 of 5 is 4.95 and shows 4, so the last letter waits for 1.
    const struct {
        double given, stored;
        const char* partial;
    } cases[] = {{0.5, 0.5, "He"}, {1.5, 1.0, "Hello"}, {-0.2, 0.0, ""}, {0.99, 0.99, "Hell"}};
    for (const auto& c : cases) {
        p.drawno_translate_supportsymbols(0, 0, "Hello", c.given);
        EXPECT_DOUBLE_EQ(p.percent, c.stored) << c.given;
        EXPECT_EQ(p.textfield->partialtext, c.partial) << c.given;
        EXPECT_DOUBLE_EQ(p.textfield->kitfield()->percent(), c.stored);
        EXPECT_FALSE(entry->forceredraw);
        EXPECT_EQ(p.get_width(), full);
    }
    // Revealing more text keeps the entry of the full text, so the partial strings add no entries
    // of their own.
    EXPECT_EQ(p.textfield->textcache, entry);
    // Characters, not bytes.
    p.drawno_translate(0, 0, "Привет", 0.5);
    EXPECT_EQ(p.textfield->partialtext, "При");
}

TEST_F(TextFieldCacheTest, UppercaseFontsKeyByTheMixedText) {
    auto caps = font("caps");
    caps->uppercaseonly = true;
    LumenkitTextField f(0, 0, "Mixed", 0xFFFFFF, 1, caps);
    f.draw();
    // The key holds the text as it was passed in. Capitals are applied to what is shown, so a
    // lookup by "MIXED" would miss this entry.
    ASSERT_TRUE(LumenkitTextField::printcache().count(LumenkitTextField::cachekey("Mixed", *caps)));
    EXPECT_EQ(f.kitfield()->text(), "MIXED");
}

} // namespace
