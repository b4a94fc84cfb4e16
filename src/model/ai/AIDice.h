#pragma once

#include <cstdint>
#include <string>

namespace ai {

class AIArena;

// One simulated die: flat, copied by value with its board. The real die behind it is an
// index into the search's arena (-1 for a die that exists only in the simulation).
struct AIDice {
    std::int32_t basevalue = 0;
    std::int16_t actualdice = -1;
    bool burning = false;
    bool alternateburn = false;
    bool assigned = false;

    static AIDice make(std::int16_t actual, std::int32_t value, bool burning, bool alternateburn,
                       bool assigned);
    // Same flags and value; the real die is not compared.
    bool matches(const AIDice& other) const;
    std::string toString() const;
};

} // namespace ai
