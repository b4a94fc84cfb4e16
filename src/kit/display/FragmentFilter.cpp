/*
 * Renders an object through a fragment program by way of two textures. When dirty, render draws
 * the object into the first texture, then draws that through FilterStyle into the second; on other
 * frames it just shows the second again. FilterStyle asks the filter for its shading during that
 * pass, so changed constants show only after a redraw is requested.
 */
#include "kit/display/FragmentFilter.h"

#include <cmath>

#include "kit/display/DisplayObject.h"
#include "kit/display/Image.h"
#include "kit/display/Painter.h"
#include "kit/display/RenderTexture.h"

namespace kit::display {

namespace {

// Shows the filter's current shading.
class FilterStyle : public MeshStyle {
public:
    explicit FilterStyle(const FragmentFilter& filter) : filter_(filter) {}
    gpu::ShadingStyle shading(double) const override { return filter_.shading(); }
    std::string name() const override { return "filter"; }

private:
    const FragmentFilter& filter_;
};

} // namespace

FragmentFilter::~FragmentFilter() = default;

void FragmentFilter::dispose() {
    if (texture_) texture_->dispose();
    if (output_) output_->dispose();
    texture_.reset();
    output_.reset();
    image_.reset();
    outputImage_.reset();
    dirty_ = true;
}

float FragmentFilter::textureWidth() const { return texture_ ? texture_->width() : 0; }
float FragmentFilter::textureHeight() const { return texture_ ? texture_->height() : 0; }

void FragmentFilter::render(Painter& painter, DisplayObject& object) {
    gpu::Rect bounds = object.bounds(&object);
    // Rounding up keeps a partly covered last pixel: width 30.2 with padding 4 on both sides gives
    // 39.
    int w = static_cast<int>(std::ceil(bounds.width + padding_.left + padding_.right));
    int h = static_cast<int>(std::ceil(bounds.height + padding_.top + padding_.bottom));
    if (w <= 0 || h <= 0) return;
    if (!texture_ || texture_->width() != w || texture_->height() != h) {
        // dispose also sets dirty_, so the new textures are filled below before they are shown.
        dispose();
        texture_ = RenderTexture::create(w, h, false);
        output_ = RenderTexture::create(w, h, false);
        image_ = std::make_shared<Image>(texture_);
        if (!style_) style_ = std::make_shared<FilterStyle>(*this);
        image_->setStyle(style_);
        outputImage_ = std::make_shared<Image>(output_);
    }
    const float left = bounds.x - padding_.left, top = bounds.y - padding_.top;
    if (dirty_) {
        gpu::Matrix m;
        // Moves the padded corner to 0, 0: with bounds.x -5 and padding 4, left is -9 and the
        // object starts at 4 in the texture.
        m.translate(-left, -top);
        drawing_ = true;
        // The object's alpha applies once, when the texture is shown.
        texture_->draw(object, &m, object.alpha() > 0 ? 1.0f / object.alpha() : 1.0f);
        drawing_ = false;
        gpu::Matrix none;
        output_->draw(*image_, &none, 1.0f, gpu::BlendMode::None);
        dirty_ = false;
    }
    gpu::Matrix place;
    place.translate(left, top);
    painter.drawObject(*outputImage_, place, 1.0f, gpu::BlendMode::Auto);
}

} // namespace kit::display
