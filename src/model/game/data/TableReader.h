#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Gamedata.h"

// One data table read line by line: a header line and data rows that each hold exactly
// as many cells as the header. Rows that do not, blank lines and rows past MAXCELLS are
// reported with the file and line and left out, so no cell is ever shifted into another
// column.
class TableReader {
public:
    struct Row {
        std::int32_t line = 0; // 1-based line in the file; the header is line 1
        std::vector<std::string> cells;
    };
    // Lines left out for one reason: the first of a kind stands for every line of its kind.
    struct Problem {
        std::int32_t line = 0;
        std::string reason;
        std::int32_t more = 0;     // further lines of the same kind
        std::int32_t lastline = 0; // the last of them
    };
    struct Table {
        std::string file;                 // as reported, such as "equipment.csv"
        std::vector<std::string> headers; // lower-cased letter by letter, untrimmed
        std::vector<Row> rows;
        // Lines the reader left out, with why: reported in line order with the rows' own.
        std::vector<Problem> problems;
    };

    // name: a path under data/text without extension ("cutscenes/shopkeepers"). A
    // missing file is logged and reads as a table without rows.
    static Table read(std::string_view name, char delimiter = ',');
    // The same rules on text in hand.
    static Table parse(std::string_view text, std::string_view file, char delimiter = ',');

    // Reports a problem with a row (line 0: with the whole table): logged and added to the
    // load warnings, and returns the text. A kind of problem (its reason and consequence)
    // is listed once, at its first line, with the count of lines like it; past the first
    // LISTED of a file, problems are counted in one line of the file's. So a file of any
    // size reports in bounds.
    static std::string warn(const std::string& file, std::int32_t line, const std::string& reason,
                            const std::string& consequence = "The row is skipped.");
    // A left-out line, with the lines of its kind counted.
    static void warn(const std::string& file, const Problem& problem);

    static constexpr std::size_t LISTED = 20;
    // The cells a table keeps: thousands times what ours hold, and rows past them (a mod's
    // million padded rows, say) are left out rather than held in memory.
    static constexpr std::size_t MAXCELLS = std::size_t{1} << 21;

private:
    static std::string warn(const std::string& file, const Problem& problem,
                            const std::string& consequence);
    static std::string shown(const std::string& file, const Problem& problem,
                             const std::string& consequence);
    static void countagain(const std::string& file, Gamedata::State::FileWarnings::Kind& kind,
                           const Problem& problem, const std::string& consequence);
    static void countunlisted(const std::string& file, Gamedata::State::FileWarnings& mine);
};
