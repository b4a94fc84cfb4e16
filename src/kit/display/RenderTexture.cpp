#include "kit/display/RenderTexture.h"

#include "kit/display/DisplayObject.h"
#include "kit/display/Painter.h"
#include "kit/gpu/GlContext.h"

namespace kit::display {

RenderTexture::RenderTexture(int width, int height, bool persistent,
                             gpu::TextureSmoothing smoothing)
    : Texture(static_cast<float>(width), static_cast<float>(height)), smoothing_(smoothing),
      persistent_(persistent) {
    nativeWidth_ = width;
    nativeHeight_ = height;
}

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, bool persistent,
                                                     gpu::TextureSmoothing smoothing) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, persistent, smoothing));
}

RenderTexture::~RenderTexture() { releaseFromPainter(); }

void RenderTexture::releaseFromPainter() {
    Painter* painter = Painter::current();
    if (painter == nullptr) return;
    painter->flush();
    painter->forgetTarget(this);
    painter->backend().releaseTarget(this);
}

void RenderTexture::draw(DisplayObject& object, const gpu::Matrix* matrix, float alpha,
                         gpu::BlendMode blend) {
    Painter* painter = Painter::current();
    if (painter == nullptr) return;
    bool direct = locked() && painter->target() == this;
    if (!direct) {
        painter->pushTarget(this);
        if (!persistent_) painter->clear(0, 0);
    }
    painter->drawObject(object, matrix ? *matrix : object.transformationMatrix(), alpha, blend);
    if (!direct) painter->popTarget(this);
}

void RenderTexture::drawBundled(const std::function<void()>& drawing) {
    bundleLock();
    if (drawing) drawing();
    bundleUnlock();
}

void RenderTexture::bundleLock() {
    if (++lockDepth_ > 1) return;
    Painter* painter = Painter::current();
    if (painter == nullptr) return;
    painter->pushTarget(this);
    if (!persistent_) painter->clear(0, 0);
}

void RenderTexture::bundleUnlock() {
    if (lockDepth_ == 0) return;
    if (--lockDepth_ > 0) return;
    if (Painter* painter = Painter::current()) painter->popTarget(this);
}

void RenderTexture::clear(std::uint32_t rgb, float alpha) {
    Painter* painter = Painter::current();
    if (painter == nullptr) {
        if (target_) target_->clear(rgb, alpha);
        return;
    }
    bool direct = painter->target() == this;
    if (!direct) painter->pushTarget(this);
    painter->clear(rgb, alpha);
    if (!direct) painter->popTarget(this);
}

gpu::RenderTarget* RenderTexture::gpuTarget() {
    if (!target_ && gpu::glContextCurrent()) {
        target_ = gpu::RenderTarget::create(nativeWidth_, nativeHeight_, smoothing_);
    }
    return target_.get();
}

gpu::Texture* RenderTexture::gpuTexture() {
    gpu::RenderTarget* t = gpuTarget();
    return t ? t->texture().get() : nullptr;
}

void RenderTexture::dispose() {
    releaseFromPainter();
    target_.reset();
    lockDepth_ = 0;
}

} // namespace kit::display
