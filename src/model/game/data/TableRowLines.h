#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Where each named row of each table was read, as the loaders last ran: a script that fails
// while the game plays is told with its row's line, which the card or fighter no longer knows.
class TableRowLines {
public:
    // The row of file whose first cell is name starts on line.
    static void note(const std::string& file, const std::string& name, std::int32_t line);
    static std::optional<std::int32_t> find(const std::string& file, const std::string& name);
    static void clear();
};
