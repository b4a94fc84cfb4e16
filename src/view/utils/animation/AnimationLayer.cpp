/*
 * Moves one layer to a frame and shows the result on its two sprites. seek evaluates the keyframed
 * parts and places the bone sprite; updateSpriteDisplay later copies the resulting matrix to the
 * display sprite and applies visibility, mask or warp. The steps are separate so that the manager
 * can place the bones of its layers before it reads any matrix. Both sprites must be set from
 * outside beforehand, since they are used without a null check.
 */
#include "utils/animation/AnimationLayer.h"

#include "displayobjects/sprites/BezierWarpMesh.h"
#include "game/ui/Screen.h"
#include "kit/display/Sprite.h"
#include "kit/log/Log.h"
#include "utils/animation/AEAnimationManager.h"
#include "utils/animation/SpriteTransform.h"

namespace utils {

AnimationLayer::AnimationLayer(const std::shared_ptr<AEAnimationManager>& owner) : manager(owner) {}

// Built in two steps because the transform is given the shared pointer to a finished layer.
AnimationLayer::Ptr AnimationLayer::make(const std::shared_ptr<AEAnimationManager>& owner) {
    auto layer = std::make_shared<AnimationLayer>(owner);
    layer->transform = std::make_shared<LayerTransform>(layer);
    return layer;
}

// Keyframed parts, mask, effects and nested animation are cloned, so that seeking the copy does
// not move the original's. The sprites and onRemapChange are not carried over: the copy needs its
// own sprites before its first seek.
AnimationLayer::Ptr AnimationLayer::clone() const {
    Ptr copy = make(manager.lock());
    copy->type = type;
    copy->force_show = force_show;
    copy->force_hide = force_hide;
    copy->visible = visible;
    copy->index = index;
    copy->parent = parent;
    copy->name = name;
    copy->refId = refId;
    copy->source_name = source_name;
    copy->source_width = source_width;
    copy->source_height = source_height;
    copy->color = color;
    copy->time_stretch = time_stretch;
    copy->auto_orient = auto_orient;
    copy->in_frame = in_frame;
    copy->out_frame = out_frame;
    copy->start_frame = start_frame;
    copy->transform = transform->clone();
    if (time_remap) copy->time_remap = time_remap->clone();
    if (remap_keyframes) copy->remap_keyframes = remap_keyframes->clone();
    copy->fixRemapPosition = fixRemapPosition;
    copy->blend_mode = blend_mode;
    copy->hasMask = hasMask;
    if (mask) copy->mask = mask->clone();
    if (bezierWarpEffect) copy->bezierWarpEffect = bezierWarpEffect->clone();
    // The effect's clone comes back as a more general pointer; the cast relies on it being a
    // SecondTransformEffect.
    if (secondTransformEffect)
        copy->secondTransformEffect = std::static_pointer_cast<animation::SecondTransformEffect>(
            secondTransformEffect->clone());
    if (subanimation) copy->subanimation = subanimation->clone();
    return copy;
}

// Turns the outer frame into the nested animation's own, which starts at start_frame. A time remap
// gives seconds: 0.5 at 30 frames a second is frame 15, and with start_frame 5 the nested
// animation seeks to 10. If the owning manager is gone, the rate counts as 0.
void AnimationLayer::seekSubanimation(double frame) {
    double t = frame;
    if (time_remap) {
        time_remap->seek(frame);
        auto owner = manager.lock();
        t = (owner ? owner->framerate : 0.0) * animation::numberOf(time_remap->value);
    }
    subanimation->seek(t - start_frame);
}

void AnimationLayer::seek(double frame) {
    // Both ends belong to the window: a layer from 10 to 20 shows at 10 and at 20.
    visible = !(frame < in_frame) && frame <= out_frame;
    transform->seek(frame);
    if (remap_keyframes) remap_keyframes->seek(frame);
    if (hasMask && mask) mask->seek(frame);
    if (type == PRECOMP && subanimation) seekSubanimation(frame);
    if (bezierWarpEffect) bezierWarpEffect->seek(frame);
    if (secondTransformEffect) secondTransformEffect->seek(frame);
    // Last, since it reads the values just sought.
    updateSpriteTransform();
}

// Leaves the nested animation alone; AEAnimationManager::precompute handles the templates in its
// subanimations.
void AnimationLayer::precompute() {
    transform->precompute();
    if (remap_keyframes) remap_keyframes->precompute();
    if (hasMask && mask) mask->precompute();
    if (time_remap) time_remap->precompute();
    if (bezierWarpEffect) bezierWarpEffect->precompute();
    if (secondTransformEffect) secondTransformEffect->precompute();
}

void AnimationLayer::updateSpriteTransform() {
    kit::display::Sprite& bone = *spriteTransform;
    // Must come before the scaling, which reads back the scale set here.
    animation::placeSprite(bone, *transform);
    double k = Screen::get_scale4kto1080();
    bone.setScaleX(static_cast<float>(bone.scaleX() * k));
    bone.setScaleY(static_cast<float>(bone.scaleY() * k));
    bone.setRotation(static_cast<float>(bone.rotation() * k));
    if (secondTransformEffect) secondTransformEffect->updateSpriteTransform();
}

void AnimationLayer::updateSpriteDisplay() {
    kit::display::Sprite& shown = *spriteDisplay;
    // force_show wins over force_hide, and either one overrides the frame window.
    shown.setVisible(force_show ? true : (force_hide ? false : visible));
    double k = Screen::get_scale4kto1080();
    shown.setAlpha(static_cast<float>(animation::numberOf(transform->opacity->value) / 100 * k));
    // With a second transform effect the display follows that effect's sprite, not the bone.
    const kit::display::Sprite& source =
        secondTransformEffect ? *secondTransformEffect->sprite : *spriteTransform;
    // The display sprite is not placed by the bone directly: the matrix converts from the source's
    // space to that of the display's own parent, so nested parents are accounted for.
    shown.setTransformationMatrix(source.transformationMatrixTo(shown.parent()));
    // A layer with a remap handler leaves its look to that handler, and mask and warp are skipped.
    // A keyframe value that is not a string is passed as an empty one.
    if (onRemapChange && remap_keyframes) {
        const std::string* text = std::get_if<std::string>(&remap_keyframes->value);
        onRemapChange(shown, *this, text ? *text : std::string());
        return;
    }
    if (hasMask && mask) mask->applyMask(shown);
    if (bezierWarpEffect) updateWarpMesh();
}

// Copies the effect's current corner points to the mesh and then rebuilds its vertices.
void AnimationLayer::updateWarpMesh() {
    using displayobjects::BezierWarpMesh;
    // The cast gives null both when no child has the name and when the child is of another type.
    auto* mesh = dynamic_cast<BezierWarpMesh*>(spriteDisplay->getChildByName(BezierWarpMesh::NAME));
    // A warped layer whose image is missing has no mesh: it is skipped, told once.
    if (!mesh) {
        if (!warpMeshMissingTold)
            kit::log::Log::error("Bezier warp mesh is null for " + name.value_or("null"));
        warpMeshMissingTold = true;
        return;
    }
    const auto from = bezierWarpEffect->corners();
    // Paired by index with the effect's corners, so both lists have to keep the same order.
    const std::array<displayobjects::BezierCorner*, 4> to = {
        mesh->topLeft.get(), mesh->topRight.get(), mesh->bottomLeft.get(), mesh->bottomRight.get()};
    // A keyframe value that is no point leaves the mesh's point where it was.
    auto copy = [](utils::Point& p, const animation::Keyframes& k) {
        const auto value = animation::pointOf(k.value);
        if (value) p.setTo(value->x, value->y);
    };
    for (std::size_t i = 0; i < from.size(); ++i) {
        copy(*to[i]->vertex, *from[i]->vertex);
        copy(*to[i]->tangentLeft, *from[i]->tangentLeft);
        copy(*to[i]->tangentRight, *from[i]->tangentRight);
    }
    // Once, after the vertex and both tangents of the corners have been moved.
    mesh->updateVertices();
}

} // namespace utils
