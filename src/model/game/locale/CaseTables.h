#pragma once

#include <span>

// The case mappings of the game's text, generated at build time from the Unicode
// Character Database by tools/casemaps (data as of Unicode 10.0).
class CaseTables {
public:
    struct Pair {
        char32_t from;
        char32_t to;
    };
    // Small letter to capital, and capital to small letter; each sorted by code point.
    static std::span<const Pair> lowertoupper();
    static std::span<const Pair> uppertolower();
};
