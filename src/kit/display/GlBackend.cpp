/*
 * Carries out drawing commands on the GL renderer, for either the window or a render texture.
 * target_ holds the current choice, null for the screen. Mesh vertices are transformed here, with
 * texture coordinates mapped to the root texture, and passed to the renderer, which batches them;
 * reading pixels or releasing a target therefore flushes first. On the screen, the viewport's
 * stretch over the logical width feeds text scale, snapping and edge smoothing.
 */
#include "kit/display/GlBackend.h"

#include <cmath>

#include "kit/display/RenderTexture.h"
#include "kit/display/TextField.h"

namespace kit::display {

std::unique_ptr<GlBackend> GlBackend::create(int windowWidth, int windowHeight,
                                             std::string& error) {
    std::unique_ptr<GlBackend> b(new GlBackend());
    b->renderer_ = gpu::Renderer::create(error);
    if (!b->renderer_) return nullptr;
    // setWindow already uses the renderer, so that must exist first. It also runs with the default
    // logical size of 1 x 1, which is why the screen is selected and the scale shared again once
    // the real size is set.
    b->setWindow(windowWidth, windowHeight);
    b->screenWidth_ = static_cast<float>(windowWidth);
    b->screenHeight_ = static_cast<float>(windowHeight);
    b->selectScreen();
    b->shareContentScale();
    return b;
}

void GlBackend::setWindow(int windowWidth, int windowHeight, const gpu::Rect& viewport) {
    windowWidth_ = windowWidth > 0 ? windowWidth : 1;
    windowHeight_ = windowHeight > 0 ? windowHeight : 1;
    viewport_ = viewport.empty() ? gpu::Rect{0, 0, static_cast<float>(windowWidth_),
                                             static_cast<float>(windowHeight_)}
                                 : viewport;
    // While a render texture is the target the renderer is left alone; setTarget(nullptr) picks up
    // the new size later.
    if (target_ == nullptr) selectScreen();
    shareContentScale();
}

void GlBackend::shareContentScale() const {
    // Text rendered into textures follows the screen's stretch onto the window.
    if (screenWidth_ > 0) TextField::setContentScaleFactor(viewport_.width / screenWidth_);
}

void GlBackend::setScreenSize(float width, float height) {
    if (width == screenWidth_ && height == screenHeight_) return;
    screenWidth_ = width;
    screenHeight_ = height;
    if (target_ == nullptr) selectScreen();
    shareContentScale();
}

void GlBackend::selectScreen() {
    renderer_->setScreen(screenWidth_, screenHeight_, viewport_, windowWidth_, windowHeight_);
}

void GlBackend::setTarget(RenderTexture* target) {
    target_ = target;
    if (target == nullptr) {
        selectScreen();
        return;
    }
    renderer_->setTarget(target->gpuTarget(), target->width(), target->height());
}

void GlBackend::clear(std::uint32_t rgb, float alpha) {
    if (target_ != nullptr && target_->gpuTarget() == nullptr) return;
    renderer_->clear(rgb, alpha);
}

void GlBackend::drawMesh(const MeshDraw& draw) {
    const Mesh& mesh = *draw.mesh;
    Texture* texture = mesh.texture().get();
    gpu::Texture* gpuTexture = texture ? texture->gpuTexture() : nullptr;
    // A texture without pixels shows nothing; a target cannot sample itself.
    if (texture != nullptr && gpuTexture == nullptr) return;
    // Comparing roots also catches a region of the target's own texture.
    if (texture != nullptr && texture->root() == target_) return;
    if (target_ != nullptr && target_->gpuTarget() == nullptr) return;
    const auto& source = mesh.vertices();
    scratchVertices_.resize(source.size());
    const gpu::Matrix m = mesh.pixelSnapping() ? snapped(draw.matrix) : draw.matrix;
    bool mapUv = texture != nullptr && !texture->isRoot();
    for (std::size_t i = 0; i < source.size(); ++i) {
        const MeshVertex& v = source[i];
        float u = v.u, w = v.v;
        if (mapUv) texture->localToRoot(v.u, v.v, u, w);
        scratchVertices_[i] = gpu::makeVertex(static_cast<float>(m.transformX(v.x, v.y)),
                                              static_cast<float>(m.transformY(v.x, v.y)), u, w,
                                              v.color, v.alpha * draw.alpha);
    }
    const auto& idx = mesh.indices();
    // The style gets the pixel density of the matrix so that, for example, a distance field can
    // fit its edge width to the size shown.
    const gpu::ShadingStyle shading =
        mesh.style() ? mesh.style()->shading(pixelsPerUnit(m)) : gpu::ShadingStyle{};
    renderer_->drawTriangles(scratchVertices_.data(), scratchVertices_.size(), idx.data(),
                             idx.size(), gpuTexture, mesh.textureSmoothing(), draw.blend, shading);
}

gpu::Matrix GlBackend::snapped(gpu::Matrix m) const {
    if (m.b != 0 || m.c != 0) return m;
    // Whole pixels of the window when drawing to the screen, of the target otherwise.
    const double perUnit = stretch();
    if (perUnit <= 0) return m;
    // Rounds in pixels and converts back: at a stretch of 2, a tx of 10.3 is 20.6 pixels, rounds
    // to 21 and returns as 10.5.
    m.tx = std::round(m.tx * perUnit) / perUnit;
    m.ty = std::round(m.ty * perUnit) / perUnit;
    return m;
}

// Rotation leaves the result unchanged: a and d of 2, with b and c 0, at a stretch of 1.5 give 3
// pixels per unit.
double GlBackend::pixelsPerUnit(const gpu::Matrix& m) const {
    // Area scale of the matrix, then the logical screen's stretch onto the window.
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c)) * stretch();
}

double GlBackend::stretch() const {
    if (target_ != nullptr) return target_->scale();
    return screenWidth_ > 0 ? viewport_.width / screenWidth_ : 1.0;
}

void GlBackend::setScissor(const std::optional<gpu::Rect>& rect) { renderer_->setScissor(rect); }

bool GlBackend::readPixels(RenderTexture* target, gpu::Bitmap& out) {
    // Batched triangles must reach the target before its pixels are read.
    renderer_->flush();
    if (target == target_) {
        if (target != nullptr && target->gpuTarget() == nullptr) return false;
        out = renderer_->readPixels();
        return true;
    }
    if (target == nullptr) {
        out = gpu::RenderTarget::readScreen(windowWidth_, windowHeight_);
        return true;
    }
    gpu::RenderTarget* t = target->gpuTarget();
    if (t == nullptr) return false;
    out = t->readPixels();
    return true;
}

void GlBackend::releaseTarget(RenderTexture* target) {
    // Pending triangles may belong to this target, so they are drawn before it goes. Falling back
    // to the screen keeps target_ from pointing at a released texture.
    renderer_->flush();
    if (target != target_) return;
    target_ = nullptr;
    selectScreen();
}

} // namespace kit::display
