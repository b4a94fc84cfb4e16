#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "dyn/Reflected.h"
#include "utils/animation/Keyframes.h"

namespace kit::display {
class DisplayObject;
class Mesh;
}

namespace utils {

class AnimationLayer;

// A layer's mask path (x0, y0, x1, y1, ... in the layer's space) and the mesh built from it,
// rebuilt only when the path's numbers change.
class LayerMask : public dyn::Reflected {
public:
    using Ptr = std::shared_ptr<LayerMask>;
    explicit LayerMask(const std::shared_ptr<AnimationLayer>& layer);

    Ptr clone(const std::shared_ptr<AnimationLayer>& forLayer = nullptr) const;
    void seek(double frame);
    void precompute() { keyframes->precompute(); }
    std::optional<std::vector<double>> pointsReversed();
    // Replaces the sprite's mask (freeing the one it built before) when the path changed.
    void applyMask(kit::display::DisplayObject& sprite);

    // The path's polygon as a fan; the kit fills it even-odd, so any winding and concave
    // outlines clip right without triangulating. Under three points it covers nothing.
    static std::shared_ptr<kit::display::Mesh> meshFromPath(const std::vector<double>& path);

    static const dyn::Class& reflection();

    bool invert = false;
    bool dirty = true;
    animation::Keyframes::Ptr keyframes;
    std::optional<std::vector<double>> reversed_points;
    std::optional<std::vector<double>> last_value;
    std::weak_ptr<AnimationLayer> layer;

private:
    std::vector<double> currentPath() const;
    bool pathChanged() const;
};

} // namespace utils
