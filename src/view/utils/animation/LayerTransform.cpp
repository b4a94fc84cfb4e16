/*
 * Keeps a layer's seven keyframe lists together, so that one call seeks, precomputes or clones
 * them. Seeks and precomputes go through eachActiveList, which takes the split position lists only
 * when their flags are set. All seven lists exist from construction on, so code may dereference
 * them without a check. Subclasses reuse cloneListsInto and add their own lists to it.
 */
#include "utils/animation/LayerTransform.h"

#include "dyn/ClassBuilder.h"
#include "utils/animation/AnimationLayer.h"

namespace utils {

double outFrameOf(const std::shared_ptr<AnimationLayer>& layer) {
    return layer ? layer->out_frame : 0.0;
}

LayerTransform::LayerTransform(const std::shared_ptr<AnimationLayer>& owner) : layer(owner) {
    double end = outFrameOf(owner);
    // The loop goes over pointers to the members, as a braced list of the shared pointers
    // themselves would hold copies and leave the members empty.
    for (List* l : {&anchor, &position, &scale, &rotation, &opacity, &position_x, &position_y})
        *l = animation::Keyframes::make(end);
}

// Replaces the lists that the copy's constructor made, so their end frame no longer counts.
void LayerTransform::cloneListsInto(LayerTransform& copy) const {
    copy.anchor = anchor->clone();
    copy.position = position->clone();
    copy.scale = scale->clone();
    copy.rotation = rotation->clone();
    copy.opacity = opacity->clone();
    copy.position_x = position_x->clone();
    copy.position_y = position_y->clone();
}

LayerTransform::Ptr LayerTransform::clone() const {
    // With the layer already gone, lock gives null and the copy is built without a layer, which
    // the constructor allows.
    auto copy = std::make_shared<LayerTransform>(layer.lock());
    cloneListsInto(*copy);
    return copy;
}

void LayerTransform::seek(double frame) {
    eachActiveList([frame](animation::Keyframes& l) { l.seek(frame); });
}

void LayerTransform::precompute() {
    eachActiveList([](animation::Keyframes& l) { l.precompute(); });
}

// The methods listed here include virtual ones, so a call through their pointers reaches a
// subclass's override. The static reference is set on the first call and reused afterwards.
const dyn::Class& LayerTransform::reflection() {
    using T = LayerTransform;
    static const dyn::Class& cls = dyn::ClassBuilder<T>("utils.LayerTransform")
                                       .field("anchor", &T::anchor)
                                       .field("position", &T::position)
                                       .field("scale", &T::scale)
                                       .field("rotation", &T::rotation)
                                       .field("opacity", &T::opacity)
                                       .field("position_x", &T::position_x)
                                       .field("position_y", &T::position_y)
                                       .field("has_position_x", &T::has_position_x)
                                       .field("has_position_y", &T::has_position_y)
                                       .field("layer", &T::layer)
                                       .method("seek", &T::seek)
                                       .method("precompute", &T::precompute)
                                       .method("clone", &T::clone)
                                       .build();
    return cls;
}

} // namespace utils
