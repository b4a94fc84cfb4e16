#pragma once

#include <optional>
#include <string>

#include "dyn/ClassBuilder.h"

namespace modkit::format {

// The typed reads as bool, float, int, str and arrStr on a class of JsonHelp's kind.
template <class C>
dyn::ClassBuilder<C>& addJsonHelpMethods(dyn::ClassBuilder<C>& builder) {
    using V = dyn::Value;
    using S = std::string;
    return builder
        .staticMethod("bool",
                      [](V o, S f, V d) { return C::bool_(o, f, d.isNull() ? false : d.truth()); })
        .staticMethod("float",
                      [](V o, S f, V d) { return C::float_(o, f, d.isNull() ? 0.0 : d.toFloat()); })
        .staticMethod("int",
                      [](V o, S f, V d) { return C::int_(o, f, d.isNull() ? 0 : d.toInt()); })
        .staticMethod("str", [](V o, S f, std::optional<S> d) { return C::str(o, f, d); })
        .staticMethod("arrStr", [](V o, S f, V d) { return C::arrStr(o, f, d); });
}

} // namespace modkit::format
