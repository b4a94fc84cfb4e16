#pragma once

#include <cstdint>
#include <memory>

#include "kit/gpu/Bitmap.h"
#include "kit/gpu/Texture.h"

namespace kit::gpu {

// An offscreen framebuffer: a colour texture plus a depth-stencil buffer.
// Row 0 of the colour texture is the top of the picture, like uploaded textures,
// so a target's texture can be drawn like any other.
class RenderTarget {
public:
    // Returns null when the framebuffer cannot be made.
    static std::unique_ptr<RenderTarget>
    create(int width, int height, TextureSmoothing smoothing = TextureSmoothing::Bilinear,
           TextureFormat format = TextureFormat::Rgba8);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    unsigned framebuffer() const { return fbo_; }

    // Binds the framebuffer and sets the viewport to its size.
    void bind() const;
    // Clears colour (0xRRGGBB with alpha, stored premultiplied) and stencil.
    void clear(std::uint32_t rgb, float alpha);
    // RGBA of the whole target, top row first, premultiplied.
    Bitmap readPixels() const;
    // Frees the GL objects; safe to call twice.
    void dispose();

    // The default framebuffer (the window), for read-back of what was drawn there.
    static Bitmap readScreen(int width, int height);
    static void bindScreen(int width, int height);
    // Clears colour, depth and stencil of the bound framebuffer, scissor ignored.
    static void clearBound(std::uint32_t rgb, float alpha);

private:
    RenderTarget() = default;
    std::shared_ptr<Texture> texture_;
    unsigned fbo_ = 0;
    unsigned depthStencil_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace kit::gpu
