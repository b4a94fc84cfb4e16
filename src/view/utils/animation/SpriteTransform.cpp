/*
 * Copies the current values of a transform's lists onto a display object, converting units on the
 * way; the lists must have been sought to the wanted frame first.
 */
#include "utils/animation/SpriteTransform.h"

#include "kit/display/DisplayObject.h"
#include "utils/animation/LayerTransform.h"

namespace utils::animation {

namespace {
constexpr double PI = 3.141592653589793;

// A list without a point gives 0, 0; for the scale that means a sprite of no size, not full size.
void pointOrZero(const Keyframes& list, double& x, double& y) {
    PointPtr p = pointOf(list.value);
    x = p ? p->x : 0;
    y = p ? p->y : 0;
}
} // namespace

void placeSprite(kit::display::DisplayObject& sprite, const utils::LayerTransform& t) {
    double x, y;
    pointOrZero(*t.anchor, x, y);
    sprite.setPivotX(static_cast<float>(x));
    sprite.setPivotY(static_cast<float>(y));
    pointOrZero(*t.position, x, y);
    sprite.setPosition(static_cast<float>(x), static_cast<float>(y));
    pointOrZero(*t.scale, x, y);
    // A scale of 50 becomes 0.5, and below a rotation of 90 becomes about 1.571 radians.
    sprite.setScaleX(static_cast<float>(x / 100));
    sprite.setScaleY(static_cast<float>(y / 100));
    sprite.setRotation(static_cast<float>(numberOf(t.rotation->value) * PI / 180));
}

} // namespace utils::animation
