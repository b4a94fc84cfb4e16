#pragma once

#include <array>
#include <string_view>

#include "dyn/EnumNames.h"

namespace modkit::format {

// The kinds of text file the mod loader can append to and merge into.
enum class TextFileFormat { PLAINTEXT, LINES, CSV, TSV, XML, JSON };

} // namespace modkit::format

// By name, a value of the registered enumeration; out of reach of scripts.
template <>
struct dyn::EnumNames<modkit::format::TextFileFormat> {
    static constexpr std::string_view dotted = "modkit.format.TextFileFormat";
    static constexpr std::array<std::string_view, 6> names = {"PLAINTEXT", "LINES", "CSV",
                                                              "TSV",       "XML",   "JSON"};
    static constexpr bool hidden = true;
};
