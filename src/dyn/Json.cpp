/*
 * Converts between nlohmann documents and dynamic values by two mirrored recursions, toValueAt for
 * reading and fromValueAt for writing. Each switches on the kind of its input and builds
 * containers by calling itself for the elements, one level deeper. The depth travels as a
 * parameter that toValue and fromValue start at 0, so calls share no state. parse and dump add the
 * text step at either end.
 */
#include "dyn/Json.h"

#include <cmath>
#include <limits>
#include <utility>

#include "dyn/Dict.h"
#include "dyn/EnumValue.h"
#include "dyn/Error.h"
#include "dyn/Reflect.h"

namespace dyn {

namespace {

using Doc = nlohmann::ordered_json;
// Used in both directions. The root has depth 0, so an element inside 256 nested containers is
// still accepted and one inside 257 raises.
constexpr int kMaxDepth = 256;

template <class N>
Value integer(N n) {
    // The std::cmp functions compare by mathematical value, so an unsigned n is not mixed up with
    // the negative lower bound. 2147483647 stays an Int and 2147483648 becomes a Float; beyond
    // 2^53 the double may be rounded.
    if (std::cmp_greater_equal(n, std::numeric_limits<std::int32_t>::min()) &&
        std::cmp_less_equal(n, std::numeric_limits<std::int32_t>::max()))
        return Value(static_cast<std::int32_t>(n));
    return Value(static_cast<double>(n));
}

Value toValueAt(const Doc& doc, int depth);

Value arrayOf(const Doc& doc, int depth) {
    Array items;
    items.reserve(doc.size());
    for (const Doc& e : doc) items.push_back(toValueAt(e, depth + 1));
    return Value::array(std::move(items));
}

Value objectOf(const Doc& doc, int depth) {
    Value record = Value::object();
    // An explicit iterator, because the elements of a range-for would come without their keys.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        record.asDict().set(it.key(), toValueAt(it.value(), depth + 1));
    return record;
}

Value toValueAt(const Doc& doc, int depth) {
    if (depth > kMaxDepth) throw Error("JSON nested too deeply");
    switch (doc.type()) {
    case Doc::value_t::boolean: return Value(doc.get<bool>());
    case Doc::value_t::number_integer: return integer(doc.get<std::int64_t>());
    case Doc::value_t::number_unsigned: return integer(doc.get<std::uint64_t>());
    case Doc::value_t::number_float: return Value(doc.get<double>());
    case Doc::value_t::string: return Value(doc.get_ref<const std::string&>());
    case Doc::value_t::array: return arrayOf(doc, depth);
    case Doc::value_t::object: return objectOf(doc, depth);
    // JSON null lands here, as do the binary and discarded types.
    default: return Value();
    }
}

Doc fromValueAt(const Value& v, int depth);

Doc fieldsOf(const Value& v, int depth) {
    Doc out = Doc::object();
    // Both the listing and the reading use the default plain access, so members that need host
    // access are not asked for.
    for (const std::string& name : Reflect::fields(v))
        out[name] = fromValueAt(Reflect::get(v, name), depth + 1);
    return out;
}

Doc fromValueAt(const Value& v, int depth) {
    if (depth > kMaxDepth) throw Error("Value nested too deeply for JSON");
    switch (v.kind()) {
    case Kind::Bool: return v.asBool();
    case Kind::Int: return v.asInt();
    case Kind::Float: return std::isfinite(v.asFloat()) ? Doc(v.asFloat()) : Doc();
    case Kind::String: return v.asString();
    case Kind::Array: {
        Doc out = Doc::array();
        for (const Value& e : v.asArray()) out.push_back(fromValueAt(e, depth + 1));
        return out;
    }
    case Kind::Object:
    case Kind::Map: {
        Doc out = Doc::object();
        // An ordered_json object keeps its keys in the order they are first assigned, so the order
        // of the entries carries over to the text.
        for (const Dict::Entry& e : v.asDict().entries())
            out[e.first] = fromValueAt(e.second, depth + 1);
        return out;
    }
    case Kind::Instance: return fieldsOf(v, depth);
    case Kind::Enum: return v.asEnum().toString();
    default: return Doc();
    }
}

} // namespace

Value Json::toValue(const Doc& doc) { return toValueAt(doc, 0); }

Doc Json::fromValue(const Value& value) { return fromValueAt(value, 0); }

Value Json::parse(std::string_view text, std::string_view source) {
    Doc doc;
    try {
        doc = Doc::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw Error(std::string(source) + ": " + e.what());
    }
    // A second try block, since toValue raises dyn::Error and not an nlohmann exception. The
    // source is put in front here too, as in "json: JSON nested too deeply".
    try {
        return toValue(doc);
    } catch (const Error& e) { // nested too deeply: named as a parse error is
        throw Error(std::string(source) + ": " + e.what());
    }
}

std::string Json::dump(const Value& value, int indent) {
    // The replace handler writes U+FFFD for bytes that are not valid UTF-8, where the default
    // handler would throw. The false leaves non-ASCII characters unescaped.
    return fromValue(value).dump(indent, ' ', false, Doc::error_handler_t::replace);
}

} // namespace dyn
