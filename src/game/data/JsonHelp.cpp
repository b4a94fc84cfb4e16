/*
 * Reads fields of a parsed JSON object through one shared step that turns a field into text, which
 * each scalar reader then parses. A missing field, a null and an empty text all end in the
 * caller's default. Arrays skip the text step and are handed back as they are.
 */
#include "game/data/JsonHelp.h"

#include <cmath>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "lumenkit/S.h"

std::optional<std::string> JsonHelp::text(const dyn::Value& object, const std::string& field) {
    // A value that is not an object is treated like an object without the field.
    if (!object.isDict()) return std::string();
    const dyn::Value* v = object.asDict().find(field);
    if (v == nullptr) return std::string();
    if (v->isNull()) return std::nullopt;
    return dyn::Std::string(*v);
}

bool JsonHelp::bool_(const dyn::Value& object, const std::string& field, bool def) {
    auto t = text(object, field);
    if (!t || t->empty()) return def;
    // Any text other than "true" in any case is false, so "yes" or "1" gives false, not the
    // default.
    return lumenkit::S::lowercase(*t) == "true";
}

double JsonHelp::float_(const dyn::Value& object, const std::string& field, double def) {
    auto t = text(object, field);
    if (!t || t->empty()) return def;
    double f = dyn::Std::parseFloat(*t);
    // Text that does not parse as a number comes back as NaN, which is swapped for the default.
    return std::isnan(f) ? def : f;
}

std::int32_t JsonHelp::int_(const dyn::Value& object, const std::string& field, std::int32_t def) {
    auto t = text(object, field);
    if (!t || t->empty()) return def;
    dyn::Value i = dyn::Std::parseInt(*t);
    return i.isNull() ? def : i.toInt();
}

std::string JsonHelp::str(const dyn::Value& object, const std::string& field,
                          const std::optional<std::string>& def) {
    auto t = text(object, field);
    if (t && !t->empty()) return *t;
    // With no default given, the answer is empty text.
    return def.value_or("");
}

dyn::Value JsonHelp::arrStr(const dyn::Value& object, const std::string& field,
                            const dyn::Value& def) {
    if (!object.isDict()) return def;
    const dyn::Value* v = object.asDict().find(field);
    // A field of another kind gives the default and is not wrapped in an array.
    if (v != nullptr && v->isArray()) return *v;
    return def;
}

const dyn::Class& JsonHelp::reflection() {
    using V = dyn::Value;
    using S = std::string;
    // Scripts may pass null as the default, which then becomes false, 0 or 0.0.
    static const dyn::Class& cls =
        dyn::ClassBuilder<JsonHelp>("JsonHelp")
            .staticMethod("bool",
                          [](V o, S f, V d) { return bool_(o, f, d.isNull() ? false : d.truth()); })
            .staticMethod(
                "float", [](V o, S f, V d) { return float_(o, f, d.isNull() ? 0.0 : d.toFloat()); })
            .staticMethod("int",
                          [](V o, S f, V d) { return int_(o, f, d.isNull() ? 0 : d.toInt()); })
            .staticMethod("str", [](V o, S f, std::optional<S> d) { return str(o, f, d); })
            .staticMethod("arrStr", [](V o, S f, V d) { return arrStr(o, f, d); })
            .build();
    return cls;
}
