#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "dyn/Value.h"

namespace dyn {

// JSON documents as dynamic values and back. Objects become records in file order;
// integers that fit 32 bits become Ints, other numbers Floats.
class Json {
public:
    static Value toValue(const nlohmann::ordered_json& doc);
    // Records and maps become objects, instances the objects of their storage fields;
    // functions, classes and non-finite numbers become null, enumeration values their
    // text. Raises dyn::Error for nesting deeper than 256 (a container holding itself).
    static nlohmann::ordered_json fromValue(const Value& value);

    // Raises dyn::Error naming source and the problem when text is not JSON.
    static Value parse(std::string_view text, std::string_view source = "json");
    // Compact when indent is negative.
    static std::string dump(const Value& value, int indent = -1);
};

} // namespace dyn
