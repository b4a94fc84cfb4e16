/*
 * Gathers a row's script cells by header, has the script parser look at each joined text, and
 * turns a parse error into a table warning. TableLoop calls check after the column rules and
 * before the finish step, so a row that a rule refuses never gets here. The warning text goes to
 * TableReader's list and, as returned, into Gamedata's script errors.
 */
#include "game/data/ScriptCells.h"

#include <string>

#include "game/data/Cells.h"
#include "game/data/Gamedata.h"
#include "game/data/Mods.h"
#include "game/script/Script.h"

namespace {

// The row's own name and the mods that change its table: what an author looks for first.
std::string owner(const TableReader::Table& table, const TableReader::Row& row) {
    std::string out;
    const std::string name = row.cells.empty() ? std::string() : Cells::trimmed(row.cells[0]);
    if (!name.empty()) out.append("\"").append(name).append("\" ");
    const std::string mods = Mods::changingtext("data/text/" + table.file);
    if (!mods.empty()) out.append(mods).append(" ");
    // Each part ends in a space, and the last one becomes the comma: a row named Sword with no
    // mods gives "Sword", and a space.
    if (!out.empty()) out.back() = ',';
    return out.empty() ? out : out.append(" ");
}

} // namespace

void ScriptCells::check(const TableReader::Table& table, const TableReader::Row& row) {
    const auto& headers = table.headers;
    for (std::size_t c = 0; c < headers.size() && c < row.cells.size(); ++c) {
        if (!headers[c].starts_with("script")) continue;
        // Columns of one header join into one script: checked whole, at the first of them.
        bool first = true;
        // True only if no earlier column has this header; a repeat was already joined in.
        for (std::size_t k = 0; k < c; ++k) first = first && headers[k] != headers[c];
        if (!first) continue;
        std::string script;
        for (std::size_t k = c; k < headers.size() && k < row.cells.size(); ++k)
            if (headers[k] == headers[c]) script += Cells::sanitisescript(row.cells[k]);
        if (Cells::trimmed(script).empty()) continue;
        const std::string error = Script::syntaxerror(script);
        if (error.empty()) continue;
        // Columns count from 1, and a joined script is named by its first column.
        const std::string reason = owner(table, row) + "column " + std::to_string(c + 1) + " (\"" +
                                   headers[c] + "\"): the script does not parse, at " + error + ".";
        Gamedata::state().scriptsyntaxerrors.push_back(
            TableReader::warn(table.file, row.line, reason, "The script will not run."));
    }
}
