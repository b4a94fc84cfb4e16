/*
 * Combines a base table with a mod's table, by adding the mod's rows at the end or by overwriting
 * rows that share a first cell. Append with header lookup extends the base text itself and lines
 * the mod's columns up by name; merge changes the parsed grid and prints it anew with CR LF
 * endings. Both parse through parseboth and return the base text unchanged when that fails.
 */
#include "modkit/format/CSVParseFormat.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "modkit/format/FormatMembers.h"
#include "modkit/Modkit.h"
#include "modkit/format/CSV.h"
#include "modkit/util/Util.h"

namespace modkit::format {

namespace {

void dropending(std::string& text, const std::string& ending) {
    if (text.ends_with(ending)) text.erase(text.size() - ending.size());
}

// Reports too few shared header names; the append goes on regardless.
void checkheader(const std::vector<std::string>& base, const std::vector<std::string>& mod,
                 const std::string& id) {
    const auto shared = std::count_if(base.begin(), base.end(), [&](const std::string& name) {
        return std::find(mod.begin(), mod.end(), name) != mod.end();
    });
    // Integer division sets the threshold: five base columns need two shared names, and a single
    // column needs none, so it is never reported.
    if (shared < static_cast<long>(base.size() / 2))
        Modkit::error("append_error",
                      "Mod file(" + id + ") is missing most or all of the expected header fields",
                      "init");
}

} // namespace

std::string CSVParseFormat::lineending(const std::string& text) {
    return text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
}

std::shared_ptr<CSV> CSVParseFormat::parse(const std::string& text, const std::string&) const {
    return CSV::parse(text, delimeter, quotedCells);
}

std::pair<std::shared_ptr<CSV>, std::shared_ptr<CSV>>
CSVParseFormat::parseboth(const std::string& base, const std::string& mod, const char* code,
                          const std::string& what) const {
    // Either both grids come back or neither does, which is why callers test only the first. The
    // text in what carries an open parenthesis that is closed in the message here.
    try {
        return {CSV::parseWithFormat(base, *this), CSV::parseWithFormat(mod, *this)};
    } catch (const std::exception& e) {
        Modkit::error(code, what + ") : " + e.what());
        return {};
    }
}

std::string CSVParseFormat::append(const std::string& base, const std::string& appended,
                                   const std::string& id) {
    // Without header lookup the columns are not matched by name; the two texts go to the shared
    // append helper as they are.
    if (!lookForHeaders) return util::Util::appendCSVOrTSV(base, appended, id);
    std::string mod = appended;
    // A final line ending would parse as one more, empty line and add a blank row to the result.
    // One ending is removed, not a run of them.
    dropending(mod, lineending(appended));
    auto [basegrid, modgrid] = parseboth(base, mod, "append_error", "CSV Append error (" + id);
    if (!basegrid) return base;
    return appendByHeader(base, *basegrid, *modgrid, id);
}

std::string CSVParseFormat::appendByHeader(std::string text, const CSV& basegrid,
                                           const CSV& modgrid, const std::string& id) const {
    // New rows take the base text's own line ending, whatever the mod file uses. Existing rows are
    // not reprinted, so they keep their exact text.
    const std::string ending = lineending(text);
    const bool ended = text.ends_with(ending);
    dropending(text, ending);
    checkheader(basegrid.fields, modgrid.fields, id);
    // Where each base column stands in the mod's header, -1 when it is missing there. A
    // column is missing only where a row of the mod would fill it: a mod without rows
    // misses none.
    std::vector<long> at;
    std::vector<std::string> missing;
    for (const std::string& name : basegrid.fields) {
        const auto found = std::find(modgrid.fields.begin(), modgrid.fields.end(), name);
        // With base header id,name and mod header name,id this gives 1, 0, so the mod row B,2 is
        // written as 2,B. Extra mod columns have no entry and are left out.
        at.push_back(found == modgrid.fields.end() ? -1 : found - modgrid.fields.begin());
        if (at.back() < 0 && !modgrid.grid.empty() &&
            std::find(missing.begin(), missing.end(), name) == missing.end())
            missing.push_back(name);
    }
    for (const std::vector<std::string>& row : modgrid.grid) {
        text += ending;
        for (std::size_t c = 0; c < at.size(); ++c) {
            // A missing column or a mod row that is too short leaves the cell empty, while the
            // delimiter is still written, so each new row has as many columns as the base header.
            if (at[c] >= 0 && static_cast<std::size_t>(at[c]) < row.size()) text += row[at[c]];
            if (c + 1 < at.size()) text += delimeter;
        }
    }
    // The final ending was taken off above so that rows could each start with one; it is put back
    // only if the base had it.
    if (ended) text += ending;
    for (const std::string& name : missing)
        Modkit::warning("append_error",
                        "Mod file(" + id + ") missing expected field \"" + name +
                            "\", values will default to empty string.",
                        "init");
    return text;
}

std::string CSVParseFormat::merge(const std::string& base, const std::string& merged,
                                  const std::string& id) {
    auto [basegrid, modgrid] = parseboth(base, merged, "merge_error", "CSV Merge error (" + id);
    if (!basegrid) return base;
    // Changes basegrid's rows in place, so print below already sees the merged cells.
    mergeRows(basegrid->grid, modgrid->grid, id);
    return print(*basegrid);
}

void CSVParseFormat::mergeRows(Rows& base, const Rows& mod, const std::string& id) {
    // Maps a first cell to each base row that carries it, so a key that occurs twice has both rows
    // updated.
    std::unordered_map<std::string, std::vector<std::size_t>> bykey;
    for (std::size_t r = 0; r < base.size(); ++r)
        if (!base[r].empty()) bykey[base[r][0]].push_back(r);
    for (const std::vector<std::string>& row : mod) {
        // Blank lines, such as the one after a final line ending, have no key and are passed over
        // without a warning.
        if (row.empty() || row[0].empty()) continue;
        const auto found = bykey.find(row[0]);
        // A misspelt name would otherwise change nothing without a word.
        if (found == bykey.end()) {
            Modkit::warning("merge_error",
                            "Mod file(" + id + ") merges the row \"" + row[0] +
                                "\", which the game's table does not have; the row is dropped.",
                            "init");
            continue;
        }
        for (std::size_t r : found->second) {
            std::vector<std::string>& target = base[r];
            // Cells are matched by position, not by header name. Merging 1,B into 1,A,x gives
            // 1,B,x; cells beyond the base row's width are dropped, and an empty mod cell does
            // overwrite.
            std::copy_n(row.begin(), std::min(row.size(), target.size()), target.begin());
        }
    }
}

std::string CSVParseFormat::printGrid(const CSV& csv, const std::string& delimiter, bool quoted) {
    std::string text = util::Util::uJoin(csv.fields, delimiter);
    if (text.find('\n') == std::string::npos) text += "\r\n";
    const std::string quote = quoted ? "\"" : "";
    for (std::size_t r = 0; r < csv.grid.size(); ++r) {
        const std::vector<std::string>& row = csv.grid[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            text += quote + row[c] + quote;
            if (c + 1 < row.size()) text += delimiter;
        }
        // Endings stand between rows only, so the text does not end with a line break after the
        // last row.
        if (r + 1 < csv.grid.size()) text += "\r\n";
    }
    return text;
}

std::string CSVParseFormat::print(const CSV& csv) const {
    return printGrid(csv, delimeter, quotedCells);
}

const dyn::Class& CSVParseFormat::reflection() {
    using C = CSVParseFormat;
    static const dyn::Class& cls =
        tablemembers(
            dyn::ClassBuilder<C>("modkit.format.CSVParseFormat").constructor<std::string, bool>())
            .field("delimeter", &C::delimeter)
            .field("quotedCells", &C::quotedCells)
            .field("lookForHeaders", &C::lookForHeaders)
            .method("get_isSimpleMode", [](C& c) { return c.get_isSimpleMode(); })
            .property("isSimpleMode", "get_isSimpleMode")
            .hiddenClass()
            .build();
    return cls;
}

} // namespace modkit::format
