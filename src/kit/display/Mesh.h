#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "kit/display/DisplayObject.h"
#include "kit/display/MeshStyle.h"
#include "kit/display/Texture.h"

namespace kit::display {

// What a draw is, for the recording backend and for batching decisions.
enum class DrawKind { Quad, Image, Mesh, MeshBatch, Text, Clear };
const char* drawKindName(DrawKind kind);

// One vertex of a mesh: position in local coordinates, local texture coordinates
// (0..1 over the mesh's texture), colour 0xRRGGBB and alpha (straight, 0..1).
struct MeshVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    std::uint32_t color = 0xFFFFFF;
    float alpha = 1;
};

// Triangles with per-vertex colour and alpha and an optional texture.
class Mesh : public DisplayObject {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices,
         std::shared_ptr<Texture> texture = nullptr);

    int numVertices() const { return static_cast<int>(vertices_.size()); }
    int numIndices() const { return static_cast<int>(indices_.size()); }
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    // Whole replacement; indices must refer to existing vertices (bad ones are dropped
    // at draw time).
    void setGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);
    std::vector<MeshVertex>& mutableVertices() { return vertices_; }
    std::vector<std::uint32_t>& mutableIndices() { return indices_; }

    // Per-vertex access; out-of-range indices are ignored (reads give 0).
    float vertexX(int i) const;
    float vertexY(int i) const;
    void setVertexPosition(int i, float x, float y);
    std::uint32_t vertexColor(int i) const;
    void setVertexColor(int i, std::uint32_t rgb);
    float vertexAlpha(int i) const;
    void setVertexAlpha(int i, float alpha);
    void texCoords(int i, float& u, float& v) const;
    void setTexCoords(int i, float u, float v);

    // The colour of the first vertex; setting it colours every vertex.
    std::uint32_t color() const { return vertexColor(0); }
    void setColor(std::uint32_t rgb);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    virtual void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    gpu::TextureSmoothing textureSmoothing() const { return smoothing_; }
    void setTextureSmoothing(gpu::TextureSmoothing s) { smoothing_ = s; }

    // With pixel snapping, a mesh drawn without rotation or skew has its position
    // rounded to whole target pixels, so its texels stay sharp.
    bool pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(bool on) { pixelSnapping_ = on; }

    // Shading beyond the standard tinted texture; null draws the standard way.
    const std::shared_ptr<MeshStyle>& style() const { return style_; }
    void setStyle(std::shared_ptr<MeshStyle> style) { style_ = std::move(style); }

    // As a mask, an even-odd mesh covers the points that an odd number of its triangles
    // cover: a fan over a polygon's outline then clips to the polygon, concave or not.
    bool evenOddFill() const { return evenOdd_; }
    void setEvenOddFill(bool on) { evenOdd_ = on; }

    virtual DrawKind drawKind() const { return DrawKind::Mesh; }
    // Text shown by this mesh, if it draws text (reported by the recording backend).
    virtual std::string_view drawText() const { return {}; }

    gpu::Rect bounds(const DisplayObject* targetSpace) const override;
    // Bounds of the vertices through a matrix.
    gpu::Rect boundsThrough(const gpu::Matrix& matrix) const;
    void render(Painter& painter) override;

protected:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<MeshStyle> style_;
    bool pixelSnapping_ = false;
    bool evenOdd_ = false;
    gpu::TextureSmoothing smoothing_ = gpu::TextureSmoothing::Bilinear;
};

} // namespace kit::display
