/*
 * Composes one matrix from a region's local coordinates to its root texture's, and passes pixel
 * queries up the parent chain.
 */
#include "kit/display/SubTexture.h"

namespace kit::display {

namespace {

constexpr double kQuarterTurn = 1.5707963267948966;

} // namespace

SubTexture::SubTexture(std::shared_ptr<Texture> parent, const gpu::Rect& region,
                       std::optional<gpu::Rect> frame, bool rotated)
    : Texture(rotated ? region.height : region.width, rotated ? region.width : region.height),
      region_(region), rotated_(rotated) {
    frame_ = frame;
    double pw = parent->regionWidth() > 0 ? parent->regionWidth() : 1;
    double ph = parent->regionHeight() > 0 ? parent->regionHeight() : 1;
    if (rotated) {
        // The region holds the picture turned clockwise, so local (0, 0) first goes to the
        // region's top-right corner, (1, 0).
        toRoot_.translate(0, -1);
        toRoot_.rotate(kQuarterTurn);
    }
    toRoot_.scale(region.width / pw, region.height / ph);
    toRoot_.translate(region.x / pw, region.y / ph);
    toRoot_.concat(parent->toRoot());
    // Moved last, because the lines above still read the parent's size and matrix.
    parent_ = std::move(parent);
}

gpu::Texture* SubTexture::gpuTexture() { return parent_->gpuTexture(); }

std::shared_ptr<Texture> SubTexture::rootTexture() { return parent_->rootTexture(); }

} // namespace kit::display
