#include "kit/display/Sprite.h"

#include <algorithm>

#include "kit/display/Painter.h"

namespace kit::display {

Sprite::~Sprite() {
    for (auto& child : children_) child->parent_ = nullptr;
}

DisplayObject* Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject* Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child || child.get() == this) return nullptr;
    if (auto* container = dynamic_cast<Sprite*>(child.get());
        container != nullptr && container->contains(this)) {
        return nullptr;
    }
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child.get();
    }
    if (child->parent_ != nullptr) child->parent_->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    child->parent_ = this;
    children_.insert(children_.begin() + index, child);
    return child.get();
}

std::shared_ptr<DisplayObject> Sprite::removeChild(DisplayObject* child, bool dispose) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index, dispose);
}

std::shared_ptr<DisplayObject> Sprite::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    std::shared_ptr<DisplayObject> child = children_[static_cast<std::size_t>(index)];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    if (dispose) child->dispose();
    return child;
}

void Sprite::removeChildren(int from, int to, bool dispose) {
    if (to < 0 || to >= numChildren()) to = numChildren() - 1;
    from = std::max(from, 0);
    for (int i = to; i >= from; --i) removeChildAt(i, dispose);
}

DisplayObject* Sprite::getChildAt(int index) const { return childAt(index).get(); }

std::shared_ptr<DisplayObject> Sprite::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

DisplayObject* Sprite::getChildByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) return;
    std::shared_ptr<DisplayObject> keep = children_[static_cast<std::size_t>(old)];
    children_.erase(children_.begin() + old);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(keep));
}

void Sprite::swapChildren(DisplayObject* a, DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(children_[static_cast<std::size_t>(ia)], children_[static_cast<std::size_t>(ib)]);
}

bool Sprite::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o != nullptr; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

gpu::Rect Sprite::bounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) {
        gpu::Matrix m = transformationMatrixTo(targetSpace);
        return gpu::Rect{static_cast<float>(m.tx), static_cast<float>(m.ty), 0, 0};
    }
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const auto& child : children_) {
        gpu::Rect r = child->bounds(targetSpace);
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
    for (std::size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<DisplayObject> child = children_[i];
        painter.drawObject(*child);
    }
}

} // namespace kit::display
