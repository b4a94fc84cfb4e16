/*
 * Fixes how the text of a data cell becomes script source, flags, numbers, lists and points. The
 * cases concentrate on the edges where similar helpers differ: empty cells, stray spaces, letter
 * case and missing parts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/data/Cells.h"
#include "game/data/Gamedata.h"

namespace {

TEST(Cells, SanitisescriptKeepsItsOrder) {
    // Single bars become commas before "#" becomes "||"; in the other order "a # b" would end as
    // "a ,, b".
    const std::pair<const char*, const char*> cases[] = {
        {"  one | two  ", "one , two"},
        {"a # b", "a || b"}, // the bars "#" makes stay bars
        {"~word~", "\"word\""},
        {"[;]", ","},
        {"f(1|2) # g([;])", "f(1,2) || g(,)"},
        {"\t x \t", " x "}, // spaces first, then tabs
        {"a\nb", "a\nb"},
    };
    for (const auto& [cell, script] : cases)
        EXPECT_EQ(Gamedata::sanitisescript(cell), script) << cell;
}

TEST(Cells, SamelowerLowersOnlyAsciiLetters) {
    const struct {
        const char *a, *b;
        // The last two pairs differ only by 0x20 in one byte, the same gap as between "A" and "a",
        // so lowering without a letter check would wrongly match them.
        bool same;
    } cases[] = {{"Rusty Sword", "rusty SWORD", true},
                 {"Sword", "Sword?", false},
                 {"", "", true},
                 {"[", "{", false},
                 {"\xC3\x84", "\xC3\xA4", false}};
    for (const auto& k : cases) EXPECT_EQ(Cells::samelower(k.a, k.b), k.same) << k.a;
}

TEST(Cells, Conversions) {
    EXPECT_TRUE(Cells::flag(" YES "));
    EXPECT_FALSE(Cells::flag("yes"));
    EXPECT_FALSE(Cells::flag(""));
    EXPECT_TRUE(Cells::lowerflag(" Yes "));
    EXPECT_FALSE(Cells::lowerflag("y"));
    EXPECT_FALSE(Cells::lowerflag("true"));
    // Reading stops at the first character that cannot belong to the number, and text with no
    // leading number gives 0.
    EXPECT_EQ(Cells::integer(" 2x"), 2);
    EXPECT_EQ(Cells::integer("-7"), -7);
    EXPECT_EQ(Cells::integer("0x1F"), 31);
    EXPECT_EQ(Cells::integer("abc"), 0);
    EXPECT_EQ(Cells::integer(""), 0);
    EXPECT_EQ(Cells::fullytrimmed("\n\t a b \r\v"), "a b");
    EXPECT_EQ(Cells::trimmed(" \tx\t "), "x");
    EXPECT_EQ(Cells::list(""), std::vector<std::string>{});
    EXPECT_EQ(Cells::list(" a | b "), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Cells::list("a|"), (std::vector<std::string>{"a", ""}));
    // An empty cell is one empty line here, but no entries at all for list and names.
    EXPECT_EQ(Cells::lines(""), std::vector<std::string>{""});
    // The cell is trimmed as a whole and not piece by piece, so spaces beside the bar survive.
    EXPECT_EQ(Cells::names(" a | b "), (std::vector<std::string>{"a ", " b"}));
    EXPECT_EQ(Cells::names(""), std::vector<std::string>{});
    EXPECT_EQ(Cells::words("He said[;] ~hi~"), "He said, \"hi\"");
}

TEST(Cells, Offsets) {
    // One point is carried through all the cases, so each starts from the values the last one
    // left.
    utils::Point p(5, 5);
    Cells::offset("", p);
    EXPECT_EQ(p.x, 5);
    Cells::offset(" 3 | -4.5 ", p);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, -4.5);
    // A lone number resets y to 0 and does not keep the earlier -4.5.
    Cells::offset("7", p);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 0);
    // A part that is present but empty gives NaN, unlike a missing one; NaN never equals itself,
    // hence isnan.
    Cells::offset("1|", p);
    EXPECT_TRUE(std::isnan(p.y));
    Cells::offset("x|2", p);
    EXPECT_TRUE(std::isnan(p.x));
}

} // namespace
