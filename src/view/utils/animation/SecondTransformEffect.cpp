/*
 * Adds skew and skew axis lists to the common layer transform and writes the result into a sprite.
 * The overrides of seek and precompute run the base version first and then treat the two extra
 * lists alike. updateSpriteTransform works from the values the lists hold at that moment, so the
 * seek has to come before it. It also dereferences sprite, which neither the constructor nor clone
 * sets.
 */
#include "utils/animation/SecondTransformEffect.h"

#include <cmath>

#include "dyn/ClassBuilder.h"
#include "game/ui/Screen.h"
#include "kit/display/Sprite.h"
#include "utils/animation/AnimationLayer.h"
#include "utils/animation/SpriteTransform.h"

namespace utils::animation {

namespace {
constexpr double PI = 3.141592653589793;
}

SecondTransformEffect::SecondTransformEffect(const std::shared_ptr<utils::AnimationLayer>& owner)
    : LayerTransform(owner), skew(Keyframes::make(utils::outFrameOf(owner))),
      skew_axis(Keyframes::make(utils::outFrameOf(owner))) {}

utils::LayerTransform::Ptr SecondTransformEffect::clone() const {
    auto copy = std::make_shared<SecondTransformEffect>(layer.lock());
    // This covers the seven lists of the base, so the two skew lists are cloned separately below.
    cloneListsInto(*copy);
    copy->skew = skew->clone();
    copy->skew_axis = skew_axis->clone();
    return copy;
}

void SecondTransformEffect::seek(double frame) {
    LayerTransform::seek(frame);
    skew->seek(frame);
    skew_axis->seek(frame);
}

void SecondTransformEffect::precompute() {
    LayerTransform::precompute();
    skew->precompute();
    skew_axis->precompute();
}

void SecondTransformEffect::updateSpriteTransform() {
    // Sets scale and rotation afresh from the lists, so the factor k applied to them below does
    // not build up from call to call.
    placeSprite(*sprite, *this);
    double axis = numberOf(skew_axis->value), amount = numberOf(skew->value);
    double skewX = 0, skewY = 0;
    // An axis or an amount of exactly 0 leaves both skews at 0.
    if (axis != 0 && amount != 0) {
        // (0, -1) turned by the axis and normalised: (sin a, -cos a).
        double a = axis * PI / 180;
        double px = 0 * std::cos(a) - (-1) * std::sin(a), py = -1 * std::cos(a) + 0 * std::sin(a);
        // The vector is a turned unit vector, so len is 1 but for rounding and the divisions below
        // cannot meet a zero.
        double len = std::sqrt(px * px + py * py);
        // An axis of 90 with an amount of 10 gives px 1 and py about 0, so skewX is about 0.175
        // radians and skewY about 0.
        skewX = px / len * amount * PI / 180;
        skewY = py / len * amount * PI / 180;
    }
    double k = Screen::get_scale4kto1080();
    sprite->setScaleX(static_cast<float>(sprite->scaleX() * k));
    sprite->setScaleY(static_cast<float>(sprite->scaleY() * k));
    sprite->setRotation(static_cast<float>(sprite->rotation() * k));
    sprite->setSkewX(static_cast<float>(skewX * k));
    sprite->setSkewY(static_cast<float>(skewY * k));
}

const dyn::Class& SecondTransformEffect::reflection() {
    using T = SecondTransformEffect;
    static const dyn::Class& cls = dyn::ClassBuilder<T>("utils.animation.SecondTransformEffect",
                                                        &utils::LayerTransform::reflection())
                                       .field("skew", &T::skew)
                                       .field("skew_axis", &T::skew_axis)
                                       .method("updateSpriteTransform", &T::updateSpriteTransform)
                                       .build();
    return cls;
}

} // namespace utils::animation
