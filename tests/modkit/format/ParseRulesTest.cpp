/*
 * A registry maps file extensions to format objects, and the plain-text format is the simplest of
 * those. The tests cover the default entries, adding a format by kind or as a ready object, and
 * the plain format's append and merge. Merging plain text leaves the base as it was and shows up
 * as a report, which the Reports fixture collects.
 */
#include <gtest/gtest.h>

#include "modkit/format/LinesParseFormat.h"
#include "modkit/format/ParseRules.h"
#include "modkit/format/PlainTextParseFormat.h"
#include "support/modkit/Reports.h"

namespace {

using modkit::format::ParseRules;
using modkit::format::PlainTextParseFormat;
using modkit::format::TextFileFormat;

TEST(ParseRules, DefaultHoldsTheFiveKeysOfTheirKinds) {
    auto rules = ParseRules::getDefault();
    const std::vector<std::pair<std::string, TextFileFormat>> expected = {
        {"csv", TextFileFormat::CSV}, {"json", TextFileFormat::JSON},
        {"tsv", TextFileFormat::TSV}, {"txt", TextFileFormat::PLAINTEXT},
        {"xml", TextFileFormat::XML},
    };
    ASSERT_EQ(rules->formats.size(), expected.size());
    for (const auto& [key, kind] : expected) {
        // A fatal assertion, since the next line dereferences the pointer.
        ASSERT_NE(rules->get(key), nullptr) << key;
        EXPECT_EQ(rules->get(key)->format, kind) << key;
    }
    // Keys are compared by exact case, so a caller must lower-case an extension before asking.
    for (const char* key : {"CSV", "", "lines", "scx"}) EXPECT_EQ(rules->get(key), nullptr) << key;
}

TEST(ParseRules, AddTypeCreatesEachKindAndReplacesAnEntry) {
    ParseRules rules;
    for (auto kind : {TextFileFormat::PLAINTEXT, TextFileFormat::LINES, TextFileFormat::CSV,
                      TextFileFormat::TSV, TextFileFormat::XML, TextFileFormat::JSON}) {
        // The same key is used for each kind, so every round after the first replaces the entry of
        // the round before.
        rules.addType("x", kind);
        EXPECT_EQ(rules.get("x")->format, kind);
    }
    rules.addType("lst", TextFileFormat::LINES);
    auto lines = std::dynamic_pointer_cast<modkit::format::LinesParseFormat>(rules.get("lst"));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->endline, modkit::format::EndLineType::LF);
    auto shared = std::make_shared<PlainTextParseFormat>();
    rules.addFormat("scx", shared);
    rules.addFormat("txt", shared);
    // Both keys hold the very same object, so a setting changed through one would show through the
    // other.
    EXPECT_EQ(rules.get("scx"), rules.get("txt"));
    EXPECT_EQ(rules.get("scx")->append("a", "b", "g.scx"), "a\nb");
}

struct AppendCase {
    std::string base, expected;
};

TEST(PlainText, AppendPutsOneLineEndUnlessTheBaseEndsWithOne) {
    PlainTextParseFormat plain;
    // The line end put in follows the base: "a\r\nb" gets CR LF, while the bases with mixed ends
    // in this table get LF. An empty base does not end with a line end, so it gets one and the
    // result starts with a break.
    const std::vector<AppendCase> cases = {
        {"a", "a\nX"},
        {"a\r\nb", "a\r\nb\r\nX"},
        {"a\n", "a\nX"},
        {"a\r\n", "a\r\nX"},
        {"", "\nX"},
        {"a\rb\nc", "a\rb\nc\nX"},
        {"a\nb\r\nc", "a\nb\r\nc\nX"},
    };
    for (const auto& c : cases) EXPECT_EQ(plain.append(c.base, "X", "t.txt"), c.expected) << c.base;
    // The added text goes in unchanged, its own trailing line ends included.
    EXPECT_EQ(plain.append("a", "X\r\n\n", "t.txt"), "a\nX\r\n\n");
}

using PlainMerge = Reports;

TEST_F(PlainMerge, KeepsTheBaseAndWarnsOnce) {
    PlainTextParseFormat plain;
    EXPECT_EQ(plain.merge("base", "mod", "data/t.txt"), "base");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].severity, modkit::ModkitErrorType::WARNING);
    EXPECT_EQ(reports[0].code, "merge_error");
    EXPECT_EQ(reports[0].message, "(data/t.txt) Plain text does not support merging!");
    EXPECT_EQ(reports[0].origin, "unknown");
}

} // namespace
