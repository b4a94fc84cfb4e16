#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "kit/gpu/BlendMode.h"
#include "kit/gpu/Matrix.h"
#include "kit/gpu/Rect.h"

namespace kit::display {

class FragmentFilter;
class Painter;
class Sprite;
class Stage;

// A node of the retained display list. Parents own their children through
// shared_ptr; the parent link is a plain observer that the parent clears when the
// child leaves. dispose() frees graphics, detaches the object from its parent and
// leaves it usable; it is idempotent.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    float x() const { return x_; }
    float y() const { return y_; }
    void setX(float v) { x_ = v; }
    void setY(float v) { y_ = v; }
    void setPosition(float x, float y) {
        x_ = x;
        y_ = y;
    }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    void setPivotX(float v) { pivotX_ = v; }
    void setPivotY(float v) { pivotY_ = v; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float v) { scaleX_ = v; }
    void setScaleY(float v) { scaleY_ = v; }
    void setScale(float v) { scaleX_ = scaleY_ = v; }
    // Radians, clockwise on screen.
    float rotation() const { return rotation_; }
    void setRotation(float radians) { rotation_ = radians; }
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }
    void setSkewX(float radians) { skewX_ = radians; }
    void setSkewY(float radians) { skewY_ = radians; }
    float alpha() const { return alpha_; }
    void setAlpha(float v);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string v) { name_ = std::move(v); }
    gpu::BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(gpu::BlendMode m) { blendMode_ = m; }

    // An object whose shape limits where this one shows (stencil). It is not on the
    // display list itself; it is drawn in this object's coordinate space.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask) { mask_ = std::move(mask); }
    // An inverted mask shows this object outside the mask's shape instead of inside.
    bool maskInverted() const { return maskInverted_; }
    void setMaskInverted(bool v) { maskInverted_ = v; }

    // A filter draws the object through its own program; null draws it plainly.
    const std::shared_ptr<FragmentFilter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<FragmentFilter> filter) { filter_ = std::move(filter); }

    Sprite* parent() const { return parent_; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* root();
    // The stage this object is on, or null.
    Stage* stage();

    // Local coordinates to the parent's.
    gpu::Matrix transformationMatrix() const;
    // Position, scale, skew and rotation that give the matrix, with the pivot at 0.
    void setTransformationMatrix(const gpu::Matrix& m);
    // Local coordinates to those of targetSpace (an ancestor, or null for the root's
    // parent space, i.e. the stage's coordinates when on a stage).
    gpu::Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;
    // Bounds in targetSpace's coordinates (null: stage coordinates).
    virtual gpu::Rect bounds(const DisplayObject* targetSpace) const = 0;
    gpu::Rect localBounds() const { return bounds(this); }
    // Size of the bounds in the parent's space; setting it rescales the object.
    float width() const;
    float height() const;
    void setWidth(float w);
    void setHeight(float h);

    void localToGlobal(float x, float y, float& outX, float& outY) const;
    void globalToLocal(float x, float y, float& outX, float& outY) const;

    // Leaves the parent, if any; with dispose it is then disposed.
    void removeFromParent(bool dispose = false);
    virtual void dispose();
    bool disposed() const { return disposed_; }

    // Draws the object's own content with the painter's current state, which
    // already holds this object's matrix, alpha and blend mode.
    virtual void render(Painter& painter) = 0;
    // Kept for callers that mark a changed object; the list redraws every frame.
    void setRequiresRedraw() {}

protected:
    bool disposed_ = false;

private:
    friend class Sprite;
    Sprite* parent_ = nullptr;
    // Where this object sits in its parent's list of children.
    std::size_t slot_ = 0;
    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    float alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    std::string name_;
    gpu::BlendMode blendMode_ = gpu::BlendMode::Auto;
    std::shared_ptr<DisplayObject> mask_;
    bool maskInverted_ = false;
    std::shared_ptr<FragmentFilter> filter_;
};

} // namespace kit::display
