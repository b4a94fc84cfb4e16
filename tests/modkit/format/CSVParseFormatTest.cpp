/*
 * Feeds short base and mod tables to the CSV and TSV formats and compares the complete text that
 * `append` and `merge` return. With header lookup on, `append` places cells by column name and
 * uses the base's line ending; `merge` finds rows by their first cell, replaces cells by position
 * and joins lines with CRLF. Problems come back beside the text, in the `reports` list that
 * `CsvAppend` inherits. The `CsvMerge` and `TsvMerge` tests run without that fixture and look at
 * the text alone.
 */
#include <gtest/gtest.h>

#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/TSVParseFormat.h"
#include "support/modkit/Reports.h"

namespace {

using modkit::ModkitErrorType;
using modkit::format::CSVParseFormat;

// The game's rule: unquoted cells, columns matched by name.
class CsvAppend : public Reports {
protected:
    // googletest builds a new fixture for each test, so a test may switch `lookForHeaders` off
    // without affecting the next one.
    CsvAppend() : csv(",", false) { csv.lookForHeaders = true; }
    CSVParseFormat csv;
};

// A base, a mod text and what the format makes of them.
struct TableCase {
    std::string name, base, mod, expected;
};

TEST_F(CsvAppend, PlacesModColumnsByHeaderName) {
    // Cells follow their column name: header c,a,b with row 6,4,5 gives a=4, b=5, c=6, written as
    // 4,5,6. The base decides whether rows are split by LF or CRLF. A blank line inside the mod
    // counts as a row of empty cells, while the line end that closes the last row adds none. A
    // short row is padded, so 7 under a,b,c becomes 7,,.
    const std::vector<TableCase> cases = {
        {"other order", "a,b,c\n1,2,3\n", "c,a,b\n6,4,5\n", "a,b,c\n1,2,3\n4,5,6\n"},
        {"no final ending", "a,b,c\n1,2,3", "c,a,b\n6,4,5", "a,b,c\n1,2,3\n4,5,6"},
        {"extra column dropped", "a,b\n1,2\n", "b,x,a\n5,9,4\n", "a,b\n1,2\n4,5\n"},
        {"crlf base", "a,b\r\n1,2\r\n", "a,b\n3,4\n5,6\n", "a,b\r\n1,2\r\n3,4\r\n5,6\r\n"},
        {"blank mod line", "a,b\n1,2\n", "a,b\n\n3,4\n", "a,b\n1,2\n,\n3,4\n"},
        {"short row", "a,b,c\n1,2,3\n", "a,b,c\n7\n", "a,b,c\n1,2,3\n7,,\n"},
        {"not ascii", "a,b\n1,2\n", "b,a\n\xc3\xa9,\xe2\x82\xac\n",
         "a,b\n1,2\n\xe2\x82\xac,\xc3\xa9\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(csv.append(c.base, c.mod, "t.csv"), c.expected) << c.name;
    // Checked once after the loop, as no case clears the list: dropping an extra column or padding
    // a short row must stay silent.
    EXPECT_TRUE(reports.empty());
}

TEST_F(CsvAppend, WarnsOnceForEachMissingColumn) {
    EXPECT_EQ(csv.append("a,b,c\n1,2,3\n", "a,b\n4,5\n6,7\n", "t.csv"),
              "a,b,c\n1,2,3\n4,5,\n6,7,\n");
    // Both mod rows lack a cell for c, yet one report is expected. The ASSERT ends the test on a
    // wrong count, before `reports[0]` is read.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].severity, ModkitErrorType::WARNING);
    EXPECT_EQ(reports[0].code, "append_error");
    EXPECT_EQ(reports[0].origin, "init");
    EXPECT_EQ(reports[0].message,
              "Mod file(t.csv) missing expected field \"c\", values will default to empty string.");
}

// Columns are missed by the rows that would fill them: a mod without rows misses none, and
// only the header check speaks of an empty one.
TEST_F(CsvAppend, AModWithoutRowsWarnsOfNoMissingColumn) {
    for (const char* mod : {"", "\n", "a\n", "x,y"}) {
        reports.clear();
        EXPECT_EQ(csv.append("a,b,c\n1,2,3\n", mod, "t.csv"), "a,b,c\n1,2,3\n") << mod;
        EXPECT_FALSE(std::any_of(reports.begin(), reports.end(), [](const auto& r) {
            return r.severity == ModkitErrorType::WARNING;
        })) << mod;
    }
    // The list still holds what the last text, x,y, caused: it shares no name with a,b,c.
    EXPECT_EQ(reports.size(), 1u) << "the header check";
}

struct HeaderCase {
    std::string base;
    std::string mod;
    bool fails;
};

TEST_F(CsvAppend, HeaderCheckFailsBelowHalfTheBaseNamesAndGoesOn) {
    // Half is rounded down: three base names need one match, four or five need two, and a single
    // name needs none, so base a with mod x passes.
    const std::vector<HeaderCase> cases = {
        {"a", "x", false},         {"a,b", "x", true},       {"a,b", "a", false},
        {"a,b,c", "x", true},      {"a,b,c", "c", false},    {"a,b,c,d", "a", true},
        {"a,b,c,d", "a,d", false}, {"a,b,c,d,e", "b", true}, {"a,b,c,d,e", "b,e", false},
    };
    for (const auto& c : cases) {
        reports.clear();
        const std::string out = csv.append(c.base + "\n", c.mod + "\n1\n", "t.csv");
        // Looks for the severity instead of counting reports, since the mod's row can also raise
        // missing-column warnings.
        const bool failed = std::any_of(reports.begin(), reports.end(), [](const auto& r) {
            return r.severity == ModkitErrorType::ERROR;
        });
        EXPECT_EQ(failed, c.fails) << c.base << " / " << c.mod;
        EXPECT_NE(out, c.base + "\n") << "the append goes on";
    }
    reports.clear();
    csv.append("a,b\n", "x\n1\n", "t.csv");
    // The header error has to come ahead of the warnings for columns a and b, so it is the first
    // report.
    EXPECT_EQ(reports.front().message,
              "Mod file(t.csv) is missing most or all of the expected header fields");
    EXPECT_EQ(reports.front().code, "append_error");
    EXPECT_EQ(reports.front().origin, "init");
}

// An empty base is one empty column: each mod row adds a line end and that empty cell.
TEST_F(CsvAppend, AnEmptyBaseGetsALineEndPerRow) {
    EXPECT_EQ(csv.append("", "a,b\n1,2\n", "t.csv"), "\n");
    // CRLF in the mod does not carry over: with an empty base the added line ends are LF.
    EXPECT_EQ(csv.append("", "a,b\r\n1,2\r\n3,4", "t.csv"), "\n\n");
    // One warning from each call; the list is not cleared between them.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].message,
              "Mod file(t.csv) missing expected field \"\", values will default to empty string.");
}

TEST_F(CsvAppend, WithoutHeaderLookupJoinsTheTexts) {
    csv.lookForHeaders = false;
    // The mod's header z,y is copied as an ordinary row. The base lacks a final line end, so one
    // is put between the texts, and the mod's LF endings become the base's CRLF.
    EXPECT_EQ(csv.append("a,b\r\n1,2", "z,y\n3,4\n", "t.csv"), "a,b\r\n1,2\r\nz,y\r\n3,4\r\n");
}

TEST_F(CsvAppend, ABadPatternIsReportedAndTheBaseKept) {
    CSVParseFormat broken("(", false);
    broken.lookForHeaders = true;
    // The delimiter is used as pattern syntax, where a lone ( is an unclosed group. Both calls
    // turn the failure into a report and return the base exactly; the LF endings kept by `merge`,
    // which otherwise writes CRLF, show that nothing was rebuilt.
    EXPECT_EQ(broken.append("a(b\n1(2\n", "a(b\n3(4\n", "t.csv"), "a(b\n1(2\n");
    EXPECT_EQ(broken.merge("a(b\n1(2\n", "a(b\n1(4\n", "t.csv"), "a(b\n1(2\n");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].message.starts_with("CSV Append error (t.csv) : "))
        << reports[0].message;
    EXPECT_EQ(reports[0].code, "append_error");
    EXPECT_TRUE(reports[1].message.starts_with("CSV Merge error (t.csv) : ")) << reports[1].message;
    EXPECT_EQ(reports[1].code, "merge_error");
    EXPECT_EQ(reports[1].origin, "unknown");
}

