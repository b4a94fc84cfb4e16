#pragma once
#include "dyn/Value.h"
#include "rmscript/Ref.h"

namespace rmscript {

// The storage of one local variable. Closures share cells, so a write through one is
// seen by every function that captured it. Cells are pooled: calls make them often.
class Cell {
public:
    dyn::Value r;

    static Ref<Cell> make(dyn::Value v) {
        Cell* c = freeList_;
        if (c)
            freeList_ = c->nextFree_;
        else
            c = new Cell;
        c->r = std::move(v);
        return Ref<Cell>(c);
    }
    void retain() { ++refs_; }
    // How many hold the cell (variables, closures, records).
    int holders() const { return refs_; }
    void release() {
        if (--refs_ > 0) return;
        r = dyn::Value();
        nextFree_ = freeList_;
        freeList_ = this;
    }

private:
    static inline Cell* freeList_ = nullptr;
    int refs_ = 0;
    Cell* nextFree_ = nullptr;
};

} // namespace rmscript
