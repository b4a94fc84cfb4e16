#pragma once
#include <utility>
#include <vector>

#include "rmscript/Cell.h"

namespace rmscript {

// The local variables visible at one point: interned name to cell. Scripts keep few
// locals at a time, so a flat list searched from its newest entry beats hashing.
// Pooled like cells; a closure keeps a copy of the map (sharing the cells).
class Locals {
public:
    struct Entry {
        int sym;
        Ref<Cell> cell;
    };

    static Ref<Locals> make() {
        Locals* l = freeList_;
        if (l)
            freeList_ = l->nextFree_;
        else
            l = new Locals;
        return Ref<Locals>(l);
    }

    Cell* find(int sym) const {
        for (size_t i = entries_.size(); i-- > 0;)
            if (entries_[i].sym == sym) return entries_[i].cell.get();
        return nullptr;
    }
    Ref<Cell> get(int sym) const { return Ref<Cell>(find(sym)); }
    // A null cell removes the name.
    void set(int sym, Ref<Cell> cell);
    Ref<Locals> duplicate() const;
    const std::vector<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

    // Appends a name the map does not hold yet (the arguments of a fresh call).
    void add(int sym, Ref<Cell> cell) { entries_.push_back({sym, std::move(cell)}); }

    void retain() { ++refs_; }
    [[gnu::always_inline]] void release() {
        if (--refs_ > 0) [[likely]]
            return;
        recycle();
    }

private:
    // Back to the pool once the last reference goes; out of line so references stay small.
    void recycle();

    static inline Locals* freeList_ = nullptr;
    std::vector<Entry> entries_;
    int refs_ = 0;
    Locals* nextFree_ = nullptr;
};

} // namespace rmscript
