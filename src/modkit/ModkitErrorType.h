#pragma once

#include <array>
#include <string_view>

#include "dyn/EnumNames.h"

namespace modkit {

// How grave a report of the mod loader is.
enum class ModkitErrorType { NOTICE, WARNING, ERROR };

} // namespace modkit

// By name, a value of the registered enumeration; out of reach of scripts.
template <>
struct dyn::EnumNames<modkit::ModkitErrorType> {
    static constexpr std::string_view dotted = "modkit.ModkitErrorType";
    static constexpr std::array<std::string_view, 3> names = {"NOTICE", "WARNING", "ERROR"};
    static constexpr bool hidden = true;
};
