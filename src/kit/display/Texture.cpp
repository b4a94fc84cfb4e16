/*
 * Creates root textures and answers questions about their pixels, climbing from a region to its
 * root where needed. The factories for roots go through setNative, which derives the size in
 * points from pixels and scale. fromTexture instead builds a SubTexture, whose matrix localToRoot
 * applies. Native size and scale are read from root(), so a region reports those of its root.
 */
#include "kit/display/Texture.h"

#include "kit/display/Painter.h"
#include "kit/display/SubTexture.h"
#include "kit/gpu/GlContext.h"

namespace kit::display {

namespace {

unsigned nextTextureId() {
    // Starts at 1, so 0 is not handed out unless the counter wraps.
    static unsigned counter = 0;
    return ++counter;
}

} // namespace

Texture::Texture(float width, float height)
    : width_(width), height_(height), id_(nextTextureId()) {}

Texture::~Texture() = default;

void Texture::setNative(int width, int height, float scale) {
    nativeWidth_ = width;
    nativeHeight_ = height;
    scale_ = scale > 0 ? scale : 1;
    // 512 x 256 pixels at scale 2 become 256 x 128 points.
    setSize(static_cast<float>(width) / scale_, static_cast<float>(height) / scale_);
}

std::shared_ptr<Texture> Texture::fromGpu(std::shared_ptr<gpu::Texture> texture, float scale) {
    if (!texture) return nullptr;
    // The constructor is protected, so std::make_shared cannot reach it.
    std::shared_ptr<Texture> t(new Texture(0, 0));
    t->setNative(texture->width(), texture->height(), scale);
    // Moved last, as the size is read from the texture first.
    t->gpu_ = std::move(texture);
    return t;
}

std::shared_ptr<Texture> Texture::fromBitmap(const gpu::Bitmap& bitmap,
                                             gpu::TextureSmoothing smoothing, bool premultiplied,
                                             float scale) {
    if (!gpu::glContextCurrent()) return placeholder(bitmap.width, bitmap.height, {}, scale);
    // A null upload passes through fromGpu as null.
    return fromGpu(gpu::Texture::fromBitmap(bitmap, smoothing, premultiplied), scale);
}

std::shared_ptr<Texture> Texture::placeholder(int width, int height, std::string name,
                                              float scale) {
    std::shared_ptr<Texture> t(new Texture(0, 0));
    t->setNative(width, height, scale);
    t->setName(std::move(name));
    return t;
}

std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent,
                                              const gpu::Rect& region,
                                              std::optional<gpu::Rect> frame, bool rotated) {
    if (!parent) return nullptr;
    return std::make_shared<SubTexture>(std::move(parent), region, frame, rotated);
}

int Texture::nativeWidth() const { return root()->nativeWidth_; }

int Texture::nativeHeight() const { return root()->nativeHeight_; }

float Texture::scale() const { return root()->scale_; }

gpu::Texture* Texture::gpuTexture() { return gpu_.get(); }

// Needs a std::shared_ptr to own this object already; otherwise shared_from_this throws.
std::shared_ptr<Texture> Texture::rootTexture() { return shared_from_this(); }

const Texture* Texture::root() const { return parent_ ? parent_->root() : this; }

void Texture::localToRoot(float u, float v, float& ru, float& rv) const {
    ru = static_cast<float>(toRoot_.transformX(u, v));
    rv = static_cast<float>(toRoot_.transformY(u, v));
}

void Texture::dispose() {
    // A placeholder holds no GPU texture and has nothing to free.
    if (!gpu_) return;
    // Draws still waiting in a batch may sample these pixels.
    if (Painter* painter = Painter::current()) painter->flush();
    gpu_->dispose();
}

} // namespace kit::display
