#pragma once

#include <span>
#include <string_view>

#include "dyn/Value.h"

namespace dyn {

class EnumType;

// A C++ enumeration that crosses by name as a value of a registered dyn enumeration, not
// as its number, specialises this next to its declaration:
//
//     template <> struct dyn::EnumNames<modkit::format::EndLineType> {
//         static constexpr std::string_view dotted = "modkit.format.EndLineType";
//         static constexpr std::array<std::string_view, 4> names = {"LF", "CR", "CRLF", "ANY"};
//         static constexpr bool hidden = true; // out of reach of scripts by name
//     };
//
// The names are in the enumerators' order, their index being the value.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnumeration = requires {
    EnumNames<E>::dotted;
    EnumNames<E>::names;
};

// The registered enumeration of that name, registered with the names (no parameters)
// when it is not there yet.
const EnumType& registeredEnum(std::string_view dotted, std::span<const std::string_view> names,
                               bool hidden);

// The index a value stands for: a value of the enumeration, a constructor's name, or a
// number as it converts to an integer.
int enumIndex(const EnumType& type, const Value& value);
Value enumValue(const EnumType& type, int index);

template <NamedEnumeration E>
const EnumType& enumTypeOf() {
    static const EnumType& type =
        registeredEnum(EnumNames<E>::dotted, EnumNames<E>::names, EnumNames<E>::hidden);
    return type;
}

} // namespace dyn
