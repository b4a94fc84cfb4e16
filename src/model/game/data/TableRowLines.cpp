/*
 * Keeps one process-wide map from file to row name to line: note fills it, find looks up without
 * adding entries, and clear empties it.
 */
#include "game/data/TableRowLines.h"

#include <map>

namespace {

using Lines = std::map<std::string, std::map<std::string, std::int32_t>>;

Lines& lines() {
    static Lines l;
    return l;
}

} // namespace

void TableRowLines::note(const std::string& file, const std::string& name, std::int32_t line) {
    // A name noted twice in one file keeps the later line; an empty name is not recorded.
    if (!name.empty()) lines()[file][name] = line;
}

std::optional<std::int32_t> TableRowLines::find(const std::string& file, const std::string& name) {
    const auto table = lines().find(file);
    if (table == lines().end()) return std::nullopt;
    const auto row = table->second.find(name);
    if (row == table->second.end()) return std::nullopt;
    return row->second;
}

void TableRowLines::clear() { lines().clear(); }
