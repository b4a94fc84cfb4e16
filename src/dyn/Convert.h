#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "dyn/EnumNames.h"
#include "dyn/Reflected.h"
#include "dyn/Std.h"
#include "dyn/Value.h"

namespace dyn {

class Class;

// How a typed C++ value crosses into a dynamic one and back: from() is the conversion a
// write or call by name applies (a null number is 0, a null flag false, a Float into an
// integer truncates, a number into a flag means non-zero, an object of the wrong class
// becomes null); to() wraps a result.
template <class T, class Enable = void>
struct Convert;

template <>
struct Convert<Value> {
    static Value from(const Value& v) { return v; }
    static Value to(Value v) { return v; }
};

template <>
struct Convert<bool> {
    static bool from(const Value& v) {
        switch (v.kind()) {
        case Kind::Bool: return v.asBool();
        case Kind::Int: return v.asInt() != 0;
        case Kind::Float: return v.asFloat() != 0.0;
        default: return Std::truth(v);
        }
    }
    static Value to(bool b) { return Value(b); }
};

// Integers other than bool: Int when the value fits 32 bits, else Float.
template <class T>
struct Convert<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T from(const Value& v) {
        if constexpr (sizeof(T) > 4 || std::is_same_v<T, std::uint32_t>) {
            if (v.isFloat()) {
                double f = std::trunc(v.asFloat());
                if (!(f >= static_cast<double>(std::numeric_limits<T>::min()) &&
                      f <= static_cast<double>(std::numeric_limits<T>::max())))
                    return std::numeric_limits<T>::min();
                return static_cast<T>(f);
            }
        }
        return static_cast<T>(Std::toInt(v));
    }
    static Value to(T i) {
        if (std::cmp_greater_equal(i, std::numeric_limits<std::int32_t>::min()) &&
            std::cmp_less_equal(i, std::numeric_limits<std::int32_t>::max()))
            return Value(static_cast<std::int32_t>(i));
        return Value(static_cast<double>(i));
    }
};

template <class T>
struct Convert<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static T from(const Value& v) { return static_cast<T>(Std::toFloat(v)); }
    static Value to(T f) { return Value(static_cast<double>(f)); }
};

// An enumeration named in EnumNames reads as its registered values and takes them, their
// names or numbers; any other crosses as its number.
template <class T>
struct Convert<T, std::enable_if_t<std::is_enum_v<T>>> {
    static T from(const Value& v) {
        if constexpr (NamedEnumeration<T>)
            return static_cast<T>(enumIndex(enumTypeOf<T>(), v));
        else
            return static_cast<T>(Std::toInt(v));
    }
    static Value to(T e) {
        if constexpr (NamedEnumeration<T>)
            return enumValue(enumTypeOf<T>(), static_cast<int>(e));
        else
            return Value(static_cast<std::int32_t>(e));
    }
};

// Texts: null reads as the empty text; other kinds by their text form.
template <>
struct Convert<std::string> {
    static std::string from(const Value& v) {
        if (v.isString()) return v.asString();
        return v.isNull() ? std::string() : Std::string(v);
    }
    static Value to(std::string s) { return Value(std::move(s)); }
};

// A text that may be absent.
template <>
struct Convert<std::optional<std::string>> {
    static std::optional<std::string> from(const Value& v) {
        if (v.isNull()) return std::nullopt;
        return Convert<std::string>::from(v);
    }
    static Value to(const std::optional<std::string>& s) { return s ? Value(*s) : Value(); }
};

template <class T>
struct Convert<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Reflected, T>>> {
    static std::shared_ptr<T> from(const Value& v) {
        if (!v.isInstance()) return nullptr;
        if constexpr (std::is_same_v<T, Reflected>)
            return v.instancePtr();
        else
            return std::dynamic_pointer_cast<T>(v.instancePtr());
    }
    static Value to(std::shared_ptr<T> p) { return Value::instance(std::move(p)); }
};

// A back reference: reads as the object while it lives, else null.
template <class T>
struct Convert<std::weak_ptr<T>, std::enable_if_t<std::is_base_of_v<Reflected, T>>> {
    static std::weak_ptr<T> from(const Value& v) { return Convert<std::shared_ptr<T>>::from(v); }
    static Value to(const std::weak_ptr<T>& p) { return Value::instance(p.lock()); }
};

// A list by copy, each element converted; anything but an array reads as empty. Use
// ArrayPtr for lists that scripts change in place.
template <class T>
struct Convert<std::vector<T>> {
    static std::vector<T> from(const Value& v) {
        std::vector<T> out;
        if (v.isArray()) {
            out.reserve(v.asArray().size());
            for (const Value& e : v.asArray()) out.push_back(Convert<T>::from(e));
        }
        return out;
    }
    static Value to(const std::vector<T>& items) {
        Array out;
        out.reserve(items.size());
        for (const T& e : items) out.push_back(Convert<T>::to(e));
        return Value::array(std::move(out));
    }
};

// Shared handles of one kind; any other kind converts to null.
template <class P, P (Value::*Get)() const, Value (*Make)(P)>
struct HandleConvert {
    static P from(const Value& v) { return (v.*Get)(); }
    static Value to(P p) { return Make(std::move(p)); }
};

template <>
struct Convert<ArrayPtr> : HandleConvert<ArrayPtr, &Value::arrayPtr, &Value::array> {};
// Records; a map converts too, but comes back as a record.
template <>
struct Convert<DictPtr> : HandleConvert<DictPtr, &Value::dictPtr, &Value::object> {};
template <>
struct Convert<FunctionPtr> : HandleConvert<FunctionPtr, &Value::functionPtr, &Value::function> {};
template <>
struct Convert<EnumPtr> : HandleConvert<EnumPtr, &Value::enumPtr, &Value::ofEnum> {};

template <>
struct Convert<const Class*> {
    static const Class* from(const Value& v) { return v.isClass() ? v.asClass() : nullptr; }
    static Value to(const Class* c) { return Value::ofClass(c); }
};

} // namespace dyn
