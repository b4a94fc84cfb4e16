#pragma once

#include <cstdint>
#include <memory>

#include "kit/display/RenderTexture.h"

namespace kit::display {
class DisplayObject;
class Painter;
}

namespace lumenkit::starlingmods {

// The framework's render texture: the kit's render texture with the set-up and tear-down
// of batched drawing split into bundlelock and bundleunlock, so that any number of draws
// from anywhere in a frame go straight into it. Unlocking what this handle did not lock
// does nothing.
class LumenkitRenderTexture {
public:
    static std::shared_ptr<LumenkitRenderTexture> create(int width, int height,
                                                         bool persistent = true);
    // A handle on a render texture that already exists (an image promoted earlier).
    static std::shared_ptr<LumenkitRenderTexture> of(std::shared_ptr<kit::display::RenderTexture> texture);

    void bundlelock();
    void bundleunlock();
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
};

}  // namespace lumenkit::starlingmods
