/*
 * Orders two strings by walking both with one index each: spaces are skipped, digit runs go to
 * numbers as whole values, and other characters compare byte by byte until a difference or an end
 * decides. When everything matched so far, the string that ends first sorts first. Strings that
 * differ only in leading zeros, such as "a1" and "a01", compare equal.
 */
#include "audio/NatCmpStandin.h"

#include <cctype>

namespace audio {

namespace {

// The cast keeps negative char values away from std::isdigit, where they are undefined behaviour.
bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

void skipspaces(std::string_view s, std::size_t& i) {
    while (i < s.size() && s[i] == ' ') ++i;
}

// Compares the digit runs at i and j by value, leaving both past their runs.
int numbers(std::string_view a, std::size_t& i, std::string_view b, std::size_t& j) {
    while (i < a.size() && a[i] == '0') ++i;
    while (j < b.size() && b[j] == '0') ++j;
    const std::size_t si = i, sj = j;
    while (i < a.size() && digit(a[i])) ++i;
    while (j < b.size() && digit(b[j])) ++j;
    const std::size_t la = i - si, lb = j - sj;
    // With the zeros gone the longer run is the larger number, so nothing is converted and nothing
    // can overflow: 007 against 12 is length 1 against 2, giving -1.
    if (la != lb) return la < lb ? -1 : 1;
    const int c = a.substr(si, la).compare(b.substr(sj, lb));
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace

int NatCmpStandin::natCmp(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    for (;;) {
        skipspaces(a, i);
        skipspaces(b, j);
        if (i >= a.size() || j >= b.size()) break;
        if (digit(a[i]) && digit(b[j])) {
            if (int c = numbers(a, i, b, j); c != 0) return c;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
        ++i;
        ++j;
    }
    const bool enda = i >= a.size(), endb = j >= b.size();
    return enda && endb ? 0 : enda ? -1 : 1;
}

} // namespace audio
