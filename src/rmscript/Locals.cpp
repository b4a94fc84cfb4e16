#include "rmscript/Locals.h"

namespace rmscript {

void Locals::set(int sym, Ref<Cell> cell) {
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

void Locals::recycle() {
    entries_.clear();
    nextFree_ = freeList_;
    freeList_ = this;
}

Ref<Locals> Locals::duplicate() const {
    Ref<Locals> copy = make();
    copy->entries_ = entries_;
    return copy;
}

} // namespace rmscript
