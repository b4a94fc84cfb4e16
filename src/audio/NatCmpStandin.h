#pragma once

#include <string_view>

namespace audio {

// Stand-in for the scripting layer's natural-order comparison: digit runs compare as
// numbers, spaces are skipped. Negative, 0 or positive.
class NatCmpStandin {
public:
    static int natCmp(std::string_view a, std::string_view b);
};

} // namespace audio
