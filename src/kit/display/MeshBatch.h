#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/display/Mesh.h"

namespace kit::display {

// Many meshes copied into one, drawn in one go. Meshes must share the root texture
// and smoothing (canAddMesh). Texture coordinates are kept in the root's space.
// Each added mesh is remembered as a part, so the recording backend can still list
// what was drawn. The batch draws with its own style (setStyle); the styles of the
// meshes added are not taken over.
class MeshBatch : public Mesh {
public:
    // Vertex limit of one batch.
    static constexpr int kMaxVertices = 65535;

    struct Part {
        DrawKind kind;
        std::shared_ptr<Texture> texture;
        gpu::Rect bounds; // in the batch's coordinates
        float alpha;
        std::uint32_t color; // first vertex colour
        std::string text;
    };

    MeshBatch() = default;

    // True when the mesh's texture and smoothing match the batch (or it is empty)
    // and its vertices fit.
    bool canAddMesh(const Mesh& mesh) const;
    // Copies the mesh through matrix (null: the mesh's own transformation matrix),
    // multiplying its vertex alphas by alpha and the mesh's alpha.
    void addMesh(const Mesh& mesh, const gpu::Matrix* matrix = nullptr, float alpha = 1.0f);
    // Empties the batch (vertices, indices, parts, texture).
    void clear();
    bool empty() const { return vertices_.empty(); }
    int numMeshes() const { return static_cast<int>(parts_.size()); }
    const std::vector<Part>& parts() const { return parts_; }

    DrawKind drawKind() const override { return DrawKind::MeshBatch; }

private:
    std::vector<Part> parts_;
};

} // namespace kit::display
