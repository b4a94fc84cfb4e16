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
class Image;
class Painter;

// How a render texture is made.
struct RenderTextureOptions {
    // False: cleared at every outermost lock and every unbundled draw.
    bool persistent = true;
    // Pixels per point; 0 or below counts as 1.
    float scale = 1;
    gpu::TextureFormat format = gpu::TextureFormat::Rgba8;
    gpu::TextureSmoothing smoothing = gpu::TextureSmoothing::Bilinear;
};

// A texture that display objects can be drawn into, through the current Painter.
// Between bundleLock and bundleUnlock the texture stays the painter's target and
// draws into it are batched; the batch is flushed at the last unlock. Locks nest
// by count; an unlock without a lock does nothing. A non-persistent texture is
// cleared at each outermost lock and at each unbundled draw.
// A double-buffered texture (persistent ones made while double buffering is on) draws
// into one of two textures and swaps them at each outermost lock, first drawing the
// previous contents back from the other: for drivers that lose a target's pixels
// between frames.
class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture>
    create(int width, int height, bool persistent = true,
           gpu::TextureSmoothing smoothing = gpu::TextureSmoothing::Bilinear);
    static std::shared_ptr<RenderTexture> create(int width, int height,
                                                 const RenderTextureOptions& options);
    ~RenderTexture() override;

    // Whether persistent textures made from now on are double-buffered (off at start).
    struct Defaults {
        bool doubleBuffering = false;
        void reset() { *this = Defaults(); }
    };
    static Defaults& defaults();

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
    bool doubleBuffered() const { return doubleBuffered_; }
    gpu::TextureFormat format() const { return format_; }

    // The framebuffer drawn into, made on first use (needs a GL context); null if it fails.
    gpu::RenderTarget* gpuTarget();
    gpu::Texture* gpuTexture() override;
    // Frees the framebuffers; the object stays usable and makes new ones on demand.
    void dispose() override;

private:
    RenderTexture(int width, int height, const RenderTextureOptions& options);
    void releaseFromPainter();
    // Makes this the painter's target as an outermost lock does.
    void open(Painter& painter);
    std::unique_ptr<gpu::RenderTarget> makeTarget() const;
    std::unique_ptr<gpu::RenderTarget> target_;
    // Double-buffered only: the other texture, holding what the last lock drew.
    std::unique_ptr<gpu::RenderTarget> buffer_;
    std::shared_ptr<Image> helperImage_;
    gpu::TextureSmoothing smoothing_;
    gpu::TextureFormat format_;
    bool persistent_ = true;
    bool doubleBuffered_ = false;
    // False until the texture was first opened or cleared.
    bool bufferReady_ = false;
    int lockDepth_ = 0;
};

} // namespace kit::display
