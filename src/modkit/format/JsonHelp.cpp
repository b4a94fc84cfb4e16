/*
 * Reads single fields of a dynamic value without raising. text() looks the field up and reduces it
 * to a text, the empty text or nothing; the scalar readers convert that text or fall back to their
 * default. arrStr and mapStr do their own lookup, because they depend on the kind of the value and
 * not on its text. reflection() takes the shared readers from addJsonHelpMethods and adds mapStr,
 * whose result passes through mapValue to become a dynamic map.
 */
#include "modkit/format/JsonHelp.h"

#include <cmath>

#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "lumenkit/S.h"
#include "modkit/format/JsonHelpMethods.h"

namespace modkit::format {

std::optional<std::string> JsonHelp::text(const dyn::Value& object, const std::string& field) {
    // A value that is no object answers like an object without the field, so the scalar readers
    // need one test for both.
    if (!object.isDict()) return std::string();
    const dyn::Value* v = object.asDict().find(field);
    if (v == nullptr) return std::string();
    if (v->isNull()) return std::nullopt;
    return dyn::Std::string(*v);
}

bool JsonHelp::bool_(const dyn::Value& object, const std::string& field, bool def) {
    auto t = text(object, field);
    if (!t || t->empty()) return def;
    // A text that is present but is not "true" in some letter case reads as false, not as def:
    // "yes" gives false even when def is true.
    return lumenkit::S::lowercase(*t) == "true";
}

double JsonHelp::float_(const dyn::Value& object, const std::string& field, double def) {
    auto t = text(object, field);
    if (!t || t->empty()) return def;
    double f = dyn::Std::parseFloat(*t);
    // NaN is the sign of an unreadable number here, so it must be tested before it reaches the
    // caller.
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
    return def.value_or("");
}

dyn::Value JsonHelp::arrStr(const dyn::Value& object, const std::string& field,
                            const dyn::Value& def) {
    if (!object.isDict()) return def;
    const dyn::Value* v = object.asDict().find(field);
    if (v == nullptr || !v->isArray()) return def;
    const dyn::Array& items = v->asArray();
    bool texts = true;
    for (const dyn::Value& item : items) texts = texts && item.isString();
    // An array of strings only, an empty one included, needs no conversion; a single other
    // element, even a null, leads to the new array below.
    if (texts) return *v;
    dyn::Array out;
    for (const dyn::Value& item : items)
        out.push_back(item.isNull() ? item : dyn::Value(dyn::Std::string(item)));
    return dyn::Value::array(std::move(out));
}

std::map<std::string, std::string> JsonHelp::mapStr(const dyn::Value& object,
                                                    const std::string& field) {
    std::map<std::string, std::string> out;
    // An empty field name gives an empty map without a lookup, whereas text() and arrStr do look
    // it up.
    if (!object.isDict() || field.empty()) return out;
    const dyn::Value* v = object.asDict().find(field);
    if (v == nullptr || !v->isDict()) return out;
    for (const auto& entry : v->asDict().entries())
        out[entry.first] = dyn::Std::string(entry.second);
    return out;
}

dyn::Value JsonHelp::mapValue(const std::map<std::string, std::string>& entries) {
    dyn::Value out = dyn::Value::map();
    for (const auto& [key, text] : entries) out.asDict().set(key, dyn::Value(text));
    return out;
}

const dyn::Class& JsonHelp::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        dyn::ClassBuilder<JsonHelp> builder("modkit.format.JsonHelp");
        addJsonHelpMethods(builder).staticMethod(
            "mapStr", [](const dyn::Value& object, const std::string& field) {
                return mapValue(mapStr(object, field));
            });
        return builder.hiddenClass().build();
    }();
    return cls;
}

} // namespace modkit::format
