#pragma once

#include <cstdint>
#include <string_view>

namespace dyn {

// Interned names: one number per distinct text, so that a record's field is found by
// comparing numbers (see Dict). Numbers start at 1 and are never reused, not even after
// reset(): a number kept from before still stands for its own text only.
class Names {
public:
    static std::uint32_t intern(std::string_view name);
    // Forgets every text; numbers go on counting.
    static void reset();
};

} // namespace dyn
