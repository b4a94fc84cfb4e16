/*
 * Converts a KeyValue to a script value by testing each kind it can hold. An empty value, a null
 * point and a null list all become an empty dyn::Value, and textOf builds its text from the same
 * conversion.
 */
#include "utils/animation/KeyValue.h"

#include "dyn/Std.h"

namespace utils::animation {

dyn::Value toDyn(const KeyValue& v) {
    if (const double* d = std::get_if<double>(&v)) return dyn::Value(*d);
    if (const PointPtr* p = std::get_if<PointPtr>(&v)) return *p ? (*p)->self() : dyn::Value();
    if (const std::string* s = std::get_if<std::string>(&v)) return dyn::Value(*s);
    if (const FloatList* l = std::get_if<FloatList>(&v)) {
        if (!*l) return {};
        dyn::Array items;
        for (double x : **l) items.emplace_back(x);
        return dyn::Value::array(std::move(items));
    }
    return {};
}

std::string textOf(const KeyValue& v) { return dyn::Std::string(toDyn(v)); }

} // namespace utils::animation
