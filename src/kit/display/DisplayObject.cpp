/*
 * Computes where a display object sits and how it leaves its parent. Position, pivot, scale,
 * rotation and skew combine into one local matrix, and transformationMatrixTo multiplies those
 * matrices along the parent links. Sizes come from the subclass's bounds, and point conversions
 * from that walk. Matrices are rebuilt from the fields on each call, so there is no cache to
 * refresh after a setter.
 */
#include "kit/display/DisplayObject.h"

#include <cmath>

#include "kit/display/Sprite.h"
#include "kit/display/Stage.h"

namespace kit::display {

DisplayObject::~DisplayObject() = default;

void DisplayObject::setAlpha(float v) { alpha_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return o;
}

Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

gpu::Matrix DisplayObject::transformationMatrix() const {
    gpu::Matrix m;
    if (skewX_ == 0 && skewY_ == 0) {
        if (rotation_ == 0) {
            m.setTo(scaleX_, 0, 0, scaleY_, x_ - pivotX_ * scaleX_, y_ - pivotY_ * scaleY_);
            return m;
        }
        double cs = std::cos(rotation_), sn = std::sin(rotation_);
        m.setTo(scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, 0, 0);
    } else {
        m.scale(scaleX_, scaleY_);
        m.skew(skewX_, skewY_);
        m.rotate(rotation_);
    }
    // Solving for the translation last puts the pivot at x, y in the parent: unrotated, with scale
    // 2, pivot 10 and x 100, tx is 80 and local 10 maps to 100.
    m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
    m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
    return m;
}

void DisplayObject::setTransformationMatrix(const gpu::Matrix& m) {
    constexpr double quarterPi = 0.7853981633974483;
    pivotX_ = pivotY_ = 0;
    x_ = static_cast<float>(m.tx);
    y_ = static_cast<float>(m.ty);
    // 0 / 0 gives NaN, which is read as no skew; a nonzero value over 0 gives a quarter turn.
    double skewX = std::atan(-m.c / m.d), skewY = std::atan(m.b / m.a);
    if (std::isnan(skewX)) skewX = 0;
    if (std::isnan(skewY)) skewY = 0;
    // Each scale is recovered through the larger of cosine and sine, so the divisor stays away
    // from 0. A quarter turn (a 0, b 1, c -1, d 0) takes the sine branch and gives scales of 1.
    double sy =
        (skewX > -quarterPi && skewX < quarterPi) ? m.d / std::cos(skewX) : -m.c / std::sin(skewX);
    double sx =
        (skewY > -quarterPi && skewY < quarterPi) ? m.a / std::cos(skewY) : m.b / std::sin(skewY);
    scaleX_ = static_cast<float>(sx);
    scaleY_ = static_cast<float>(sy);
    // Equal skews are a rotation.
    if (std::fabs(skewX - skewY) < 0.0001) {
        rotation_ = static_cast<float>(skewX);
        skewX_ = skewY_ = 0;
    } else {
        rotation_ = 0;
        skewX_ = static_cast<float>(skewX);
        skewY_ = static_cast<float>(skewY);
    }
}

gpu::Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    gpu::Matrix m;
    for (const DisplayObject* o = this; o != nullptr; o = o->parent_) {
        if (o == targetSpace) return m;
        m.concat(o->transformationMatrix());
    }
    if (targetSpace == nullptr) return m;
    // Not an ancestor: go up to the root and back down into targetSpace.
    gpu::Matrix back = targetSpace->transformationMatrixTo(nullptr);
    // back leads from targetSpace up to the root's parent space, so its inverse leads down again.
    if (back.invert()) m.concat(back);
    return m;
}

float DisplayObject::width() const { return bounds(parent_).width; }

float DisplayObject::height() const { return bounds(parent_).height; }

void DisplayObject::setWidth(float w) {
    // At scale 0 no factor could bring the width back, so the scale restarts at 1. Otherwise the
    // change is proportional: a width of 50 at scale 2, set to 100, gives scale 4.
    if (scaleX_ == 0) scaleX_ = 1;
    float current = width();
    if (current != 0) scaleX_ = scaleX_ * w / current;
}

void DisplayObject::setHeight(float h) {
    if (scaleY_ == 0) scaleY_ = 1;
    float current = height();
    if (current != 0) scaleY_ = scaleY_ * h / current;
}

void DisplayObject::localToGlobal(float x, float y, float& outX, float& outY) const {
    gpu::Matrix m = transformationMatrixTo(nullptr);
    outX = static_cast<float>(m.transformX(x, y));
    outY = static_cast<float>(m.transformY(x, y));
}

void DisplayObject::globalToLocal(float x, float y, float& outX, float& outY) const {
    gpu::Matrix m = transformationMatrixTo(nullptr);
    if (!m.invert()) {
        outX = outY = 0;
        return;
    }
    outX = static_cast<float>(m.transformX(x, y));
    outY = static_cast<float>(m.transformY(x, y));
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

// Subclasses free their graphics first and call this last: leaving the parent may
// release the last reference to the object.
void DisplayObject::dispose() {
    // The flag is set before leaving, since the object may no longer exist afterwards. Passing
    // false keeps removeFromParent from calling dispose again.
    disposed_ = true;
    removeFromParent(false);
}

} // namespace kit::display
