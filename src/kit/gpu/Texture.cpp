/*
 * Creates GL textures, fills regions of them from bitmaps and frees them. The factories go through
 * the private constructor, which allocates storage without pixels; fromBitmap() then sends the
 * pixels through upload(). A single process-wide hook runs in upload() before pixels are replaced,
 * so its owner can finish work that still needs the old ones. After dispose() the id is 0, and
 * upload() and setSmoothing() do nothing.
 */
#include "kit/gpu/Texture.h"

#include <epoxy/gl.h>

#include "kit/gpu/GlContext.h"

namespace kit::gpu {

namespace {

GLint filterOf(TextureSmoothing s) { return s == TextureSmoothing::None ? GL_NEAREST : GL_LINEAR; }

GLint internalFormatOf(TextureFormat f) {
    switch (f) {
    case TextureFormat::Rgba4: return GL_RGBA4;
    case TextureFormat::Rgb565: return GL_RGB565;
    case TextureFormat::RgbaHalfFloat: return GL_RGBA16F;
    case TextureFormat::Rgba8: break;
    }
    return GL_RGBA8;
}

} // namespace

Texture::Texture(int width, int height, TextureSmoothing smoothing, TextureFormat format)
    : width_(width), height_(height), smoothing_(smoothing) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterOf(smoothing));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterOf(smoothing));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Level 0 is the only level given storage.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormatOf(format), width, height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
}

std::shared_ptr<Texture> Texture::empty(int width, int height, TextureSmoothing smoothing,
                                        TextureFormat format) {
    if (!glContextCurrent()) return nullptr;
    // Sizes below 1 are raised, so 0 by 5 becomes 1 by 5.
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    return std::shared_ptr<Texture>(new Texture(width, height, smoothing, format));
}

std::shared_ptr<Texture> Texture::fromBitmap(const Bitmap& bitmap, TextureSmoothing smoothing,
                                             bool premultiplied) {
    auto texture = empty(bitmap.width, bitmap.height, smoothing);
    if (texture && !bitmap.empty()) texture->upload(bitmap, 0, 0, premultiplied);
    return texture;
}

Texture::~Texture() { dispose(); }

namespace {

struct UploadHook {
    const void* owner = nullptr;
    std::function<void()> run;
};

UploadHook& beforeUpload() {
    static UploadHook hook;
    return hook;
}

} // namespace

void Texture::setBeforeUpload(const void* owner, std::function<void()> hook) {
    beforeUpload() = {owner, std::move(hook)};
}

void Texture::clearBeforeUpload(const void* owner) {
    // If A sets a hook and B then replaces it, a late clear by A leaves B's hook in place.
    if (beforeUpload().owner == owner) beforeUpload() = {};
}

void Texture::upload(const Bitmap& bitmap, int x, int y, bool premultiplied) {
    if (id_ == 0 || bitmap.empty()) return;
    // A region that does not fit is dropped whole, not clipped: at width 64 and x 60, a bitmap 4
    // wide fits and one 5 wide does not.
    if (x < 0 || y < 0 || x + bitmap.width > width_ || y + bitmap.height > height_) return;
    // The hook must run before the bind below, since it may bind other textures itself.
    if (uploaded_ && beforeUpload().run) beforeUpload().run();
    uploaded_ = true;
    const Bitmap* source = &bitmap;
    Bitmap converted;
    // The caller's bitmap is const, so premultiplying works on a copy.
    if (!premultiplied) {
        converted = bitmap;
        converted.premultiply();
        source = &converted;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, source->width, source->height, GL_RGBA,
                    GL_UNSIGNED_BYTE, source->pixels.data());
}

void Texture::dispose() {
    if (id_ == 0) return;
    // Deleting needs a current context; without one only the id is dropped.
    if (glContextCurrent()) glDeleteTextures(1, &id_);
    id_ = 0;
}

void Texture::setSmoothing(TextureSmoothing smoothing) {
    if (smoothing == smoothing_ || id_ == 0) return;
    smoothing_ = smoothing;
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterOf(smoothing));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterOf(smoothing));
}

} // namespace kit::gpu
