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
        ListArena& a = own();
        if (static_cast<size_t>(a.end_ - a.top_) < n) a.next(n);
        T* p = a.top_;
        a.top_ += n;
        return p;
    }
    // The room last reserved, at p, given back; what it held is destroyed already.
    static void giveRoom(T* p) {
        ListArena& a = own();
        a.top_ = p;
        if (p == a.chunks_[a.at_].begin && a.at_ > 0) a.back();
    }

private:
    static constexpr size_t kChunk = 4096;
    struct Chunk {
        std::unique_ptr<unsigned char[]> bytes;
        T* begin = nullptr;
        T* end = nullptr;
        T* below = nullptr; // the top of the chunk before, when this one was entered
    };

    static ListArena& own() {
        thread_local ListArena arena;
        return arena;
    }

    // On into the next chunk, made (or remade) large enough for n.
    void next(size_t n) {
        size_t to = chunks_.empty() ? 0 : at_ + 1;
        if (to == chunks_.size()) chunks_.emplace_back();
        Chunk& c = chunks_[to];
        if (static_cast<size_t>(c.end - c.begin) < n) {
            size_t count = std::max(kChunk, n);
            c.bytes = std::make_unique<unsigned char[]>(count * sizeof(T));
            c.begin = reinterpret_cast<T*>(c.bytes.get());
            c.end = c.begin + count;
        }
        c.below = top_;
        at_ = to;
        top_ = c.begin;
        end_ = c.end;
    }

    void back() {
        top_ = chunks_[at_].below;
        --at_;
        end_ = chunks_[at_].end;
    }

    std::vector<Chunk> chunks_;
    size_t at_ = 0;
    T* top_ = nullptr;
    T* end_ = nullptr;
};

} // namespace rmscript
