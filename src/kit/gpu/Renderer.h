#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/gpu/BlendMode.h"
#include "kit/gpu/Matrix.h"
#include "kit/gpu/Rect.h"
#include "kit/gpu/RenderTarget.h"
#include "kit/gpu/ShaderProgram.h"
#include "kit/gpu/ShadingStyle.h"
#include "kit/gpu/Texture.h"

namespace kit::gpu {

// One vertex as the GPU takes it: position in target units, texture coordinates of
// the bound texture, premultiplied colour (r, g, b already multiplied by a).
struct Vertex {
    float x, y;
    float u, v;
    float r, g, b, a;
};

// Premultiplied vertex colour from 0xRRGGBB and alpha.
Vertex makeVertex(float x, float y, float u, float v, std::uint32_t rgb, float alpha);

// The batched renderer: triangles of one texture, smoothing, blend mode and shading style
// share a draw call. A draw joins the latest pending batch of its kind when it overlaps
// nothing drawn since that batch, so interleaved textures that do not cover each other
// (text over one panel, the next panel beside it) still batch per texture while every pixel
// gets what the order of draws says. Pending batches go to the GPU in order on flush, on a
// target, scissor or mask change, when a texture is uploaded, or when a batch is full.
// Untextured geometry samples a built-in white texture.
class Renderer {
public:
    // Needs a current GL 3.3 core context. Returns null and fills error on failure.
    static std::unique_ptr<Renderer> create(std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draw into an offscreen target; its size is its coordinate space.
    // Draws into target; its units (0: its pixels) span the whole target.
    void setTarget(RenderTarget* target, float unitsWide = 0, float unitsHigh = 0);
    // Draw into the window: logical size (the coordinate space), the viewport in
    // window pixels (origin top-left) and the window's drawable size.
    void setScreen(float logicalWidth, float logicalHeight, const Rect& viewport, int windowWidth,
                   int windowHeight);
    // Same, filling the whole window with the logical space.
    void setScreen(int windowWidth, int windowHeight);
    RenderTarget* target() const { return target_; }

    // Clears the whole current target (ignores the scissor) and its stencil.
    void clear(std::uint32_t rgb, float alpha);

    // Triangles in target coordinates; indices refer to the given vertices.
    void drawTriangles(const Vertex* vertices, std::size_t vertexCount,
                       const std::uint32_t* indices, std::size_t indexCount, Texture* texture,
                       TextureSmoothing smoothing, BlendMode blend, const ShadingStyle& style = {});
    // A rectangle through a matrix, one colour; uv is the texture region (0..1).
    void drawQuad(const Matrix& matrix, const Rect& rect, std::uint32_t rgb, float alpha,
                  Texture* texture = nullptr, const Rect& uv = {0, 0, 1, 1},
                  TextureSmoothing smoothing = TextureSmoothing::Bilinear,
                  BlendMode blend = BlendMode::Normal);

    // Scissor in target coordinates; nullopt switches it off.
    void setScissor(const std::optional<Rect>& rect);

    // Stencil masks, nestable: between beginMask and endMask, draws only mark the
    // mask; after endMask, draws show only inside every open mask; popMask closes
    // the innermost one.
    // An even-odd mask covers where an odd number of its triangles overlap (a fan over a
    // polygon's outline then fills the polygon); an inverted one shows outside its shape.
    void beginMask(bool evenOdd = false);
    void endMask(bool inverted = false);
    void popMask();
    int maskDepth() const { return maskDepth_; }

    void flush();
    // Pixels of the current target, top row first (flushes first).
    Bitmap readPixels();

    // Draw calls since resetStats (the backend resets them every frame).
    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }
    // With a limit of 0 or more, batches beyond that many draw calls are dropped
    // (a debugging aid for finding what a frame draws); -1 draws everything.
    void setDrawCallLimit(int limit) { drawCallLimit_ = limit; }
    // A limit read at every batch (the framework's debug switch); replaces the fixed one
    // while set.
    void setDrawCallLimitSource(std::function<int()> source) {
        drawCallLimitSource_ = std::move(source);
    }
    int drawCallLimit() const {
        return drawCallLimitSource_ ? drawCallLimitSource_() : drawCallLimit_;
    }

private:
    Renderer() = default;
    bool init(std::string& error);
    void applyTarget();
    void applyScissor();
    void applyStencil();
    void applyBlend(BlendMode blend);
    struct Batch;
    // The pending batch a draw of this kind and area joins, a new one when none may take it.
    Batch& batchFor(Texture* texture, TextureSmoothing smoothing, BlendMode blend,
                    const ShadingStyle& style, std::size_t vertexCount, const Rect& area);
    void drawBatch(Batch& batch);
    void fillTarget();

    // A linked program with the uniform locations the renderer sets.
    struct Program {
        std::unique_ptr<ShaderProgram> shader;
        int projection = -1, threshold = -1, edgeWidth = -1, multiChannel = -1, constants = -1;
    };
    static bool link(Program& program, const char* fragmentSource, std::string& error);
    // Makes a program current with the target's projection.
    void use(const Program& program) const;
    void applyShading(const ShadingStyle& style);

    Program standard_;
    Program distanceField_;
    // Filter programs by their source text, linked on first use (a failed one stays empty).
    std::map<const char*, Program> programs_;
    std::shared_ptr<Texture> white_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    // x and y scale, x and y offset from target coordinates to clip space.
    float projection_[4] = {1, 1, 0, 0};

    // Triangles of one render state waiting for their draw call, with the area of each draw
    // that joined, so later draws can tell whether they may be moved before it.
    struct Batch {
        // Held so a texture freed before the flush stays valid until then.
        std::shared_ptr<Texture> texture;
        TextureSmoothing smoothing = TextureSmoothing::Bilinear;
        BlendMode blend = BlendMode::Normal;
        ShadingStyle style;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        Rect bounds;
        std::vector<Rect> areas;
        // Whether a drawn area of this batch overlaps area; budget is how many areas may still
        // be compared, used up as they are (out of budget counts as overlapping).
        bool covers(const Rect& area, std::size_t& budget) const;
    };
    // Pending batches in drawing order; only the first pending_ are in use (the rest keep
    // their storage for the next frame).
    std::vector<Batch> batches_;
    std::size_t pending_ = 0;

    RenderTarget* target_ = nullptr;
    float logicalWidth_ = 1, logicalHeight_ = 1;
    // The size of the current target in drawing units.
    float targetUnitsWide_ = 0, targetUnitsHigh_ = 0;
    Rect viewport_{};
    int windowWidth_ = 1, windowHeight_ = 1;
    std::optional<Rect> scissor_;
    enum class MaskPhase { None, Writing, Testing };
    MaskPhase maskPhase_ = MaskPhase::None;
    int maskDepth_ = 0;
    bool maskEvenOdd_ = false;
    int drawCalls_ = 0;
    int drawCallLimit_ = -1;
    std::function<int()> drawCallLimitSource_;
};

} // namespace kit::gpu
