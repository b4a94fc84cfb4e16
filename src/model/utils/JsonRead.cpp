/*
 * Turns loosely typed JSON into plain C++ values. Keyed reads start in find, whose null for a
 * missing key or a non-object flows on into the converters, which answer it with 0, false or none.
 * The require functions throw AnimationFormatError at that same null instead.
 */
#include "utils/JsonRead.h"

#include <cmath>

#include "dyn/Std.h"

namespace utils {

const JsonRead::Json* JsonRead::find(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

double JsonRead::number(const Json* value) {
    if (!value) return 0;
    if (value->is_number()) return value->get<double>();
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    return 0;
}

double JsonRead::whole(const Json* value) { return std::trunc(number(value)); }

int JsonRead::integer(const Json& object, const char* key) {
    double v = whole(find(object, key));
    // The negated test also catches NaN, which fails both comparisons; casting such a value to int
    // would be undefined. Truncation came first, so 2147483647.9 passes as 2147483647.
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return 0;
    return static_cast<int>(v);
}

std::optional<std::string> JsonRead::text(const Json* value) {
    if (!value || value->is_null()) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    // Asked before is_number, which is true for integers too, so 3 is written by to_string and not
    // by formatFloat.
    if (value->is_number_integer()) return std::to_string(value->get<long long>());
    if (value->is_number()) return dyn::Std::formatFloat(value->get<double>());
    return value->dump();
}

bool JsonRead::boolean(const Json& object, const char* key) {
    const Json* v = find(object, key);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    // 0.5 truncates to 0 and reads as false; a string is false whatever it says.
    return v->is_number() && std::trunc(v->get<double>()) != 0;
}

const JsonRead::Json* JsonRead::element(const Json* value, std::size_t i) {
    if (!value || !value->is_array() || value->size() <= i) return nullptr;
    return &(*value)[i];
}

const JsonRead::Json& JsonRead::require(const Json& object, const char* key) {
    const Json* v = find(object, key);
    // A key that is present with the value null passes, since only a missing entry gives a null
    // pointer.
    if (!v) throw AnimationFormatError(key);
    return *v;
}

const JsonRead::Json& JsonRead::requireArray(const Json& object, const char* key) {
    const Json& v = require(object, key);
    if (!v.is_array()) throw AnimationFormatError(key);
    return v;
}

const JsonRead::Json& JsonRead::requireObject(const Json& object, const char* key) {
    const Json& v = require(object, key);
    if (!v.is_object()) throw AnimationFormatError(key);
    return v;
}

} // namespace utils
