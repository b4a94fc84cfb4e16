#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "kit/gpu/Bitmap.h"

namespace kit::gpu {

enum class TextureSmoothing { None, Bilinear };
// How a texture stores its pixels: 8 bits a channel, 4 bits a channel, 5-6-5 bits without
// alpha, or a half float a channel.
enum class TextureFormat { Rgba8, Rgba4, Rgb565, RgbaHalfFloat };

// One GL texture (RGBA8 unless made empty in another format; premultiplied alpha, no mip-maps,
// clamped at the edges). Needs a current GL context: the factories return null without one.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Uploads a bitmap; straight alpha is premultiplied on the way.
    static std::shared_ptr<Texture>
    fromBitmap(const Bitmap& bitmap, TextureSmoothing smoothing = TextureSmoothing::Bilinear,
               bool premultiplied = false);
    // Uninitialised storage (used by render targets); contents are undefined.
    static std::shared_ptr<Texture> empty(int width, int height,
                                          TextureSmoothing smoothing = TextureSmoothing::Bilinear,
                                          TextureFormat format = TextureFormat::Rgba8);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Called before the pixels of a texture that already had some are replaced: the renderer
    // draws what it holds first, so no pending draw samples pixels replaced after it was asked
    // for. One owner at a time; clearing by another owner does nothing.
    static void setBeforeUpload(const void* owner, std::function<void()> hook);
    static void clearBeforeUpload(const void* owner);
    // Replaces a region's pixels (premultiplied unless premultiplied is false).
    void upload(const Bitmap& bitmap, int x = 0, int y = 0, bool premultiplied = true);
    // Frees the GL texture; safe to call twice. The object stays, with id 0.
    void dispose();

    int width() const { return width_; }
    int height() const { return height_; }
    unsigned id() const { return id_; }
    bool disposed() const { return id_ == 0; }
    TextureSmoothing smoothing() const { return smoothing_; }
    // Sets the sampling filter of the texture object; cheap when unchanged.
    void setSmoothing(TextureSmoothing smoothing);

private:
    Texture(int width, int height, TextureSmoothing smoothing, TextureFormat format);
    unsigned id_ = 0;
    int width_ = 0;
    int height_ = 0;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
    bool uploaded_ = false;
};

} // namespace kit::gpu
