/*
 * Samples a keyframed list of mask coordinates and turns it into a polygon mesh that clips a
 * sprite. A seek moves the keyframes and raises dirty when the numbers differ from last_value, the
 * path of the last mesh. applyMask then rebuilds the mesh and lowers the flag. pointsReversed
 * reads the same flag without lowering it, so it picks up a new path between the seek that changed
 * it and the next applyMask.
 */
#include "utils/animation/LayerMask.h"

#include "dyn/ClassBuilder.h"
#include "kit/display/Mesh.h"
#include "utils/animation/AnimationLayer.h"
#include "utils/animation/LayerTransform.h"

namespace utils {

LayerMask::LayerMask(const std::shared_ptr<AnimationLayer>& owner)
    : keyframes(animation::Keyframes::make(outFrameOf(owner))), layer(owner) {}

// The copy starts dirty and without a last_value, so its first applyMask builds a mesh of its own.
// A null forLayer keeps the present layer, if that is still alive.
LayerMask::Ptr LayerMask::clone(const std::shared_ptr<AnimationLayer>& forLayer) const {
    auto copy = std::make_shared<LayerMask>(forLayer ? forLayer : layer.lock());
    copy->keyframes = keyframes->clone();
    copy->invert = invert;
    return copy;
}

std::vector<double> LayerMask::currentPath() const {
    animation::FloatList l = animation::listOf(keyframes->value);
    return l ? *l : std::vector<double>{};
}

bool LayerMask::pathChanged() const {
    animation::FloatList now = animation::listOf(keyframes->value);
    std::size_t n = now ? now->size() : 0;
    if (!last_value || last_value->size() != n) return true;
    // The test is written as !(a == b), so a NaN counts as a change.
    for (std::size_t i = 0; i < n; ++i)
        if (!((*last_value)[i] == (*now)[i])) return true;
    return false;
}

void LayerMask::seek(double frame) {
    keyframes->seek(frame);
    // The flag is sticky: once one seek has seen a change, later seeks leave it up until
    // applyMask, even if the path returns to its old numbers.
    if (!dirty) dirty = pathChanged();
}

std::optional<std::vector<double>> LayerMask::pointsReversed() {
    if (!dirty) return reversed_points;
    std::vector<double> path = currentPath(), out;
    std::size_t len = path.size();
    // Walks the points from the last to the first but keeps x before y: 1, 2, 3, 4, 5, 6 becomes
    // 5, 6, 3, 4, 1, 2.
    for (std::size_t i = 0; i < len / 2; ++i) {
        out.push_back(path[len - 2 * i - 2]);
        out.push_back(path[len - 2 * i - 1]);
    }
    reversed_points = std::move(out);
    return reversed_points;
}

std::shared_ptr<kit::display::Mesh> LayerMask::meshFromPath(const std::vector<double>& path) {
    std::vector<kit::display::MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // An odd number left at the end has no partner and is dropped.
    for (std::size_t i = 0; i + 1 < path.size(); i += 2) {
        kit::display::MeshVertex v;
        v.x = static_cast<float>(path[i]);
        v.y = static_cast<float>(path[i + 1]);
        vertices.push_back(v);
    }
    // Four points give the triangles 0 1 2 and 0 2 3. Adding to i, rather than subtracting from
    // the unsigned size, keeps an empty path from wrapping round.
    for (std::uint32_t i = 1; i + 1 < vertices.size(); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    auto mesh = std::make_shared<kit::display::Mesh>(std::move(vertices), std::move(indices));
    mesh->setEvenOddFill(true);
    return mesh;
}

void LayerMask::applyMask(kit::display::DisplayObject& sprite) {
    if (dirty) {
        last_value = currentPath();
        // The old mesh is ours alone: free it rather than leave it to the next frame's garbage.
        if (sprite.mask()) sprite.mask()->dispose();
        sprite.setMask(meshFromPath(*last_value));
        sprite.setMaskInverted(invert);
    }
    dirty = false;
}

const dyn::Class& LayerMask::reflection() {
    using T = LayerMask;
    static const dyn::Class& cls =
        dyn::ClassBuilder<T>("utils.LayerMask")
            .field("invert", &T::invert)
            .field("dirty", &T::dirty)
            .field("keyframes", &T::keyframes)
            .field("reversed_points",
                   [](T& m) { return m.reversed_points.value_or(std::vector<double>{}); })
            .field("last_value", [](T& m) { return m.last_value.value_or(std::vector<double>{}); })
            .field("layer", &T::layer)
            .method("seek", &T::seek)
            .method("precompute", &T::precompute)
            .build();
    return cls;
}

} // namespace utils
