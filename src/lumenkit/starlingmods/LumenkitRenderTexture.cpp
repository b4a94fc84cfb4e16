/*
 * Wraps a shared kit render texture so that drawing into it can be opened and closed by separate
 * calls. Each handle counts its own locks: bundlelock raises the count, bundleunlock lowers it,
 * and dispose releases what is left before it disposes the texture. Several handles may share one
 * texture, but the counts are not shared. The reflection offers part of this to scripts.
 */
#include "lumenkit/starlingmods/LumenkitRenderTexture.h"

#include "dyn/ClassBuilder.h"
#include "kit/display/Painter.h"
#include "lumenkit/KitTexture.h"
#include "lumenkit/Debug.h"

namespace lumenkit::starlingmods {

namespace {

kit::gpu::TextureFormat formatnamed(const std::string& name) {
    using F = kit::gpu::TextureFormat;
    if (name == "bgraPacked4444") return F::Rgba4;
    if (name == "bgrPacked565") return F::Rgb565;
    if (name == "rgbaHalfFloat") return F::RgbaHalfFloat;
    // "bgra" itself passes through to Rgba8 in silence; only a name that matches nothing is
    // logged.
    if (name != "bgra")
        Debug::log("ERROR: Unknown render texture format \"" + name + "\"; using \"bgra\".");
    return F::Rgba8;
}

} // namespace

std::shared_ptr<LumenkitRenderTexture> LumenkitRenderTexture::create(int width, int height,
                                                                     bool persistent, double scale,
                                                                     const std::string& format) {
    kit::display::RenderTextureOptions options;
    options.persistent = persistent;
    // Zero, negative and NaN scales all fail the test and become 1.
    options.scale = scale > 0 ? static_cast<float>(scale) : 1;
    options.format = formatnamed(format);
    options.smoothing = kit::gpu::TextureSmoothing::None;
    return of(kit::display::RenderTexture::create(width, height, options));
}

std::shared_ptr<LumenkitRenderTexture>
LumenkitRenderTexture::of(std::shared_ptr<kit::display::RenderTexture> texture) {
    // The constructor is private, which rules out std::make_shared here.
    return std::shared_ptr<LumenkitRenderTexture>(new LumenkitRenderTexture(std::move(texture)));
}

// Without a painter there is nothing to draw through: the texture stays unlocked.
void LumenkitRenderTexture::bundlelock(int antialiasing, std::optional<Vector3D> camera) {
    // Stored before the painter check, so the getters report this call's arguments even when no
    // lock is taken.
    antialiasing_ = antialiasing;
    camera_ = camera;
    thisbundlepainer = kit::display::Painter::current();
    if (thisbundlepainer == nullptr) return;
    texture_->bundleLock();
    // Counted only when bundleLock was really called, so that each bundleUnlock has a lock to
    // match.
    ++locks_;
}

void LumenkitRenderTexture::bundleunlock() {
    if (locks_ == 0) return;
    --locks_;
    texture_->bundleUnlock();
}

void LumenkitRenderTexture::draw(kit::display::DisplayObject& object,
                                 const kit::gpu::Matrix* matrix, float alpha) {
    if (kit::display::Painter::current() == nullptr) return;
    texture_->draw(object, matrix, alpha);
}

void LumenkitRenderTexture::clear(std::uint32_t rgb, float alpha) { texture_->clear(rgb, alpha); }

// Nested locks are all undone first, while the texture is still there to unlock; locks taken
// through another handle are not touched.
void LumenkitRenderTexture::dispose() {
    while (locks_ > 0) bundleunlock();
    texture_->dispose();
}

int LumenkitRenderTexture::width() const { return static_cast<int>(texture_->width()); }

int LumenkitRenderTexture::height() const { return static_cast<int>(texture_->height()); }

const dyn::Class& LumenkitRenderTexture::reflection() {
    using Self = LumenkitRenderTexture;
    // Built once, on the first call. A script's bundlelock passes no camera, so it empties
    // camera(); clear without arguments uses colour 0 and alpha 0.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Self>("lumenkit.starlingmods.LumenkitRenderTexture")
            .field("width", [](Self& t) { return t.width(); })
            .field("height", [](Self& t) { return t.height(); })
            .field("isPersistent", [](Self& t) { return t.texture_->persistent(); })
            .field("isDoubleBuffered", [](Self& t) { return t.texture_->doubleBuffered(); })
            .field("texture", [](Self& t) { return KitTexture::of(t.texture_); })
            .method("bundlelock", [](Self& t, int antialiasing) { t.bundlelock(antialiasing); })
            .defaults({dyn::Value(0)})
            .method("bundleunlock", [](Self& t) { t.bundleunlock(); })
            .method("clear", [](Self& t, int rgb,
                                double alpha) { t.clear(std::uint32_t(rgb), float(alpha)); })
            .defaults({dyn::Value(0), dyn::Value(0.0)})
            .build();
    return cls;
}

} // namespace lumenkit::starlingmods
