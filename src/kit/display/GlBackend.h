#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/display/RenderBackend.h"
#include "kit/gpu/Renderer.h"

namespace kit::display {

// Draws through the batched GL renderer. The screen is the window's framebuffer,
// with the logical screen mapped onto a viewport; the viewport's stretch becomes the
// text fields' content scale factor.
class GlBackend : public RenderBackend {
public:
    // Needs a current GL context; null and error on failure.
    static std::unique_ptr<GlBackend> create(int windowWidth, int windowHeight, std::string& error);

    // The window's drawable size and the viewport (window pixels) that shows the
    // logical screen; an empty viewport means the whole window.
    void setWindow(int windowWidth, int windowHeight, const gpu::Rect& viewport = {});
    const gpu::Rect& viewport() const { return viewport_; }
    gpu::Renderer& renderer() { return *renderer_; }

    void setScreenSize(float width, float height) override;
    void setTarget(RenderTexture* target) override;
    void clear(std::uint32_t rgb, float alpha) override;
    void drawMesh(const MeshDraw& draw) override;
    void setScissor(const std::optional<gpu::Rect>& rect) override;
    void beginMask(bool evenOdd) override { renderer_->beginMask(evenOdd); }
    void endMask(bool inverted) override { renderer_->endMask(inverted); }
    void popMask() override { renderer_->popMask(); }
    void flush() override { renderer_->flush(); }
    // A new frame starts the draw-call count again.
    void setFrame(int) override { renderer_->resetStats(); }
    bool readPixels(RenderTexture* target, gpu::Bitmap& out) override;
    void releaseTarget(RenderTexture* target) override;

private:
    GlBackend() = default;
    void selectScreen();
    // m with its translation on whole target pixels, unless it turns or skews.
    gpu::Matrix snapped(gpu::Matrix m) const;
    // Target pixels per unit of a mesh drawn through m.
    double pixelsPerUnit(const gpu::Matrix& m) const;
    // Window pixels per logical unit on the screen; 1 on a render texture.
    double stretch() const;
    void shareContentScale() const;

    std::unique_ptr<gpu::Renderer> renderer_;
    RenderTexture* target_ = nullptr;
    float screenWidth_ = 1, screenHeight_ = 1;
    int windowWidth_ = 1, windowHeight_ = 1;
    gpu::Rect viewport_{};
    std::vector<gpu::Vertex> scratchVertices_;
    std::vector<std::uint32_t> scratchIndices_;
};

} // namespace kit::display
