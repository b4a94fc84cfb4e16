#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/data/CellRefused.h"
#include "game/data/Cells.h"
#include "game/data/RowRefused.h"
#include "game/data/ScriptCells.h"
#include "game/data/TableColumns.h"
#include "game/data/TableReader.h"
#include "game/data/TableRowLines.h"

// The shared walk over a table: each data row gets a fresh record, each column's rule
// (found by its lower-cased header) fills it, and a finish step checks and keeps it. A
// rule or the finish step refuses a row by throwing RowRefused; the row is then
// reported and skipped, and the walk goes on.
template <class R>
class TableLoop {
public:
    using Rule = std::function<void(R& record, const TableReader::Row& row, std::size_t column)>;

    // A rule for a header; a later rule of the same header replaces an earlier one.
    TableLoop& on(std::string header, Rule rule) {
        rules_.emplace_back(std::move(header), std::move(rule));
        return *this;
    }
    // A rule that reads only the cell.
    template <class F>
    TableLoop& cell(std::string header, F f) {
        return on(std::move(header), [f = std::move(f)](R& r, const TableReader::Row& row,
                                                        std::size_t c) { f(r, row.cells[c]); });
    }
    // Columns without a rule are reported once instead of being skipped silently.
    TableLoop& reportunknown() {
        reportunknown_ = true;
        return *this;
    }

    // make() or make(row) -> std::shared_ptr<R>; finish(std::shared_ptr<R>, const Row&).
    template <class Make, class Finish>
    void run(const TableReader::Table& table, Make make, Finish finish) const {
        TableColumns::note(table.file, headers());
        std::vector<const Rule*> columns = resolve(table);
        auto problem = table.problems.begin();
        auto reportupto = [&](std::int32_t line) {
            for (; problem != table.problems.end() && problem->line < line; ++problem)
                TableReader::warn(table.file, *problem);
        };
        for (const TableReader::Row& row : table.rows) {
            reportupto(row.line);
            try {
                auto record = [&] {
                    if constexpr (std::is_invocable_v<Make, const TableReader::Row&>)
                        return make(row);
                    else
                        return make();
                }();
                for (std::size_t c = 0; c < columns.size(); ++c)
                    if (columns[c] != nullptr) apply(*columns[c], *record, row, c, table);
                ScriptCells::check(table, row);
                finish(record, row);
                if (!row.cells.empty())
                    TableRowLines::note(table.file, Cells::trimmed(row.cells[0]), row.line);
            } catch (const RowRefused& refused) {
                TableReader::warn(table.file, row.line, refused.what());
            }
        }
        reportupto(INT32_MAX);
    }

    // The headers that have a rule, each once, in the order of their first rule.
    std::vector<std::string> headers() const {
        std::vector<std::string> out;
        for (const auto& [name, rule] : rules_)
            if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
        return out;
    }

private:
    // A refused cell is named by its column.
    static void apply(const Rule& rule, R& record, const TableReader::Row& row, std::size_t c,
                      const TableReader::Table& table) {
        try {
            rule(record, row, c);
        } catch (const CellRefused& bad) {
            throw RowRefused("column " + std::to_string(c + 1) + " (\"" + table.headers[c] +
                             "\"): " + bad.what());
        }
    }

    std::vector<const Rule*> resolve(const TableReader::Table& table) const {
        std::vector<const Rule*> columns;
        for (const std::string& header : table.headers) {
            const Rule* found = nullptr;
            for (const auto& [name, rule] : rules_)
                if (name == header) found = &rule;
            if (found == nullptr && reportunknown_)
                TableReader::warn(table.file, 1, "unknown column \"" + header + "\".",
                                  "The column is ignored.");
            columns.push_back(found);
        }
        return columns;
    }

    std::vector<std::pair<std::string, Rule>> rules_;
    bool reportunknown_ = false;
};
