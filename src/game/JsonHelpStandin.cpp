/*
 * Reads typed values out of dynamic records. The text, number and flag reads each fetch through
 * member and share one test for emptiness, so an object that is no record ends in the caller's
 * fallback just like a null or an empty text.
 */
#include "game/JsonHelpStandin.h"

#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "lumenkit/S.h"

namespace {

bool empty(const dyn::Value& v) { return v.isNull() || (v.isString() && v.asString().empty()); }

} // namespace

dyn::Value JsonHelpStandin::member(const dyn::Value& object, std::string_view key) {
    if (!object.isDict()) return {};
    return object.asDict().get(key);
}

std::string JsonHelpStandin::text(const dyn::Value& object, std::string_view key,
                                  const std::string& fallback) {
    const dyn::Value v = member(object, key);
    if (empty(v)) return fallback;
    return v.isString() ? v.asString() : dyn::Std::string(v);
}

double JsonHelpStandin::number(const dyn::Value& object, std::string_view key, double fallback) {
    const dyn::Value v = member(object, key);
    if (empty(v)) return fallback;
    if (v.isNumber()) return v.asNumber();
    // Values that are neither number nor text, such as a list, are not converted.
    if (!v.isString()) return fallback;
    const std::string s = lumenkit::S::trimspaces(v.asString());
    // A text " 1.5 " is trimmed and reads as 1.5, while "abc" stops here and gives the fallback.
    if (!lumenkit::S::isnumber(s)) return fallback;
    return lumenkit::S::readnumber(s).value_or(fallback);
}

bool JsonHelpStandin::flag(const dyn::Value& object, std::string_view key, bool fallback) {
    const dyn::Value v = member(object, key);
    if (empty(v)) return fallback;
    // The fallback covers empty values only: "yes" with a fallback of true still reads as false.
    return lumenkit::S::lowercase(v.isString() ? v.asString() : dyn::Std::string(v)) == "true";
}
