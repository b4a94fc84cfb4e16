/*
 * Hands allocations of T to NodePool as byte counts; with no state of its own, copies and rebound
 * forms compare equal, so one may give back what another took.
 */
#pragma once
#include <cstddef>

#include "rmscript/NodePool.h"

namespace rmscript {

// The parser's nodes come from the node pool (std::allocate_shared).
template <class T>
struct NodeAllocator {
    using value_type = T;

    NodeAllocator() = default;
    template <class U>
    NodeAllocator(const NodeAllocator<U>&) {}

    T* allocate(size_t n) { return static_cast<T*>(NodePool::take(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { NodePool::give(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const NodeAllocator<U>&) const {
        return true;
    }
};

} // namespace rmscript
