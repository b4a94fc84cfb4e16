#pragma once

#include <array>
#include <string_view>

#include "dyn/EnumNames.h"

namespace modkit::format {

// The line ending a line list splits at and writes; ANY splits at LF and CR alike.
enum class EndLineType { LF, CR, CRLF, ANY };

} // namespace modkit::format

// By name, a value of the registered enumeration; out of reach of scripts.
template <>
struct dyn::EnumNames<modkit::format::EndLineType> {
    static constexpr std::string_view dotted = "modkit.format.EndLineType";
    static constexpr std::array<std::string_view, 4> names = {"LF", "CR", "CRLF", "ANY"};
    static constexpr bool hidden = true;
};
