/*
 * Merges meshes by copying their vertices, already transformed, into one vertex and index list.
 * The first mesh added to an empty batch sets its texture and smoothing. addMesh does not check
 * later ones against these, so callers ask canAddMesh first.
 */
#include "kit/display/MeshBatch.h"

namespace kit::display {

namespace {

const Texture* rootOf(const Mesh& mesh) {
    return mesh.texture() ? mesh.texture()->root() : nullptr;
}

} // namespace

bool MeshBatch::canAddMesh(const Mesh& mesh) const {
    if (empty()) return true;
    const Texture* mine = texture_ ? texture_->root() : nullptr;
    return rootOf(mesh) == mine && mesh.textureSmoothing() == smoothing_ &&
           vertices_.size() + mesh.vertices().size() <= static_cast<std::size_t>(kMaxVertices);
}

void MeshBatch::addMesh(const Mesh& mesh, const gpu::Matrix* matrix, float alpha) {
    const auto& source = mesh.vertices();
    // Returning here leaves an empty batch without a texture and records no part.
    if (source.empty()) return;
    gpu::Matrix m = matrix ? *matrix : mesh.transformationMatrix();
    float a = alpha * mesh.alpha();
    const Texture* texture = mesh.texture().get();
    if (empty()) {
        texture_ = mesh.texture() ? mesh.texture()->rootTexture() : nullptr;
        smoothing_ = mesh.textureSmoothing();
    }
    // Taken before the copy, since it shifts the mesh's indices: after 4 existing vertices, index
    // 2 becomes 6.
    auto base = static_cast<std::uint32_t>(vertices_.size());
    for (const MeshVertex& v : source) {
        MeshVertex out = v;
        out.x = static_cast<float>(m.transformX(v.x, v.y));
        out.y = static_cast<float>(m.transformY(v.x, v.y));
        if (texture != nullptr) texture->localToRoot(v.u, v.v, out.u, out.v);
        out.alpha = v.alpha * a;
        vertices_.push_back(out);
    }
    const auto& idx = mesh.indices();
    const auto count = static_cast<std::uint32_t>(source.size());
    // Leftover indices that do not fill a triple are ignored, and a triangle with one bad index is
    // dropped whole.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= count || idx[i + 1] >= count || idx[i + 2] >= count) continue;
        indices_.push_back(base + idx[i]);
        indices_.push_back(base + idx[i + 1]);
        indices_.push_back(base + idx[i + 2]);
    }
    parts_.push_back(Part{mesh.drawKind(), mesh.texture(), mesh.boundsThrough(m), a,
                          source.front().color, std::string(mesh.drawText())});
}

void MeshBatch::clear() {
    vertices_.clear();
    indices_.clear();
    parts_.clear();
    // Smoothing may stay, as the next mesh added to the empty batch overwrites it.
    texture_.reset();
}

} // namespace kit::display
