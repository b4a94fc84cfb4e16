#pragma once
#include <cstddef>

namespace rmscript {

// Blocks of the parser's node size, from one region of kMaxKept blocks kept for the whole
// run: a parse makes thousands of nodes of one size and a tree drops them together, which
// the general heap serves at several times the cost. Other sizes, blocks past the region,
// and sanitizer builds (which must see every block's end) go to the heap. Thread-safe.
class NodePool {
public:
    static constexpr size_t kMaxKept = 1 << 14;

    static void* take(size_t size);
    static void give(void* block, size_t size) noexcept;
};

} // namespace rmscript
