#include "game/data/TableReader.h"

#include "game/data/Cells.h"
#include "game/data/Gamedata.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"

namespace {

std::vector<std::string> cellsof(std::string_view line, char delimiter) {
    return Cells::split(line, std::string_view(&delimiter, 1));
}

} // namespace

TableReader::Table TableReader::read(std::string_view name, char delimiter) {
    const std::string file = Cells::lower(name) + ".csv";
    // A reload reports the table afresh.
    auto& warnings = Gamedata::state().loadwarnings;
    const std::string mine = "In " + file + ", ";
    std::erase_if(warnings, [&](const std::string& w) { return w.rfind(mine, 0) == 0; });
    const std::string path = lumenkit::Data::normalizefilename(name, "data/text/", "csv");
    auto text = lumenkit::Data::gettextasset(path);
    if (!text) {
        // The framework's loader logs the missing file in its usual words.
        lumenkit::Data::load2dcsv(name, std::string_view(&delimiter, 1));
        return Table{file, {}, {}, {}};
    }
    return parse(*text, file, delimiter);
}

TableReader::Table TableReader::parse(std::string_view text, std::string_view file,
                                      char delimiter) {
    Table table{std::string(file), {}, {}, {}};
    std::string clean = Cells::replaceall(std::string(text), "\r", "");
    std::vector<std::string> lines = Cells::split(clean, "\n");
    // The line feed that ends the last line opens no row.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    if (lines.empty() || (lines.size() == 1 && lines[0].empty())) return table;
    for (std::string& h : cellsof(lines[0], delimiter)) table.headers.push_back(Cells::lower(h));
    const std::size_t width = table.headers.size();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto line = static_cast<std::int32_t>(i + 1);
        if (lines[i].empty()) {
            table.problems.emplace_back(line, "blank line.");
            continue;
        }
        std::vector<std::string> cells = cellsof(lines[i], delimiter);
        if (cells.size() != width) {
            table.problems.emplace_back(line, "the row has " + std::to_string(cells.size()) +
                                                  " cells, the header has " +
                                                  std::to_string(width) + ".");
            continue;
        }
        table.rows.push_back(Row{line, std::move(cells)});
    }
    return table;
}

void TableReader::warn(const std::string& file, std::int32_t line, const std::string& reason,
                       const std::string& consequence) {
    const std::string where = line > 0 ? ", line " + std::to_string(line) : std::string();
    std::string text = "In " + file + where + ": " + reason + " " + consequence;
    lumenkit::Debug::log(text);
    Gamedata::state().loadwarnings.push_back(std::move(text));
}
