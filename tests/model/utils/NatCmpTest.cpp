/*
 * Checks a natural-order string comparison that weighs runs of digits by value, together with its
 * character helpers and their lookup by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "dyn/Class.h"
#include "utils/NatCmp.h"

namespace {

struct Case {
    std::string a, b;
    bool foldcase;
    int expected;
};

TEST(NatCmp, ClassicCases) {
    // Digits compare by value, so file2 comes before file10. Leading zeros are ignored at the very
    // start of the text, as in 007 and 7, but after a letter they make the number sort earlier, as
    // in a007 and a7. White space is skipped.
    const Case cases[] = {
        {"file2", "file10", false, -1},
        {"file10", "file9", false, 1},
        {"a01", "a1", false, -1},
        {"x 1", "x1", false, 0},
        {"007", "7", false, 0},
        {"a007", "a7", false, -1},
        {"abc", "abcd", false, -1},
        {"", "a", false, -1},
        {"a", "", false, 1},
        {"", "", false, 0},
        {"apple", "APPLE", true, 0},
        {"APPLE", "apple", false, -1},
        {"12", "13", false, -1},
        {"123", "99", false, 1},
        {"a1b", "a1c", false, -1},
        {"a10b", "a10b", false, 0},
        {"x\t2", "x10", false, -1},
        {"file2.ogg", "file2.wav", false, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utils::NatCmp::natCmpImpl(c.a, c.b, c.foldcase), c.expected)
            << '"' << c.a << "\" vs \"" << c.b << '"';
        // Swapping the arguments must flip the sign, otherwise a sort built on this comparison
        // would have no consistent order.
        EXPECT_EQ(utils::NatCmp::natCmpImpl(c.b, c.a, c.foldcase), -c.expected)
            << '"' << c.b << "\" vs \"" << c.a << '"';
    }
    EXPECT_EQ(utils::NatCmp::natCaseCmp("Item10", "item9"), 1);
    EXPECT_EQ(utils::NatCmp::natCmp("Item10", "item9"), -1);
}

TEST(NatCmp, CharacterHelpers) {
    EXPECT_EQ(utils::NatCmp::safeCharAt("abc", 1), "b");
    EXPECT_EQ(utils::NatCmp::safeCharAt("abc", 3), "");
    // An index before the start or past the end gives an empty string instead of failing.
    EXPECT_EQ(utils::NatCmp::safeCharAt("abc", -1), "");
    EXPECT_TRUE(utils::NatCmp::isDigit("10"));
    EXPECT_FALSE(utils::NatCmp::isDigit("9a"));
    EXPECT_FALSE(utils::NatCmp::isDigit(""));
    for (const char* s : {" ", "\t", "\n", "\r", "\v", "\f"})
        EXPECT_TRUE(utils::NatCmp::isSpace(s));
    EXPECT_FALSE(utils::NatCmp::isSpace("  "));
    EXPECT_FALSE(utils::NatCmp::isSpace(""));
}

TEST(NatCmp, ReachableByName) {
    const dyn::Class& cls = utils::NatCmp::reflection();
    for (const char* name :
         {"natCmp", "natCaseCmp", "natCmpImpl", "safeCharAt", "isDigit", "isSpace"})
        EXPECT_NE(cls.findStatic(name), nullptr) << name;
}

} // namespace
