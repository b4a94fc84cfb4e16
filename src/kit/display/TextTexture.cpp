/*
 * Turns a bitmap made by the text code into a named texture, with or without a GPU.
 */
#include "kit/display/TextTexture.h"

#include "kit/gpu/GlContext.h"

namespace kit::display {

std::shared_ptr<Texture> TextTexture::fromBitmap(const gpu::Bitmap& bitmap,
                                                 gpu::TextureSmoothing smoothing,
                                                 const std::string& name, float scale) {
    std::shared_ptr<Texture> t;
    if (gpu::glContextCurrent()) t = Texture::fromBitmap(bitmap, smoothing, false, scale);
    // Also catches an upload that returned null, so layout still has a texture to work with.
    if (!t) t = Texture::placeholder(bitmap.width, bitmap.height, {}, scale);
    t->setName(name);
    return t;
}

} // namespace kit::display
