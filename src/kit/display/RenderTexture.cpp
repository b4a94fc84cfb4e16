/*
 * Lets the current Painter draw into a texture by pushing it as target, drawing, and popping it
 * again. open does the preparation for both an outermost lock and an unbundled draw: it swaps
 * buffers, clears and restores old contents as the flags ask. bufferReady_ tells open whether
 * there are contents worth keeping. Framebuffers are made on first use, and without a current
 * painter the drawing methods leave them undrawn.
 */
#include "kit/display/RenderTexture.h"

#include <cmath>
#include <utility>

#include "kit/display/DisplayObject.h"
#include "kit/display/Image.h"
#include "kit/display/Painter.h"
#include "kit/gpu/GlContext.h"

namespace kit::display {

RenderTexture::RenderTexture(int width, int height, const RenderTextureOptions& options)
    : Texture(static_cast<float>(width), static_cast<float>(height)), smoothing_(options.smoothing),
      format_(options.format), persistent_(options.persistent),
      doubleBuffered_(options.persistent && defaults().doubleBuffering) {
    const float scale = options.scale > 0 ? options.scale : 1;
    // Rounded up so a fraction of a pixel is not cut off: 101 points at scale 1.5 make 152 pixels.
    setNative(static_cast<int>(std::ceil(width * scale)),
              static_cast<int>(std::ceil(height * scale)), scale);
}

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height, bool persistent,
                                                     gpu::TextureSmoothing smoothing) {
    RenderTextureOptions options;
    options.persistent = persistent;
    options.smoothing = smoothing;
    return create(width, height, options);
}

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height,
                                                     const RenderTextureOptions& options) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, options));
}

RenderTexture::Defaults& RenderTexture::defaults() {
    static Defaults d;
    return d;
}

RenderTexture::~RenderTexture() { releaseFromPainter(); }

void RenderTexture::releaseFromPainter() {
    Painter* painter = Painter::current();
    if (painter == nullptr) return;
    // Pending draws go out before the painter and the backend drop this texture, and dispose calls
    // this while the framebuffers still exist.
    painter->flush();
    painter->forgetTarget(this);
    painter->backend().releaseTarget(this);
}

void RenderTexture::draw(DisplayObject& object, const gpu::Matrix* matrix, float alpha,
                         gpu::BlendMode blend) {
    Painter* painter = Painter::current();
    if (painter == nullptr) return;
    // A locked texture may be covered by another target pushed later; it is then opened again for
    // this one draw.
    bool direct = locked() && painter->target() == this;
    if (!direct) open(*painter);
    painter->drawObject(object, matrix ? *matrix : object.transformationMatrix(), alpha, blend);
    if (!direct) painter->popTarget(this);
}

void RenderTexture::drawBundled(const std::function<void()>& drawing) {
    bundleLock();
    if (drawing) drawing();
    bundleUnlock();
}

void RenderTexture::bundleLock() {
    // Counted before the painter is looked up, so that lock and unlock stay balanced without one.
    if (++lockDepth_ > 1) return;
    Painter* painter = Painter::current();
    if (painter == nullptr) return;
    open(*painter);
}

void RenderTexture::open(Painter& painter) {
    // gpuTarget makes the first texture if needed. After the swap, target_ is the one to draw into
    // and buffer_ holds the previous contents, so this must come before pushTarget.
    if (doubleBuffered_ && gpuTarget() != nullptr) {
        if (!buffer_) buffer_ = makeTarget();
        if (buffer_) std::swap(target_, buffer_);
    }
    painter.pushTarget(this);
    // A persistent, single-buffered texture is cleared here only the first time, when nothing has
    // been put into it yet.
    if (doubleBuffered_ || !persistent_ || !bufferReady_) painter.clear(0, 0);
    if (doubleBuffered_ && bufferReady_ && buffer_) {
        // The previous contents come back from the other texture, pixel for pixel.
        auto previous = Texture::fromGpu(buffer_->texture(), scale());
        if (!helperImage_) helperImage_ = std::make_shared<Image>(previous);
        helperImage_->setTexture(previous);
        helperImage_->setTextureSmoothing(gpu::TextureSmoothing::None);
        painter.drawObject(*helperImage_, gpu::Matrix(), 1, gpu::BlendMode::Normal);
    }
    bufferReady_ = true;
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
    // Marks the colour as contents, so the next open of a persistent texture keeps it instead of
    // clearing to transparent.
    bufferReady_ = true;
    bool direct = painter->target() == this;
    if (!direct) painter->pushTarget(this);
    painter->clear(rgb, alpha);
    if (!direct) painter->popTarget(this);
}

std::unique_ptr<gpu::RenderTarget> RenderTexture::makeTarget() const {
    // Null leaves target_ empty, so gpuTarget tries again on its next call.
    if (!gpu::glContextCurrent()) return nullptr;
    return gpu::RenderTarget::create(nativeWidth_, nativeHeight_, smoothing_, format_);
}

gpu::RenderTarget* RenderTexture::gpuTarget() {
    if (!target_) target_ = makeTarget();
    return target_.get();
}

gpu::Texture* RenderTexture::gpuTexture() {
    gpu::RenderTarget* t = gpuTarget();
    return t ? t->texture().get() : nullptr;
}

void RenderTexture::dispose() {
    releaseFromPainter();
    target_.reset();
    buffer_.reset();
    helperImage_.reset();
    // The next open starts from a cleared texture, and an unlock left over from before does
    // nothing.
    bufferReady_ = false;
    lockDepth_ = 0;
}

} // namespace kit::display
