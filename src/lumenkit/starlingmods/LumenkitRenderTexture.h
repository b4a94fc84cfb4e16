#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "dyn/Reflected.h"
#include "kit/display/RenderTexture.h"
#include "lumenkit/starlingmods/Vector3D.h"

namespace kit::display {
class DisplayObject;
class Painter;
}

namespace lumenkit::starlingmods {

// The framework's render texture: the kit's render texture with the set-up and tear-down
// of batched drawing split into bundlelock and bundleunlock, so that any number of draws
// from anywhere in a frame go straight into it. Unlocking what this handle did not lock
// does nothing.
class LumenkitRenderTexture : public dyn::Reflected {
public:
    // "lumenkit.starlingmods.LumenkitRenderTexture".
    static const dyn::Class& reflection();

    // scale: pixels per point, -1 (or any value not above 0) for the kit's default of 1.
    // format: "bgra" (8 bits a channel), "bgraPacked4444", "bgrPacked565" or
    // "rgbaHalfFloat"; another text is logged and reads as "bgra". Persistent textures are
    // double-buffered while the kit's render textures default to it.
    static std::shared_ptr<LumenkitRenderTexture> create(int width, int height,
                                                         bool persistent = true, double scale = -1,
                                                         const std::string& format = "bgra");
    // A handle on a render texture that already exists (an image promoted earlier).
    static std::shared_ptr<LumenkitRenderTexture>
    of(std::shared_ptr<kit::display::RenderTexture> texture);

    // Opens the texture as the painter's target until bundleunlock. Both arguments are
    // taken and kept (antialiasing(), camera()) but change nothing drawn: the kit's render
    // textures are single-sampled, so there is no multisampled target to ask for; and
    // everything the kit draws is flat, where a perspective camera maps the drawing plane
    // onto the target the same way wherever it stands.
    void bundlelock(int antialiasing = 0, std::optional<Vector3D> camera = std::nullopt);
    void bundleunlock();
    // The arguments of the last lock.
    int antialiasing() const { return antialiasing_; }
    const std::optional<Vector3D>& camera() const { return camera_; }
    void draw(kit::display::DisplayObject& object, const kit::gpu::Matrix* matrix = nullptr,
              float alpha = 1.0f);
    void clear(std::uint32_t rgb = 0, float alpha = 0);
    void dispose();

    const std::shared_ptr<kit::display::RenderTexture>& texture() const { return texture_; }
    int width() const;
    int height() const;
    bool drawing() const { return locks_ > 0; }
    bool same(const LumenkitRenderTexture* other) const {
        return other != nullptr && other->texture_ == texture_;
    }

    // The painter the last lock drew through; null until a lock found one.
    kit::display::Painter* thisbundlepainer = nullptr;

private:
    explicit LumenkitRenderTexture(std::shared_ptr<kit::display::RenderTexture> texture)
        : texture_(std::move(texture)) {}
    std::shared_ptr<kit::display::RenderTexture> texture_;
    int locks_ = 0;
    int antialiasing_ = 0;
    std::optional<Vector3D> camera_;
};

} // namespace lumenkit::starlingmods
