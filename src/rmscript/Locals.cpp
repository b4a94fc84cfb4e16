/*
 * Edits, copies and pools maps of locals, raising the shared change count so that remembered
 * places lapse.
 */
#include "rmscript/Locals.h"

namespace rmscript {

void Locals::set(int sym, Ref<Cell> cell) {
    changed();
    // Newest first: with a name added twice, a null cell erases the second entry and uncovers the
    // first.
    for (size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].sym != sym) continue;
        if (cell)
            entries_[i].cell = std::move(cell);
        else
            entries_.erase(entries_.begin() + static_cast<long>(i));
        return;
    }
    if (cell) entries_.push_back({sym, std::move(cell)});
}

void Locals::findCells(const std::vector<int>& syms) {
    cells_.clear();
    for (int s : syms) cells_.push_back(find(s));
    cellsFound_ = true;
}

void Locals::recycle() {
    changed();
    entries_.clear();
    cells_.clear();
    cellsFound_ = false;
    // Linked only after the clearing, which may destroy values that recycle other maps onto this
    // list.
    nextFree_ = freeList_;
    freeList_ = this;
}

Ref<Locals> Locals::duplicate() const {
    Ref<Locals> copy = make();
    changed();
    copy->entries_ = entries_;
    return copy;
}

} // namespace rmscript
