#include "rmscript/NodePool.h"

#include <atomic>
#include <cstdint>
#include <new>
#include <type_traits>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define RMSCRIPT_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RMSCRIPT_NODE_POOL 0
#endif
#endif
#ifndef RMSCRIPT_NODE_POOL
#define RMSCRIPT_NODE_POOL 1
#endif

namespace rmscript {

namespace {

struct FreeBlock {
    FreeBlock* next;
};

// The pool's blocks, all of one size (the first size asked for), carved on demand from
// one region made at the first take: a parse does not pay the heap for each of its first
// nodes, and untouched pages of the region cost no memory. Dropped blocks wait for reuse.
// A spin lock: it is held for a few instructions, and parses on two threads at once are
// rare.
struct Kept {
    std::atomic_flag busy;
    size_t size = 0;
    char* region = nullptr;
    size_t carved = 0; // blocks of the region handed out at least once
    FreeBlock* first = nullptr;

    bool owns(const void* block) const {
        auto at = reinterpret_cast<uintptr_t>(block), start = reinterpret_cast<uintptr_t>(region);
        return region && at >= start && at - start < size * NodePool::kMaxKept;
    }
};

// Trivially destroyed: nodes may be dropped during the exit of the program.
constinit Kept gKept;
static_assert(std::is_trivially_destructible_v<Kept>);

Kept& kept() { return gKept; }

class Hold {
public:
    explicit Hold(Kept& k) : k_(k) {
        while (k_.busy.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Hold() { k_.busy.clear(std::memory_order_release); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    Kept& k_;
};

} // namespace

void* NodePool::take(size_t size) {
    if (RMSCRIPT_NODE_POOL && size >= sizeof(FreeBlock)) {
        Kept& k = kept();
        Hold hold(k);
        if (!k.region) {
            k.size = size;
            k.region = static_cast<char*>(::operator new(size* kMaxKept));
        }
        if (k.size == size) {
            if (FreeBlock* b = k.first) {
                k.first = b->next;
                return b;
            }
            if (k.carved < kMaxKept) return k.region + size * k.carved++;
        }
    }
    return ::operator new(size);
}

void NodePool::give(void* block, size_t) noexcept {
    if (RMSCRIPT_NODE_POOL) {
        Kept& k = kept();
        Hold hold(k);
        if (k.owns(block)) {
            k.first = new (block) FreeBlock{k.first};
            return;
        }
    }
    ::operator delete(block);
}

} // namespace rmscript
