/*
 * Builds records with their fields in hash order and reads them back without failing on odd types.
 * make sorts a whole list and add fits in one more field by the same comparison. The named readers
 * fetch through field and leave conversion to tointeger and totext.
 */
#include "game/saves/RecordFields.h"

#include <algorithm>

#include "dyn/Dict.h"
#include "dyn/Reflect.h"
#include "dyn/Std.h"

namespace utils {

// Unsigned arithmetic makes overflow wrap, and unsigned char keeps bytes above 127 positive. "hp"
// gives 104 * 223 + 112 = 23304. Values from 2^31 up turn negative and sort first.
std::int32_t RecordFields::hash(const std::string& name) {
    std::uint32_t h = 0;
    for (unsigned char b : name) h = h * 223u + b;
    return static_cast<std::int32_t>(h);
}

dyn::Value RecordFields::make(std::initializer_list<Field> fields) {
    std::vector<Field> sorted(fields);
    // The stable sort keeps fields with equal hashes in the order given.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Field& a, const Field& b) { return hash(a.first) < hash(b.first); });
    dyn::Value record = dyn::Value::object();
    for (auto& [name, value] : sorted) record.asDict().set(name, value);
    return record;
}

void RecordFields::add(const dyn::Value& record, const std::string& name, const dyn::Value& value) {
    dyn::Dict& d = record.asDict();
    if (d.has(name)) {
        d.set(name, value);
        return;
    }
    // A new name has to land mid-order, so the record is copied out, cleared and refilled. Adding
    // hash 7 to 5 and 9 inserts before 9; an equal hash goes after the existing one, as in make.
    std::vector<Field> fields;
    for (const auto& e : d.entries()) fields.emplace_back(e.first, e.second);
    auto at = std::find_if(fields.begin(), fields.end(),
                           [&](const Field& f) { return hash(name) < hash(f.first); });
    fields.emplace(at, name, value);
    d.clear();
    for (auto& [n, v] : fields) d.set(n, v);
}

dyn::Value RecordFields::field(const dyn::Value& record, const std::string& name) {
    if (record.isDict()) return record.asDict().get(name);
    if (record.isInstance()) return dyn::Reflect::get(record, name);
    return dyn::Value();
}

// Text is not parsed: the string "12" gives 0.
std::int32_t RecordFields::tointeger(const dyn::Value& v) {
    if (v.isInt()) return v.asInt();
    if (v.isFloat()) return dyn::Std::floatToInt(v.asFloat());
    if (v.isBool()) return v.asBool() ? 1 : 0;
    return 0;
}

std::string RecordFields::totext(const dyn::Value& v) {
    if (v.isNull()) return "";
    return v.isString() ? v.asString() : dyn::Std::string(v);
}

std::int32_t RecordFields::integer(const dyn::Value& record, const std::string& name) {
    return tointeger(field(record, name));
}

bool RecordFields::flag(const dyn::Value& record, const std::string& name) {
    return integer(record, name) != 0;
}

std::string RecordFields::text(const dyn::Value& record, const std::string& name) {
    return totext(field(record, name));
}

dyn::Array RecordFields::list(const dyn::Value& record, const std::string& name) {
    const dyn::Value v = field(record, name);
    return v.isArray() ? v.asArray() : dyn::Array();
}

std::vector<std::string> RecordFields::texts(const dyn::Value& record, const std::string& name) {
    std::vector<std::string> out;
    // An unreadable null element becomes empty text instead of being dropped, so positions are
    // kept.
    for (const dyn::Value& v : list(record, name)) out.push_back(totext(v));
    return out;
}

dyn::Value RecordFields::texts(const std::vector<std::string>& items) {
    dyn::Value out = dyn::Value::array();
    for (const std::string& s : items) out.asArray().emplace_back(s);
    return out;
}

dyn::Value RecordFields::flags(const std::vector<bool>& items) {
    dyn::Value out = dyn::Value::array();
    for (bool b : items) out.asArray().emplace_back(b);
    return out;
}

} // namespace utils
