#pragma once

#include <string>
#include <string_view>

namespace dyn {
class Class;
}

namespace utils {

// Natural-order comparison: digit runs compare by value ("file2" before "file10"), white
// space is skipped. Every result is -1, 0 or 1.
class NatCmp {
public:
    static int natCmp(std::string_view a, std::string_view b);
    static int natCaseCmp(std::string_view a, std::string_view b);
    static int natCmpImpl(std::string_view a, std::string_view b, bool foldcase);
    // The one-character text at the position, or "" past the end.
    static std::string safeCharAt(std::string_view text, int position);
    static bool isDigit(std::string_view text);
    static bool isSpace(std::string_view text);

    static const dyn::Class& reflection();
};

} // namespace utils
