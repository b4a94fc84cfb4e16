#pragma once
#include <cstdint>
#include <functional>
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

    // Counts every change to what a name finds: of any map's entries, of which globals are
    // bound. A place remembered by a name read (with its map and interpreter) holds while
    // the count stays.
    static uint64_t changes() { return changes_; }
    static void changed() { ++changes_; }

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
    void clear() {
        changed();
        entries_.clear();
    }

    // Appends a name the map does not hold yet (the arguments of a fresh call), or one that
    // hides an older entry of its name until it is dropped.
    void add(int sym, Ref<Cell> cell) {
        changed();
        entries_.push_back({sym, std::move(cell)});
    }
    // Removes the name's newest entry: at once when it is the last one added.
    void dropNewest(int sym) {
        if (entries_.empty() || entries_.back().sym != sym) return set(sym, nullptr);
        changed();
        entries_.pop_back();
    }

    // The cells of the given names (null where absent), found on the first call. Only for
    // a closure's own captured map, which does not change once the function is made and
    // is always asked for the same names. They live as long as the map: a call holds the
    // map, whatever the call does to the function.
    [[gnu::always_inline]] const std::vector<Cell*>& cellsOf(const std::vector<int>& syms) {
        if (!cellsFound_) findCells(syms);
        return cells_;
    }

    // How many hold the map (a closure, frames, a call in progress).
    int holders() const { return refs_; }
    // The values of the cells only this map holds: what a map nothing else shares keeps
    // alive, for the cycle collector.
    void eachOwnValue(const std::function<void(const dyn::Value&)>& visit) const {
        for (const Entry& e : entries_)
            if (e.cell && e.cell->holders() == 1) visit(e.cell->r);
    }
    void retain() { ++refs_; }
    [[gnu::always_inline]] void release() {
        if (--refs_ > 0) [[likely]]
            return;
        recycle();
    }

private:
    // Back to the pool once the last reference goes; out of line so references stay small.
    void recycle();
    void findCells(const std::vector<int>& syms);

    static inline Locals* freeList_ = nullptr;
    static inline uint64_t changes_ = 0;
    std::vector<Entry> entries_;
    std::vector<Cell*> cells_; // what cellsOf found
    bool cellsFound_ = false;
    int refs_ = 0;
    Locals* nextFree_ = nullptr;
};

} // namespace rmscript