TEST(CsvMerge, ReplacesCellsByPositionInEveryRowOfTheKey) {
    CSVParseFormat csv(",", false);
    // The first cell is the key, so A,9 changes both A rows. Cells past the base's width are
    // dropped, and cells the mod row lacks keep their base value. A row with an empty key changes
    // nothing, and the first mod line is taken as a header even when it looks like data, which is
    // why A,7 has no effect.
    const std::vector<TableCase> cases = {
        {"two rows share the key", "k,v\nA,1\nB,2\nA,3", "x\nA,9", "k,v\r\nA,9\r\nB,2\r\nA,9"},
        {"longer mod row", "k,v\nA,1", "x\nA,9,8,7", "k,v\r\nA,9"},
        {"shorter mod row", "k,v,w\nA,1,2", "x\nA", "k,v,w\r\nA,1,2"},
        {"unknown key", "k,v\nA,1\n", "x\nZ,9\n", "k,v\r\nA,1\r\n"},
        {"empty key", "k,v\n,1", "x\n,9", "k,v\r\n,1"},
        {"header ignored", "k,v\nA,1", "A,7", "k,v\r\nA,1"},
        {"crlf base", "k,v\r\nA,1\r\n", "x\nA,2", "k,v\r\nA,2\r\n"},
        {"empty base", "", "x\nA,2", "\r\n"},
        {"empty mod", "k,v\nA,1", "", "k,v\r\nA,1"},
    };
    for (const auto& c : cases) EXPECT_EQ(csv.merge(c.base, c.mod, "t.csv"), c.expected) << c.name;
}

