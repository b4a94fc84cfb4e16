#pragma once

#include <memory>

#include "dyn/Reflected.h"
#include "utils/animation/Keyframes.h"

namespace utils {

class AnimationLayer;

// The keyframed anchor, position, scale, rotation and opacity of a layer, moved together;
// the split position components are kept when the document gives them.
class LayerTransform : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<LayerTransform>;
    using List = animation::Keyframes::Ptr;
    // The lists end at the layer's out frame as it is now.
    explicit LayerTransform(const std::shared_ptr<AnimationLayer>& layer);

    virtual Ptr clone() const;
    virtual void seek(double frame);
    virtual void precompute();

    static const dyn::Class& reflection();

    List anchor, position, scale, rotation, opacity, position_x, position_y;
    bool has_position_x = false;
    bool has_position_y = false;
    std::weak_ptr<AnimationLayer> layer;

protected:
    // The seven lists of this transform cloned into another one.
    void cloneListsInto(LayerTransform& copy) const;
    // Calls fn on the lists that take part in seeks and precomputes.
    template <class Fn>
    void eachActiveList(Fn fn) {
        for (const List& l : {anchor, position, scale, rotation, opacity}) fn(*l);
        if (has_position_x) fn(*position_x);
        if (has_position_y) fn(*position_y);
    }
};

// A layer's out frame, 0 without a layer.
double outFrameOf(const std::shared_ptr<AnimationLayer>& layer);

} // namespace utils
