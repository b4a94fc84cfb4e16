#include "rmscript/NodePool.h"

#include <mutex>
#include <new>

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

// The blocks waiting for reuse, all of one size: the first size asked for.
struct Kept {
    std::mutex lock;
    size_t size = 0;
    size_t count = 0;
    FreeBlock* first = nullptr;
};

Kept& kept() {
    // Never destroyed: nodes may be dropped during the exit of the program.
    static Kept* k = new Kept;
    return *k;
}

} // namespace

void* NodePool::take(size_t size) {
    if (RMSCRIPT_NODE_POOL && size >= sizeof(FreeBlock)) {
        Kept& k = kept();
        std::lock_guard<std::mutex> hold(k.lock);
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
        std::lock_guard<std::mutex> hold(k.lock);
        if (k.size == size && k.count < kMaxKept) {
            k.first = new (block) FreeBlock{k.first};
            ++k.count;
            return;
        }
    }
    ::operator delete(block);
}

} // namespace rmscript