// A merge row of a name the game's table lacks (a typo, mostly) changes nothing: it is
// warned about by its name and file, each such row once, and the rows that match still merge.
TEST_F(CsvAppend, AMergeRowMatchingNoRowIsWarnedAboutByName) {
    EXPECT_EQ(csv.merge("k,v\nRusty Sword,1\n", "k,v\nRusty Sowrd,9\nRusty Sword,2\nZ,3\n",
                        "mymod/_merge/data/text/equipment.csv"),
              "k,v\r\nRusty Sword,2\r\n");
    // Reports follow the order of the mod's rows, Rusty Sowrd before Z; the matching row between
    // them adds none.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].code, "merge_error");
    EXPECT_EQ(reports[0].severity, ModkitErrorType::WARNING);
    EXPECT_EQ(reports[0].message,
              "Mod file(mymod/_merge/data/text/equipment.csv) merges the row \"Rusty Sowrd\", "
              "which the game's table does not have; the row is dropped.");
    EXPECT_NE(reports[1].message.find("\"Z\""), std::string::npos) << reports[1].message;
}

TEST(CsvMerge, QuotedCellsComeOutQuotedButNotTheHeader) {
    CSVParseFormat csv(",", true);
    EXPECT_EQ(csv.merge("\"k\",\"v\"\n\"A\",\"1\"", "\"x\"\n\"A\",\"2\"", "t.csv"),
              "k,v\r\n\"A\",\"2\"");
}

TEST(TsvMerge, WorksAsTheCsvMergeWithTabs) {
    modkit::format::TSVParseFormat tsv;
    // Tabs at the end of a row are cut in base and mod alike, so A, 9 and two more tabs merges as
    // plain A, 9.
    EXPECT_EQ(tsv.merge("k\tv\nA\t1\t\nB\t2", "x\nA\t9\t\t", "t.tsv"), "k\tv\r\nA\t9\r\nB\t2");
    // `append` runs here without header lookup, so the mod's first line is added as data.
    EXPECT_EQ(tsv.append("k\tv\r\nA\t1", "B\t2\n", "t.tsv"), "k\tv\r\nA\t1\r\nB\t2\r\n");
    EXPECT_EQ(tsv.merge("", "x\nA\t9", "t.tsv"), "\r\n");
}

} // namespace
