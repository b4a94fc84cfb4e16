#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dyn/Reflected.h"
#include "kit/gpu/BlendMode.h"
#include "utils/animation/LayerMask.h"
#include "utils/animation/LayerTransform.h"
#include "utils/animation/BezierWarpEffect.h"
#include "utils/animation/Keyframes.h"
#include "utils/animation/SecondTransformEffect.h"

namespace kit::display {
class Sprite;
}

namespace utils {

class AEAnimationManager;

// One layer of a vector animation: its window, keyframed transform, mask, remaps, effects
// and nested animation, shown through a bone sprite (the transform, nested by parents)
// and a display sprite (what it draws) that the animated sprite builds for it.
class AnimationLayer : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<AnimationLayer>;
    using RemapChange =
        std::function<void(kit::display::Sprite&, AnimationLayer&, const std::string&)>;
    enum Type { IMAGE = 0, SOLID = 1, PRECOMP = 2, NULLLAYER = 3, SEQUENCE = 100 };

    static Ptr make(const std::shared_ptr<AEAnimationManager>& manager);
    // Use make: the transform needs the layer's own pointer.
    explicit AnimationLayer(const std::shared_ptr<AEAnimationManager>& manager);

    Ptr clone() const;
    void seek(double frame);
    void precompute();
    void updateSpriteTransform();
    void updateSpriteDisplay();

    static const dyn::Class& reflection();

    int type = 0;
    bool visible = true;
    bool force_show = false;
    bool force_hide = false;
    int index = 0;
    int parent = 0;
    std::optional<std::string> name, refId, source_name;
    double source_width = 0, source_height = 0;
    int color = 0;
    double time_stretch = 1.0;
    bool auto_orient = false;
    double in_frame = 0, out_frame = 0, start_frame = 0;
    LayerTransform::Ptr transform;
    animation::Keyframes::Ptr time_remap;
    animation::Keyframes::Ptr remap_keyframes;
    bool fixRemapPosition = false;
    RemapChange onRemapChange;
    kit::gpu::BlendMode blend_mode = kit::gpu::BlendMode::Normal;
    bool hasMask = false;
    LayerMask::Ptr mask;
    animation::BezierWarpEffect::Ptr bezierWarpEffect;
    std::shared_ptr<animation::SecondTransformEffect> secondTransformEffect;
    std::shared_ptr<kit::display::Sprite> spriteTransform;
    std::shared_ptr<kit::display::Sprite> spriteDisplay;
    std::shared_ptr<AEAnimationManager> subanimation;
    std::weak_ptr<AEAnimationManager> manager;

private:
    void seekSubanimation(double frame);
    void updateWarpMesh();
    bool warpMeshMissingTold = false;
};

} // namespace utils
