#pragma once

#include <memory>
#include <optional>

#include "kit/display/Texture.h"

namespace kit::display {

// A region of a parent texture, optionally trimmed (frame) and stored rotated a
// quarter turn. It shares the parent's pixels and never frees them.
class SubTexture : public Texture {
public:
    SubTexture(std::shared_ptr<Texture> parent, const gpu::Rect& region,
               std::optional<gpu::Rect> frame, bool rotated);

    const std::shared_ptr<Texture>& parent() const { return parent_; }
    const gpu::Rect& region() const { return region_; }
    bool rotated() const { return rotated_; }

    gpu::Texture* gpuTexture() override;
    std::shared_ptr<Texture> rootTexture() override;
    void dispose() override {}

private:
    gpu::Rect region_;
    bool rotated_ = false;
};

} // namespace kit::display
