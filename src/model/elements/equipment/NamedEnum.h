#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dyn/EnumNames.h"
#include "dyn/EnumType.h"
#include "dyn/Error.h"
#include "dyn/EnumValue.h"
#include "dyn/Registry.h"
#include "dyn/Value.h"

namespace elements {

// A C++ enumeration whose values scripts see as the shared values of a registered dyn
// enumeration, compared by identity. Traits give the dotted name and the constructor
// names in index order.
template <class E, class Traits>
class NamedEnum {
public:
    static constexpr std::size_t count = Traits::names.size();

    static std::string_view name(E e) { return Traits::names[static_cast<std::size_t>(e)]; }
    // Exact, case-sensitive.
    static std::optional<E> fromName(std::string_view text) {
        for (std::size_t i = 0; i < count; ++i)
            if (Traits::names[i] == text) return static_cast<E>(i);
        return std::nullopt;
    }
    // As fromName, but a name outside the vocabulary is an error naming both.
    static E parse(std::string_view text) {
        if (auto e = fromName(text)) return *e;
        throw dyn::Error(std::string(Traits::dotted) + ": no value named \"" + std::string(text) +
                         "\"");
    }
    static const dyn::EnumType& type() {
        static const dyn::EnumType& t = registered();
        return t;
    }
    static dyn::Value toValue(E e) { return type().make(static_cast<int>(e)); }
    // Only a value of this enumeration converts.
    static std::optional<E> fromValue(const dyn::Value& v) {
        if (!v.isEnum() || &v.asEnum().type() != &type()) return std::nullopt;
        return static_cast<E>(v.asEnum().index());
    }

private:
    static const dyn::EnumType& registered() {
        return dyn::registeredEnum(Traits::dotted, Traits::names, false);
    }
};

} // namespace elements
