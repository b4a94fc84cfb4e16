/*
 * Pins down how a text is cut into the header names in `fields` and the data rows in `grid`, for
 * the simple, pattern-based and tab splitters. `parseWithFormat` picks the way of cutting from a
 * format's delimiter and quoting flag. The splitters disagree on quotes, trailing delimiters and
 * empty texts, so swapping one for another can change the rows a caller gets.
 */
#include <gtest/gtest.h>

#include "modkit/format/CSV.h"
#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/TSV.h"

namespace {

using modkit::format::CSV;
using modkit::format::TSV;
using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

struct GridCase {
    std::string name;
    std::shared_ptr<CSV> grid;
    Row fields;
    Rows rows;
};

TEST(CsvGrids, EachSplitterCutsAsItShould) {
    const std::string q = "\"";
    // In `parse` with quoting on, which is the default, each cell loses its first and last
    // character, whatever they are: abc,de becomes b and an empty cell. Without quoting, quotes
    // stay in the cell but still shield a delimiter. Trailing delimiters differ too: `parse` drops
    // the empty last name from the header and keeps the empty cell in rows, while the tab splitter
    // does the reverse.
    const std::vector<GridCase> cases = {
        {"simple", CSV::parseSimple("a,b\n1,2\n"), {"a", "b"}, {{"1", "2"}, {""}}},
        {"simple keeps quotes",
         CSV::parseSimple("a\n" + q + "x,y" + q),
         {"a"},
         {{q + "x", "y" + q}}},
        {"crlf keeps lone lf",
         CSV::parseSimple("a,b\r\n1,2\n3\r\n"),
         {"a", "b"},
         {{"1", "2\n3"}, {""}}},
        {"lone cr is one line", CSV::parseSimple("a\rb"), {"a\rb"}, {}},
        {"quoted", CSV::parse("h\n" + q + "x" + q + "," + q + "y,z" + q), {""}, {{"x", "y,z"}}},
        {"unquoted",
         CSV::parse("h\n" + q + "x" + q + "," + q + "y,z" + q, ",", false),
         {"h"},
         {{q + "x" + q, q + "y,z" + q}}},
        {"outer characters go", CSV::parse("ab\nabc,de"), {""}, {{"b", ""}}},
        {"doubled quote",
         CSV::parse("hh\n" + q + "a" + q + q + "b" + q + ",x"),
         {""},
         {{"a" + q + q + "b", ""}}},
        {"trailing delimiter", CSV::parse("a,b,\n1,2,", ",", false), {"a", "b"}, {{"1", "2", ""}}},
        {"semicolon",
         CSV::parse("a;b\n" + q + "x;y" + q + ";z", ";", false),
         {"a", "b"},
         {{q + "x;y" + q, "z"}}},
        // The delimiter is read as pattern syntax: an empty alternative splits nothing.
        {"pattern delimiter", CSV::parse("a|b\nc|d", "|", false), {"a|b"}, {{"c|d"}}},
        {"tsv", TSV::parse("a\tb\t\n1\t\t\t\n\n2\t3"), {"a", "b", ""}, {{"1"}, {""}, {"2", "3"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.grid->fields, c.fields) << c.name;
        EXPECT_EQ(c.grid->grid, c.rows) << c.name;
    }
}

TEST(CsvGrids, AnEmptyTextHasNoRows) {
    // The simple and tab splitters cut the text into its one empty line, the header.
    for (const auto& grid : {CSV::parseSimple(""), std::static_pointer_cast<CSV>(TSV::parse(""))}) {
        EXPECT_EQ(grid->fields, std::vector<std::string>{""});
        EXPECT_TRUE(grid->grid.empty());
    }
    // The pattern-based splitter gives no header name at all here, unlike the single empty name
    // above.
    EXPECT_TRUE(CSV::parse("")->fields.empty());
    EXPECT_TRUE(CSV::parse("")->grid.empty());
}

TEST(CsvGrids, ABadPatternDelimiterThrows) {
    // An unclosed group fails as a pattern; `parse` lets the error out, whereas the format's
    // `append` and `merge` report it.
    EXPECT_THROW(CSV::parse("a(b\nc", "(", false), std::runtime_error);
}

TEST(CsvGrids, ParseWithFormatChoosesTheSplitterFromTheSettings) {
    const std::string text = "a,b\n\"x,y\",z";
    modkit::format::CSVParseFormat game(",", false);
    // A comma without quoting is cut as by the simple splitter, even inside quotes; the format's
    // own `parse` keeps x,y whole.
    EXPECT_EQ(CSV::parseWithFormat(text, game)->grid, (Rows{{"\"x", "y\"", "z"}}));
    EXPECT_EQ(game.parse(text, "t")->grid, (Rows{{"\"x,y\"", "z"}}));
    modkit::format::CSVParseFormat quoted(",", true);
    // Quoted cutting takes the outer characters off z as well, which leaves that cell empty.
    EXPECT_EQ(CSV::parseWithFormat(text, quoted)->grid, (Rows{{"x,y", ""}}));
    modkit::format::CSVParseFormat semi(";", false);
    EXPECT_EQ(CSV::parseWithFormat("a;b\n1;2", semi)->grid, (Rows{{"1", "2"}}));
}

} // namespace
