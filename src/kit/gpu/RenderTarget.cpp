/*
 * Pairs a colour texture with a framebuffer and a depth-stencil renderbuffer, and clears or reads
 * either that framebuffer or the window's. create hands out a target only once GL reports it
 * complete. bind, clear and the read functions leave their framebuffer bound, so code that draws
 * afterwards has to bind its own.
 */
#include "kit/gpu/RenderTarget.h"

#include <epoxy/gl.h>

#include <cstring>

#include "kit/gpu/GlContext.h"

namespace kit::gpu {

std::unique_ptr<RenderTarget>
RenderTarget::create(int width, int height, TextureSmoothing smoothing, TextureFormat format) {
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->texture_ = Texture::empty(width, height, smoothing, format);
    if (!t->texture_) return nullptr;
    // The size comes from the texture that was made, so the renderbuffer and the viewport agree
    // with it.
    t->width_ = t->texture_->width();
    t->height_ = t->texture_->height();
    glGenFramebuffers(1, &t->fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->texture_->id(),
                           0);
    glGenRenderbuffers(1, &t->depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, t->depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t->width_, t->height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              t->depthStencil_);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Returning here runs the destructor, which frees the framebuffer and renderbuffer and
    // disposes the texture.
    if (!complete) return nullptr;
    // A new renderbuffer has undefined contents, so the stencil must be zeroed before masks can
    // count on it. This also leaves the new target bound.
    t->clear(0, 0);
    return t;
}

RenderTarget::~RenderTarget() { dispose(); }

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

namespace {

// Reads whichever framebuffer is bound. Flipping swaps rows pairwise from the outside in; with
// height 5, rows 0 and 4 and rows 1 and 3 change places and row 2 stays.
Bitmap readBound(int width, int height, bool flip) {
    Bitmap out(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    if (flip) {
        std::size_t row = static_cast<std::size_t>(width) * 4;
        std::vector<std::uint8_t> tmp(row);
        for (int y = 0; y < height / 2; ++y) {
            std::uint8_t* top = &out.pixels[y * row];
            std::uint8_t* bottom = &out.pixels[(height - 1 - y) * row];
            std::memcpy(tmp.data(), top, row);
            std::memcpy(top, bottom, row);
            std::memcpy(bottom, tmp.data(), row);
        }
    }
    return out;
}

} // namespace

// Scissor and write masks also limit glClear, so they are opened first. They stay that way, and a
// caller that relies on them must set them again.
void RenderTarget::clearBound(std::uint32_t rgb, float alpha) {
    float r = static_cast<float>((rgb >> 16) & 0xFF) / 255.0f;
    float g = static_cast<float>((rgb >> 8) & 0xFF) / 255.0f;
    float b = static_cast<float>(rgb & 0xFF) / 255.0f;
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    // Red at alpha 0.5 is stored as (0.5, 0, 0, 0.5).
    glClearColor(r * alpha, g * alpha, b * alpha, alpha);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::clear(std::uint32_t rgb, float alpha) {
    if (fbo_ == 0) return;
    bind();
    clearBound(rgb, alpha);
}

Bitmap RenderTarget::readPixels() const {
    if (fbo_ == 0) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // Targets store the top row first already.
    return readBound(width_, height_, false);
}

Bitmap RenderTarget::readScreen(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL returns the window's bottom row first, hence the flip.
    return readBound(width, height, true);
}

void RenderTarget::bindScreen(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

// Without a context the ids are only forgotten. Zeroed ids turn a second dispose, and later clear
// and readPixels calls, into no-ops for the framebuffer.
void RenderTarget::dispose() {
    if (glContextCurrent()) {
        if (fbo_ != 0) glDeleteFramebuffers(1, &fbo_);
        if (depthStencil_ != 0) glDeleteRenderbuffers(1, &depthStencil_);
    }
    fbo_ = 0;
    depthStencil_ = 0;
    if (texture_) texture_->dispose();
}

} // namespace kit::gpu
