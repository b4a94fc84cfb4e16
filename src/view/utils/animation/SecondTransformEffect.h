#pragma once

#include <memory>

#include "utils/animation/LayerTransform.h"

namespace kit::display {
class Sprite;
}

namespace utils::animation {

// The Transform effect: a second anchor, position, scale and rotation plus a skew about an
// axis, written into a sprite of its own between the layer's bone and its display.
class SecondTransformEffect : public utils::LayerTransform {
public:
    explicit SecondTransformEffect(const std::shared_ptr<utils::AnimationLayer>& layer);

    utils::LayerTransform::Ptr clone() const override;
    void seek(double frame) override;
    void precompute() override;
    void updateSpriteTransform();

    static const dyn::Class& reflection();

    List skew, skew_axis;
    std::shared_ptr<kit::display::Sprite> sprite;
};

} // namespace utils::animation
