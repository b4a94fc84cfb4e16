/*
 * Keeps triangle geometry that can be edited vertex by vertex, measures it through a matrix and
 * passes it to the painter. The per-vertex accessors share one range-checked lookup, so a bad
 * index reads as 0 and writes nothing. Bounds are worked out from the current vertices on each
 * call, so edits need no follow-up step.
 */
#include "kit/display/Mesh.h"

#include <algorithm>

#include "kit/display/Painter.h"

namespace kit::display {

const char* drawKindName(DrawKind kind) {
    switch (kind) {
    case DrawKind::Quad: return "quad";
    case DrawKind::Image: return "image";
    case DrawKind::Mesh: return "mesh";
    case DrawKind::MeshBatch: return "meshbatch";
    case DrawKind::Text: return "text";
    case DrawKind::Clear: return "clear";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
           std::shared_ptr<Texture> texture)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), texture_(std::move(texture)) {}

// Indices are stored unchecked, and the texture, style and smoothing stay as they were.
void Mesh::setGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

namespace {

// V is deduced as const or not from the caller's vector, so the getters receive a pointer to const
// and the setters a writable one.
template <typename V>
auto* vertexAt(V& vertices, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < vertices.size()
               ? &vertices[static_cast<std::size_t>(i)]
               : nullptr;
}

} // namespace

float Mesh::vertexX(int i) const {
    auto* v = vertexAt(vertices_, i);
    return v ? v->x : 0;
}

float Mesh::vertexY(int i) const {
    auto* v = vertexAt(vertices_, i);
    return v ? v->y : 0;
}

void Mesh::setVertexPosition(int i, float x, float y) {
    if (auto* v = vertexAt(vertices_, i)) v->x = x, v->y = y;
}

std::uint32_t Mesh::vertexColor(int i) const {
    auto* v = vertexAt(vertices_, i);
    return v ? v->color : 0;
}

void Mesh::setVertexColor(int i, std::uint32_t rgb) {
    // Bits above the 24 colour bits are cut off: 0xFF112233 is stored as 0x112233. Alpha has its
    // own field.
    if (auto* v = vertexAt(vertices_, i)) v->color = rgb & 0xFFFFFF;
}

float Mesh::vertexAlpha(int i) const {
    auto* v = vertexAt(vertices_, i);
    return v ? v->alpha : 0;
}

void Mesh::setVertexAlpha(int i, float alpha) {
    if (auto* v = vertexAt(vertices_, i)) v->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void Mesh::texCoords(int i, float& u, float& v) const {
    auto* p = vertexAt(vertices_, i);
    u = p ? p->u : 0;
    v = p ? p->v : 0;
}

void Mesh::setTexCoords(int i, float u, float v) {
    if (auto* p = vertexAt(vertices_, i)) p->u = u, p->v = v;
}

void Mesh::setColor(std::uint32_t rgb) {
    for (auto& v : vertices_) v.color = rgb & 0xFFFFFF;
}

gpu::Rect Mesh::boundsThrough(const gpu::Matrix& m) const {
    // Without vertices the result is an empty rectangle at the matrix's translation, where the
    // local origin lands.
    if (vertices_.empty())
        return gpu::Rect{static_cast<float>(m.tx), static_cast<float>(m.ty), 0, 0};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        double x = m.transformX(vertices_[i].x, vertices_[i].y);
        double y = m.transformY(vertices_[i].x, vertices_[i].y);
        // The first vertex seeds the box. Starting from the zeros above would stretch it to the
        // origin for a mesh lying wholly elsewhere.
        if (i == 0) {
            minX = maxX = x;
            minY = maxY = y;
            continue;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return gpu::Rect{static_cast<float>(minX), static_cast<float>(minY),
                     static_cast<float>(maxX - minX), static_cast<float>(maxY - minY)};
}

gpu::Rect Mesh::bounds(const DisplayObject* targetSpace) const {
    return boundsThrough(transformationMatrixTo(targetSpace));
}

// Both calls are virtual, so a subclass that reuses this render is still reported under its own
// kind and text.
void Mesh::render(Painter& painter) { painter.drawMesh(*this, drawKind(), drawText()); }

} // namespace kit::display
