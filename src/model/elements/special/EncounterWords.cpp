/*
 * Reads the encounter words table into rows and converts number-keyed word maps to and from script
 * values. load() skips the header and restores the escaped characters in the two text columns, so
 * its callers get plain text. Missing cells and unreadable numbers become empty text and 0 instead
 * of errors.
 */
#include "elements/special/EncounterWords.h"

#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "dyn/Value.h"
#include "lumenkit/Data.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

using Table = lumenkit::Data::Table<std::string>;

std::string cell(const Table& t, std::size_t col, std::size_t row) {
    if (col >= t.size() || row >= t[col].size()) return {};
    return t[col][row];
}

std::int32_t key(const std::string& text) {
    const dyn::Value v = dyn::Std::parseInt(text);
    return v.isInt() ? v.asInt() : 0;
}

} // namespace

std::vector<EncounterWords::Row> EncounterWords::load() {
    const Table t = lumenkit::Data::load2dcsv(TABLE);
    const std::size_t height = t.empty() ? 0 : t[0].size();
    std::vector<Row> rows;
    for (std::size_t r = 1; r < height; ++r)
        rows.push_back(
            {cell(t, 0, r), key(cell(t, 1, r)), unescape(cell(t, 2, r)), unescape(cell(t, 3, r))});
    return rows;
}

// For example, the cell "Wait[;] ~you~" becomes: Wait, "you".
std::string EncounterWords::unescape(const std::string& cell) {
    std::string text = lumenkit::S::replacechar(cell, "[;]", ",");
    if (lumenkit::S::isinstring(text, "~")) text = lumenkit::S::replacechar(text, "~", "\"");
    return text;
}

dyn::Value EncounterWords::tovalue(const WordMap& map) {
    auto dict = std::make_shared<dyn::Dict>();
    for (const auto& [k, v] : map) dict->set(std::to_string(k), dyn::Value(v));
    return dyn::Value::map(dict);
}

EncounterWords::WordMap EncounterWords::fromvalue(const dyn::Value& value) {
    WordMap map;
    if (!value.isDict()) return map;
    // Keys that do not parse share number 0, where the last one read wins. A value that is not a
    // map has already given an empty result.
    for (const auto& e : value.dictPtr()->entries()) map[key(e.first)] = dyn::Std::string(e.second);
    return map;
}

} // namespace elements
