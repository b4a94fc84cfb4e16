#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "kit/display/Mesh.h"
#include "kit/gpu/Bitmap.h"
#include "kit/gpu/BlendMode.h"
#include "kit/gpu/Matrix.h"
#include "kit/gpu/Rect.h"

namespace kit::display {

class RenderTexture;

// One draw handed to a backend: a mesh with its matrix to target coordinates and
// its effective alpha and blend mode.
struct MeshDraw {
    DrawKind kind = DrawKind::Mesh;
    const Mesh* mesh = nullptr;
    gpu::Matrix matrix;
    float alpha = 1;
    gpu::BlendMode blend = gpu::BlendMode::Normal;
    std::string_view text;
};

// Where the painter's draws end up: the GL renderer or a recording for tests.
// Coordinates are those of the current target: the logical screen or a render
// texture's pixels.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The logical size of the screen target.
    virtual void setScreenSize(float width, float height) = 0;
    // Null: the screen. Pending draws go out first; the scissor switches off.
    virtual void setTarget(RenderTexture* target) = 0;
    // Clears the whole current target.
    virtual void clear(std::uint32_t rgb, float alpha) = 0;
    virtual void drawMesh(const MeshDraw& draw) = 0;
    virtual void setScissor(const std::optional<gpu::Rect>& rect) = 0;
    // Stencil masks (see gpu::Renderer).
    virtual void beginMask(bool evenOdd) = 0;
    virtual void endMask(bool inverted) = 0;
    virtual void popMask() = 0;
    virtual void flush() = 0;
    // The painter's frame counter changed.
    virtual void setFrame(int /*frame*/) {}
    // Pixels of a target (null: the screen), top row first, premultiplied; false when
    // the backend has no pixels.
    virtual bool readPixels(RenderTexture* /*target*/, gpu::Bitmap& /*out*/) { return false; }
    // A render texture is going away: drop anything held for it.
    virtual void releaseTarget(RenderTexture* /*target*/) {}
};

} // namespace kit::display
