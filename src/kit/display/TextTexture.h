#pragma once

#include <memory>
#include <string>

#include "kit/display/Texture.h"
#include "kit/gpu/Bitmap.h"

namespace kit::display {

// Textures made by the text classes (font pages, rendered TrueType text): uploaded
// when a GL context is current, else a named placeholder of the same size, so text
// can be laid out and recorded without a GPU.
class TextTexture {
public:
    static std::shared_ptr<Texture> fromBitmap(const gpu::Bitmap& bitmap,
                                               gpu::TextureSmoothing smoothing,
                                               const std::string& name, float scale = 1);
};

} // namespace kit::display
