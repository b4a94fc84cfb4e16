#pragma once

#include <array>
#include <string_view>

#include "dyn/EnumNames.h"

namespace modkit {

// The asset systems a backend can be made for; this program runs on OPENFL.
enum class Framework { NME, LIME, OPENFL, HEAPS, KHA, CUSTOM, UNKNOWN };

} // namespace modkit

// By name, a value of the registered enumeration; out of reach of scripts.
template <>
struct dyn::EnumNames<modkit::Framework> {
    static constexpr std::string_view dotted = "modkit.Framework";
    static constexpr std::array<std::string_view, 7> names = {"NME", "LIME",   "OPENFL", "HEAPS",
                                                              "KHA", "CUSTOM", "UNKNOWN"};
    static constexpr bool hidden = true;
};
