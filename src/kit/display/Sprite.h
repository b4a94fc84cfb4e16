#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "kit/display/DisplayObject.h"

namespace kit::display {

// A container drawn as its children in order, the last on top.
class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    // Adds on top. A child already here moves to the top; a child of another
    // container leaves it first. Adding null, this object or an ancestor of it does
    // nothing and returns null.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
    // index is clamped to 0..numChildren().
    DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Returns the removed child (null when it is not a child here).
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Removes children from..to inclusive (to = -1: up to the last).
    void removeChildren(int from = 0, int to = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size() - holes_); }
    // Null when the index is out of range.
    DisplayObject* getChildAt(int index) const;
    std::shared_ptr<DisplayObject> childAt(int index) const;
    DisplayObject* getChildByName(std::string_view name) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    // True for this object and any descendant.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const {
        compact();
        return children_;
    }

    gpu::Rect bounds(const DisplayObject* targetSpace) const override;
    // Disposes the children too.
    void dispose() override;
    void render(Painter& painter) override;

private:
    // Screens draw every object each frame, and drawing brings it to the top: moving to the
    // top and removing leave a hole instead of shifting every child after it, so a frame of
    // thousands of objects stays linear. Holes are closed before the order is read.
    void compact() const;
    void renumber(std::size_t from) const;
    void leave(std::size_t slot);
    void bound();

    mutable std::vector<std::shared_ptr<DisplayObject>> children_;
    mutable std::size_t holes_ = 0;
};

} // namespace kit::display
