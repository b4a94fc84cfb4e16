#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dyn/Value.h"

namespace elements {

// The special encounters' words table, "cutscenes/specialenemyencounters": one row per
// line, column 0 the row's kind, column 1 its number, columns 2 and 3 its lines.
class EncounterWords {
public:
    static constexpr const char* TABLE = "cutscenes/specialenemyencounters";

    struct Row {
        std::string kind;
        std::int32_t key = 0; // 0 when the number does not parse
        std::string first;    // column 2, unescaped
        std::string second;   // column 3, unescaped
    };

    // The rows after the header, in order; a table narrower than four columns reads its
    // missing cells as empty.
    static std::vector<Row> load();
    // A cell cannot hold a comma or a double quote: "[;]" stands for one, "~" for the other.
    static std::string unescape(const std::string& cell);

    // A words map by number as scripts read and write it: a map keyed by the number's text.
    using WordMap = std::map<std::int32_t, std::string>;
    static dyn::Value tovalue(const WordMap& map);
    static WordMap fromvalue(const dyn::Value& value);
};

} // namespace elements
