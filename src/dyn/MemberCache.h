#pragma once

#include <cstdint>

namespace dyn {

struct Member;

// Where a call site keeps the member a name found in the class it met last
// (Class::findMember): good while that class's version is the one recorded.
struct MemberCache {
    std::uint64_t version = 0;
    const Member* member = nullptr;
};

} // namespace dyn
