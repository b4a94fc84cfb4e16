/*
 * Feeds the loader very large tables and checks that its reports stay small while their counts
 * stay exact. Most tests take a shipped table, append generated rows, load it among the other
 * shipped tables and read back the warnings for that file. Lines left out for the same reason fold
 * into one message with a count, while differing reasons are listed up to a limit and then
 * counted. The parser's own limit on cells and the safety checks' shortened list are tested
 * directly, without loading a table.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "game/data/TableReader.h"
#include "lumenkit/FolderSource.h"
#include "support/game/DataFixture.h"
#include "support/game/OneTableChanged.h"

namespace {

// The name must be that of a table in the data folder, because the result is dereferenced at once.
std::string shipped(const std::string& table) {
    return *OneTableChanged::readfile(std::string(ROLLMIRE_DATA) + "/text/" + table + ".csv");
}
// Counts line ends, so the line numbers worked out from it hold as long as the text ends with a
// newline.
std::size_t lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}
std::string repeated(const std::string& row, std::size_t times) {
    std::string text;
    text.reserve(row.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += row;
    return text;
}

// Tables of any size report in bounds: a kind of left-out line once with its count, at most
// TableReader::LISTED problems of a file listed and the rest counted, and the safety checks'
// log and alerts bounded by their own count.
class HugeTables : public DataFixture {
protected:
    void load(const std::string& table, const std::string& text) {
        OneTableChanged::installshipped("data/text/" + table + ".csv", text);
        quietly(Gamedata::loadall);
    }
    // The prefix stops after the file name, so it catches messages about a line as well as the
    // closing message, which has a comma and a count there.
    std::vector<std::string> warningsof(const std::string& file) const {
        std::vector<std::string> mine;
        for (const std::string& w : Gamedata::state().loadwarnings)
            if (w.starts_with("In " + file)) mine.push_back(w);
        return mine;
    }
    // Adds the length of each log line to that of the printed text, giving one number to hold
    // against the limit.
    std::size_t loggedbytes() const {
        return std::accumulate(log.begin(), log.end(), printed.size(),
                               [](std::size_t n, const std::string& l) { return n + l.size(); });
    }
};

TEST_F(HugeTables, EachKindOfLeftOutLineIsReportedOnceWithItsCount) {
    struct Case {
        std::string table;
        std::string added;
        std::string warning; // given the first added line
    };
    // Fills the credits table up to exactly MAXBYTES, the largest size that is still loaded, so
    // the longest possible run of blank lines is covered.
    const std::size_t newlines = lumenkit::FolderSource::MAXBYTES - shipped("credits").size();
    // The first line is reported in full and the rest are counted: 1048576 blank lines give
    // "1048575 more". A bare "x" fails on its cell count, while "x" with 24 commas has the full 25
    // cells, gets past that check and fails on its size of 0 instead.
    const std::vector<Case> cases = {
        {"credits", std::string(1048576, '\n'),
         "blank line. The row is skipped. The same on 1048575 more lines, up to line "},
        {"credits", std::string(newlines, '\n'),
         "blank line. The row is skipped. The same on " + std::to_string(newlines - 1) +
             " more lines, up to line "},
        // A mod's 400 KB of short rows: as they stand, and as the mod loader pads them.
        {"equipment", repeated("x\n", 200000),
         "the row has 1 cells, the header has 25. The row is skipped. The same on 199999 more "
         "lines, up to line "},
        {"equipment", repeated("x" + std::string(24, ',') + "\n", 16000),
         "Error: Equipment \"x\" can only be size 1 or 2. Size 0 is not allowed. The row is "
         "skipped. The same on 15999 more lines, up to line "},
    };
    for (const Case& c : cases) {
        const std::string text = shipped(c.table);
        const auto first = static_cast<std::int64_t>(lines(text)) + 1;
        const auto last = first + static_cast<std::int64_t>(lines(c.added)) - 1;
        log.clear();
        printed.clear();
        load(c.table, text + c.added);
        // The list must hold this one message and nothing more, so the shipped table has to load
        // without warnings of its own.
        EXPECT_EQ(warningsof(c.table + ".csv"),
                  std::vector<std::string>{"In " + c.table + ".csv, line " + std::to_string(first) +
                                           ": " + c.warning + std::to_string(last) + "."})
            << c.table;
        // The limit is 65536 bytes, for tables that go up to MAXBYTES.
        EXPECT_LT(loggedbytes(), 64u << 10) << c.table;
        Safetychecks::run();
        std::size_t alerted = 0;
        for (const auto& alert : Mods::state().alerts)
            for (const std::string& line : alert.lines) alerted += line.size();
        EXPECT_LT(alerted, 64u << 10) << c.table;
        // Alerts pile up in shared state, so they are cleared to let the next case measure its
        // own.
        Mods::state().alerts.clear();
    }
}

TEST_F(HugeTables, PastTheListAFilesProblemsAreCounted) {
    const std::size_t refused = TableReader::LISTED + 30;
    std::string rows;
    // Each row has a different bad value (abc0, abc1 and so on), which makes the reasons differ
    // and keeps them from folding into one message. The 32 commas pad the row to 36 cells, so it
    // is refused for its health and not for its length.
    for (std::size_t i = 0; i < refused; ++i)
        rows += "Bad" + std::to_string(i) + ",1,abc" + std::to_string(i) + ",2" +
                std::string(32, ',') + "\n";
    const std::string text = shipped("fighters");
    load("fighters", text + rows);
    const std::vector<std::string> mine = warningsof("fighters.csv");
    // The extra entry is the closing line, which counts the 30 problems past the limit.
    ASSERT_EQ(mine.size(), TableReader::LISTED + 1);
    EXPECT_EQ(mine[0], "In fighters.csv, line " + std::to_string(lines(text) + 1) +
                           ": column 3 (\"health\"): \"abc0\" is not a whole number from 1 to "
                           "9999. The row is skipped.");
    EXPECT_EQ(mine.back(), "In fighters.csv, 30 more problems are not listed; the first " +
                               std::to_string(TableReader::LISTED) + " are.");
    EXPECT_FALSE(logged("Bad" + std::to_string(TableReader::LISTED)));
    // A reload lists the table afresh.
    quietly(Gamedata::loadfighterdata);
    // Equal lists mean that the reload replaced the file's warnings; had it added to them, there
    // would be twice as many.
    EXPECT_EQ(warningsof("fighters.csv"), mine);
}

// Rows past the cells a table keeps are one kind of left-out line, not memory.
TEST(HugeTable, RowsPastTheCellsATableKeepsAreLeftOut) {
    // A row here has two cells, so half of MAXCELLS rows fit; the header's cells do not count
    // towards the limit.
    const std::size_t kept = TableReader::MAXCELLS / 2;
    const auto t = TableReader::parse("a,b\n" + repeated("1,2\n", kept + 5), "x.csv");
    EXPECT_EQ(t.rows.size(), kept);
    ASSERT_EQ(t.problems.size(), 1u);
    EXPECT_EQ(t.problems[0].line, static_cast<std::int32_t>(kept + 2));
    EXPECT_EQ(t.problems[0].more, 4);
    EXPECT_EQ(t.problems[0].reason, "the table holds " + std::to_string(TableReader::MAXCELLS) +
                                        " cells, the most a table may; this row is past them.");
}

TEST_F(HugeTables, TheSafetyChecksShowABoundedList) {
    std::vector<std::string> many;
    for (int i = 0; i < 1000; ++i) many.push_back("Warning " + std::to_string(i));
    const std::vector<std::string> shown = Safetychecks::shown(many);
    // The list is cut at SHOWN entries and one closing line is added. Of 1000 warnings 900 are
    // left out, so this test also holds SHOWN at 100.
    ASSERT_EQ(shown.size(), Safetychecks::SHOWN + 1);
    EXPECT_EQ(shown[Safetychecks::SHOWN - 1], many[Safetychecks::SHOWN - 1]);
    EXPECT_EQ(shown.back(), "And 900 more warnings, not listed.");
    // Exactly SHOWN warnings come back unchanged, without a closing line that would say nothing is
    // left.
    many.resize(Safetychecks::SHOWN);
    EXPECT_EQ(Safetychecks::shown(many), many);
}

} // namespace
