#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "dyn/Value.h"

namespace utils {

// The run save's open records: fields held in ascending order of the signed name hash
// (h = h * 223 + byte), and the conversions a restore reads them back with, so that a
// missing or wrongly typed field restores as 0, false or no text instead of failing.
class RecordFields {
public:
    using Field = std::pair<std::string, dyn::Value>;
    static std::int32_t hash(const std::string& name);
    static dyn::Value make(std::initializer_list<Field> fields);
    // Adds a field to a record made by make, keeping the hash order.
    static void add(const dyn::Value& record, const std::string& name, const dyn::Value& value);

    static dyn::Value field(const dyn::Value& record, const std::string& name);
    static std::int32_t integer(const dyn::Value& record, const std::string& name);
    static bool flag(const dyn::Value& record, const std::string& name);
    static std::string text(const dyn::Value& record, const std::string& name);
    // The field's elements; empty when it is not a list.
    static dyn::Array list(const dyn::Value& record, const std::string& name);
    static std::vector<std::string> texts(const dyn::Value& record, const std::string& name);

    static std::int32_t tointeger(const dyn::Value& v);
    static std::string totext(const dyn::Value& v);
    static dyn::Value texts(const std::vector<std::string>& items);
    static dyn::Value flags(const std::vector<bool>& items);
};

} // namespace utils
