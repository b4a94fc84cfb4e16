#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "dyn/Value.h"
#include "utils/Point.h"

namespace utils::animation {

using PointPtr = std::shared_ptr<utils::Point>;
using FloatList = std::shared_ptr<std::vector<double>>;
// What an animated property holds: nothing, a number, a point, a list of numbers or a text.
using KeyValue = std::variant<std::monostate, double, PointPtr, FloatList, std::string>;

// Readings that treat what is absent or of another kind as 0 or none.
inline double numberOf(const KeyValue& v) {
    const double* d = std::get_if<double>(&v);
    return d ? *d : 0.0;
}
inline PointPtr pointOf(const KeyValue& v) {
    const PointPtr* p = std::get_if<PointPtr>(&v);
    return p ? *p : nullptr;
}
inline FloatList listOf(const KeyValue& v) {
    const FloatList* l = std::get_if<FloatList>(&v);
    return l ? *l : nullptr;
}
inline bool isNone(const KeyValue& v) { return std::holds_alternative<std::monostate>(v); }

// The value as scripts see it; a list is copied into a new array.
dyn::Value toDyn(const KeyValue& v);
// The generic text form, for logs.
std::string textOf(const KeyValue& v);

} // namespace utils::animation
