/*
 * Keeps one header list per table file in a single map, which note writes and all reads.
 */
#include "game/data/TableColumns.h"

namespace {

std::map<std::string, std::vector<std::string>>& tables() {
    // Built on first use, so it is ready whichever loader calls first.
    static std::map<std::string, std::vector<std::string>> t;
    return t;
}

} // namespace

void TableColumns::note(const std::string& file, std::vector<std::string> headers) {
    tables()[file] = std::move(headers);
}

const std::map<std::string, std::vector<std::string>>& TableColumns::all() { return tables(); }
