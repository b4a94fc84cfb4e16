#include "rmscript/NodePool.h"

#include <atomic>
#include <new>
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

// The blocks waiting for reuse, all of one size: the first size asked for. A spin lock: it
// is held for a few instructions, and parses on two threads at once are rare.
struct Kept {
    std::atomic_flag busy;
    size_t size = 0;
    size_t count = 0;
    FreeBlock* first = nullptr;
};

Kept& kept() {
    // Never destroyed: nodes may be dropped during the exit of the program.
    static Kept* k = new Kept;
    return *k;
}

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
        if (k.size == 0) k.size = size;
        if (k.size == size && k.first) {
            FreeBlock* b = k.first;
            k.first = b->next;
            --k.count;
            return b;
        }
    }
    return ::operator new(size);
}

void NodePool::give(void* block, size_t size) noexcept {
    if (RMSCRIPT_NODE_POOL) {
        Kept& k = kept();
        Hold hold(k);
        if (k.size == size && k.count < kMaxKept) {
            k.first = new (block) FreeBlock{k.first};
            ++k.count;
            return;
        }
    }
    ::operator delete(block);
}

} // namespace rmscript
