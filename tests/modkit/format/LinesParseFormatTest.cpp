/*
 * A line-based text format that splits a text at its configured ending, edits the list of lines
 * and joins it again with that same ending. The merge and append cases show where this differs
 * from treating the text as one string.
 */
#include <gtest/gtest.h>

#include "modkit/format/LinesParseFormat.h"

namespace {

using modkit::format::EndLineType;
using modkit::format::LinesParseFormat;

struct LinesMergeCase {
    EndLineType endline;
    std::string base, mod, expected;
};

TEST(Lines, MergeReplacesEveryLineBeginningWithTheKey) {
    // The mod's first line is the key and the lines after it are the replacement, put in for each
    // base line that starts with the key. With "ap\nx\ny", both apple and apricot become x and y.
    // A key with no line after it changes nothing, and an empty key matches every line.
    const std::vector<LinesMergeCase> cases = {
        {EndLineType::LF, "apple\napricot\nbanana", "ap\nx\ny", "x\ny\nx\ny\nbanana"},
        {EndLineType::LF, "apple\nbanana", "ap\n", "\nbanana"},
        {EndLineType::LF, "apple\nbanana", "ap", "apple\nbanana"},
        {EndLineType::LF, "apple\nbanana", "\nz", "z\nz"},
        {EndLineType::LF, "apple\r\nbanana\r\n", "ba\nb2", "apple\r\nb2\n"},
        {EndLineType::LF, "apple", "", "apple"},
        {EndLineType::LF, "", "a\nb", ""},
        {EndLineType::CRLF, "a1\nx\r\na2", "a\r\nb", "b\r\nb"},
        {EndLineType::CR, "a1\ra2", "a\rb", "b\rb"},
        {EndLineType::ANY, "a1\r\nb", "a\nz", "z\n\nb"},
    };
    for (const auto& c : cases) {
        LinesParseFormat lines(c.endline);
        EXPECT_EQ(lines.merge(c.base, c.mod, "t"), c.expected) << c.base << "|" << c.mod;
    }
}

TEST(Lines, AppendAndPrintWriteTheirOwnEnding) {
    EXPECT_EQ(LinesParseFormat(EndLineType::LF).append("a", "b", ""), "a\nb");
    // The ending is added even if the base already ends with one, which leaves an empty line
    // between.
    EXPECT_EQ(LinesParseFormat(EndLineType::LF).append("a\n", "b", ""), "a\n\nb");
    EXPECT_EQ(LinesParseFormat(EndLineType::CRLF).print({"a", "b"}), "a\r\nb");
    EXPECT_EQ(LinesParseFormat(EndLineType::CR).print({"a", "b"}), "a\rb");
    EXPECT_EQ(LinesParseFormat(EndLineType::ANY).getEndl(), "\n");
    // ANY splits at CR and at LF separately, so one CR LF yields an empty line between a and b.
    EXPECT_EQ(LinesParseFormat(EndLineType::ANY).parse("a\r\nb"),
              (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(LinesParseFormat(EndLineType::LF).parse("").empty());
}

} // namespace
