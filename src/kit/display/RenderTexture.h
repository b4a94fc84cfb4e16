#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "kit/display/Texture.h"
#include "kit/gpu/BlendMode.h"
#include "kit/gpu/Matrix.h"
#include "kit/gpu/RenderTarget.h"

namespace kit::display {

class DisplayObject;

// A texture that display objects can be drawn into, through the current Painter.
// Between bundleLock and bundleUnlock the texture stays the painter's target and
// draws into it are batched; the batch is flushed at the last unlock. Locks nest
// by count; an unlock without a lock does nothing. A non-persistent texture is
// cleared at each outermost lock and at each unbundled draw.
class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture>
    create(int width, int height, bool persistent = true,
           gpu::TextureSmoothing smoothing = gpu::TextureSmoothing::Bilinear);
    ~RenderTexture() override;

    // Draws the object with matrix (null: its own transformation matrix), its alpha
    // times alpha, and blend mode (Auto: its own).
    void draw(DisplayObject& object, const gpu::Matrix* matrix = nullptr, float alpha = 1.0f,
              gpu::BlendMode blend = gpu::BlendMode::Auto);
    // Runs drawing with the texture locked.
    void drawBundled(const std::function<void()>& drawing);
    void bundleLock();
    void bundleUnlock();
    bool locked() const { return lockDepth_ > 0; }
    int lockDepth() const { return lockDepth_; }
    // Clears to a colour (0xRRGGBB) and alpha; default fully transparent.
    void clear(std::uint32_t rgb = 0, float alpha = 0);
    bool persistent() const { return persistent_; }

    // The framebuffer, made on first use (needs a GL context); null if it fails.
    gpu::RenderTarget* gpuTarget();
    gpu::Texture* gpuTexture() override;
    // Frees the framebuffer; the object stays usable and makes a new one on demand.
    void dispose() override;

private:
    RenderTexture(int width, int height, bool persistent, gpu::TextureSmoothing smoothing);
    void releaseFromPainter();
    std::unique_ptr<gpu::RenderTarget> target_;
    gpu::TextureSmoothing smoothing_;
    bool persistent_ = true;
    int lockDepth_ = 0;
};

} // namespace kit::display
