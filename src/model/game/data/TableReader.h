#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One data table read line by line: a header line and data rows that each hold exactly
// as many cells as the header. Rows that do not, and blank lines, are reported with the
// file and line and left out, so no cell is ever shifted into another column.
class TableReader {
public:
    struct Row {
        std::int32_t line = 0; // 1-based line in the file; the header is line 1
        std::vector<std::string> cells;
    };
    struct Table {
        std::string file;                 // as reported, such as "equipment.csv"
        std::vector<std::string> headers; // lower-cased letter by letter, untrimmed
        std::vector<Row> rows;
        // Lines the reader left out, with why: reported in line order with the rows' own.
        std::vector<std::pair<std::int32_t, std::string>> problems;
    };

    // name: a path under data/text without extension ("cutscenes/shopkeepers"). A
    // missing file is logged and reads as a table without rows.
    static Table read(std::string_view name, char delimiter = ',');
    // The same rules on text in hand.
    static Table parse(std::string_view text, std::string_view file, char delimiter = ',');

    // Reports a problem with a row (line 0: with the whole table): logged and added to the
    // load warnings.
    static void warn(const std::string& file, std::int32_t line, const std::string& reason,
                     const std::string& consequence = "The row is skipped.");
};
