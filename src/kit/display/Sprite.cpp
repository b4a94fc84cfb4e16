/*
 * Keeps an ordered child list in which each child stores its own position, slot_, so finding a
 * child by pointer needs no search. Removing a child or moving it to the top leaves a null hole
 * counted in holes_; compact closes the holes and renumbers, and it must run before an index is
 * used as a slot. Between calls, children_[child->slot_] is that child. compact is const over
 * mutable fields, so even a read such as getChildIndex can shift entries and invalidate iterators
 * taken from children().
 */
#include "kit/display/Sprite.h"

#include <algorithm>

#include "kit/display/Painter.h"

namespace kit::display {

Sprite::~Sprite() {
    for (auto& child : children_)
        if (child) child->parent_ = nullptr;
}

void Sprite::compact() const {
    if (holes_ == 0) return;
    std::erase(children_, nullptr);
    holes_ = 0;
    renumber(0);
}

// Needs a list without holes from this slot on, since each entry is dereferenced.
void Sprite::renumber(std::size_t from) const {
    for (std::size_t i = from; i < children_.size(); ++i) children_[i]->slot_ = i;
}

// The child at slot leaves the list and its slot becomes a hole.
void Sprite::leave(std::size_t slot) {
    // reset may destroy the child if this was the last reference, so callers that still need it
    // take a shared_ptr first. Its slot_ goes stale and means nothing until it is added again.
    children_[slot]->parent_ = nullptr;
    children_[slot].reset();
    ++holes_;
}

// A container whose order is never read still keeps its holes bounded.
void Sprite::bound() {
    // With 65 holes, a list of 129 entries is compacted (130 > 129) but one of 130 is not.
    if (holes_ > 64 && holes_ * 2 > children_.size()) compact();
}

DisplayObject* Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject* Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child || child.get() == this) return nullptr;
    // A container that already holds this sprite would close a loop in the parent chain, which
    // contains and other upward walks could never leave.
    if (auto* container = dynamic_cast<Sprite*>(child.get());
        container != nullptr && container->contains(this)) {
        return nullptr;
    }
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child.get();
    }
    // The shared_ptr held in the parameter keeps the child alive while its old parent lets go.
    if (child->parent_ != nullptr) child->parent_->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    child->parent_ = this;
    DisplayObject* added = child.get();
    // Appending needs no compaction, but the slot counts holes while the index does not: with 3
    // children and 2 holes, index 3 becomes slot 5.
    if (index == numChildren()) {
        added->slot_ = children_.size();
        children_.push_back(std::move(child));
        return added;
    }
    compact();
    children_.insert(children_.begin() + index, std::move(child));
    renumber(static_cast<std::size_t>(index));
    return added;
}

std::shared_ptr<DisplayObject> Sprite::removeChild(DisplayObject* child, bool dispose) {
    if (child == nullptr || child->parent_ != this) return nullptr;
    std::shared_ptr<DisplayObject> removed = children_[child->slot_];
    leave(child->slot_);
    bound();
    if (dispose) removed->dispose();
    return removed;
}

std::shared_ptr<DisplayObject> Sprite::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    compact();
    return removeChild(children_[static_cast<std::size_t>(index)].get(), dispose);
}

void Sprite::removeChildren(int from, int to, bool dispose) {
    if (to < 0 || to >= numChildren()) to = numChildren() - 1;
    from = std::max(from, 0);
    compact();
    std::vector<std::shared_ptr<DisplayObject>> removed;
    // leave does not shift entries, so the indices stay valid throughout. Children are disposed
    // only after the list is whole again, the topmost first. An empty list gives to = -1 and the
    // loop does not run.
    for (int i = to; i >= from; --i) {
        removed.push_back(children_[static_cast<std::size_t>(i)]);
        leave(static_cast<std::size_t>(i));
    }
    compact();
    if (dispose)
        for (auto& child : removed) child->dispose();
}

DisplayObject* Sprite::getChildAt(int index) const { return childAt(index).get(); }

std::shared_ptr<DisplayObject> Sprite::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    compact();
    return children_[static_cast<std::size_t>(index)];
}

DisplayObject* Sprite::getChildByName(std::string_view name) const {
    for (const auto& child : children()) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    if (child == nullptr || child->parent_ != this) return -1;
    compact();
    return static_cast<int>(child->slot_);
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    if (child == nullptr || child->parent_ != this) return;
    const std::size_t old = child->slot_;
    if (index >= numChildren() - 1) {
        // To the top: a hole where it was.
        if (old + 1 == children_.size()) return;
        // Moving from a shared_ptr leaves it null, so the old slot turns into a hole here; parent_
        // stays set, unlike in leave.
        std::shared_ptr<DisplayObject> keep = std::move(children_[old]);
        ++holes_;
        keep->slot_ = children_.size();
        children_.push_back(std::move(keep));
        bound();
        return;
    }
    compact();
    const std::size_t from = child->slot_;
    std::shared_ptr<DisplayObject> keep = std::move(children_[from]);
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the place after removal: in A B C D, moving A to 2 first leaves B C D, then
    // gives B C A D. Slots below the smaller of the two places are unchanged.
    const auto to = static_cast<std::size_t>(std::max(index, 0));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(to), std::move(keep));
    renumber(std::min(from, to));
}

void Sprite::swapChildren(DisplayObject* a, DisplayObject* b) {
    if (a == nullptr || b == nullptr || a->parent_ != this || b->parent_ != this) return;
    // Entries and slot numbers are exchanged together, so this works with holes in the list and
    // needs no compaction.
    std::swap(children_[a->slot_], children_[b->slot_]);
    std::swap(a->slot_, b->slot_);
}

bool Sprite::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o != nullptr; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

gpu::Rect Sprite::bounds(const DisplayObject* targetSpace) const {
    compact();
    if (children_.empty()) {
        // With no children the result is a rectangle of zero size at this sprite's origin in the
        // target space.
        gpu::Matrix m = transformationMatrixTo(targetSpace);
        return gpu::Rect{static_cast<float>(m.tx), static_cast<float>(m.ty), 0, 0};
    }
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const auto& child : children_) {
        gpu::Rect r = child->bounds(targetSpace);
        // The first child seeds the extremes; starting from zero would stretch the box to the
        // origin, so a child spanning 10 to 20 would count as 0 to 20.
        if (first) {
            minX = r.x, minY = r.y, maxX = r.right(), maxY = r.bottom();
            first = false;
            continue;
        }
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.right());
        maxY = std::max(maxY, r.bottom());
    }
    return gpu::Rect{minX, minY, maxX - minX, maxY - minY};
}

void Sprite::dispose() {
    compact();
    // The list is emptied before any child is disposed, so a child that reaches back to this
    // sprite finds no children.
    std::vector<std::shared_ptr<DisplayObject>> children = std::move(children_);
    children_.clear();
    for (auto& child : children) {
        child->parent_ = nullptr;
        child->dispose();
    }
    DisplayObject::dispose();
}

void Sprite::render(Painter& painter) {
    // By index, holding each child: a child's drawing may change the list.
    compact();
    // The size is read again on each pass, so children appended while drawing are drawn too, and
    // holes left by removals are skipped.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<DisplayObject> child = children_[i];
        if (child) painter.drawObject(*child);
    }
}

} // namespace kit::display
