#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace rmscript {

// Room for the lists too long for their inline part (a call's locals past eight): taken and
// given back in stack order, as the lists live on the C++ stack, so a long call frame costs
// no heap allocation. One per thread and kind of element; its chunks never move.
template <class T>
class ListArena {
public:
    // n values made as T().
    static T* take(size_t n) {
        T* p = takeRoom(n);
        std::uninitialized_value_construct_n(p, n);
        return p;
    }
    // The last n taken, at p, destroyed.
    static void give(T* p, size_t n) {
        std::destroy_n(p, n);
        giveRoom(p);
    }
    // Room for n, nothing made in it: the caller makes and destroys what it holds.
    static T* takeRoom(size_t n) {
        Top& t = top();
        if (static_cast<size_t>(t.end - t.at) < n) own().next(t, n);
        T* p = t.at;
        t.at += n;
        return p;
    }
    // The room last reserved, at p, given back; what it held is destroyed already.
    static void giveRoom(T* p) {
        Top& t = top();
        t.at = p;
        if (p == t.begin && t.chunk > 0) own().back(t);
    }

private:
    static constexpr size_t kChunk = 4096;
    struct Chunk {
        std::unique_ptr<unsigned char[]> bytes;
        T* begin = nullptr;
        T* end = nullptr;
        T* below = nullptr; // the top of the chunk before, when this one was entered
    };
    // Where the room in use ends, in which chunk: apart from the chunks and nothing to
    // destroy, so a call reaches it without the check of a thread's first use the chunks
    // need.
    struct Top {
        T* at = nullptr;
        T* begin = nullptr; // the chunk's
        T* end = nullptr;
        size_t chunk = 0;
    };

    static Top& top() {
        constinit thread_local Top t;
        return t;
    }
    static ListArena& own() {
        thread_local ListArena arena;
        return arena;
    }

    // On into the next chunk, made (or remade) large enough for n.
    void next(Top& t, size_t n) {
        size_t to = chunks_.empty() ? 0 : t.chunk + 1;
        if (to == chunks_.size()) chunks_.emplace_back();
        Chunk& c = chunks_[to];
        if (static_cast<size_t>(c.end - c.begin) < n) {
            size_t count = std::max(kChunk, n);
            c.bytes = std::make_unique<unsigned char[]>(count * sizeof(T));
            c.begin = reinterpret_cast<T*>(c.bytes.get());
            c.end = c.begin + count;
        }
        c.below = t.at;
        t = {c.begin, c.begin, c.end, to};
    }

    void back(Top& t) {
        const Chunk& c = chunks_[--t.chunk];
        t = {chunks_[t.chunk + 1].below, c.begin, c.end, t.chunk};
    }

    std::vector<Chunk> chunks_;
};

} // namespace rmscript
