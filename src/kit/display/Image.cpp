#include "kit/display/Image.h"

#include "kit/display/NineSlice.h"

namespace kit::display {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0) {
    // Sampling follows the texture's own choice until set on the image.
    if (texture && texture->gpuTexture()) smoothing_ = texture->gpuTexture()->smoothing();
    setTexture(std::move(texture));
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    Mesh::setTexture(std::move(texture));
    readjustSize();
}

gpu::Rect Image::textureRect() const {
    const auto& frame = texture_->frame();
    // A trimmed texture keeps its untrimmed size; the stored pixels sit inside it.
    if (frame) return {-frame->x, -frame->y, texture_->regionWidth(), texture_->regionHeight()};
    return {0, 0, texture_->width(), texture_->height()};
}

void Image::readjustSize() {
    if (!texture_) return;
    if (grid_) {
        layGrid();
        return;
    }
    const gpu::Rect r = textureRect();
    layRect(r.x, r.y, r.width, r.height);
    for (int i = 0; i < 4; ++i)
        setTexCoords(i, static_cast<float>(i & 1), static_cast<float>(i >> 1));
}

void Image::setScale9Grid(std::optional<gpu::Rect> grid) {
    grid_ = grid;
    if (!grid_ && vertices_.size() != 4) {
        vertices_.resize(4);
        indices_ = {0, 1, 2, 1, 3, 2};
    }
    readjustSize();
}

void Image::layGrid() {
    laidScaleX_ = scaleX();
    laidScaleY_ = scaleY();
    NineSlice::lay(vertices_, indices_, textureRect(), *grid_, laidScaleX_, laidScaleY_);
}

void Image::render(Painter& painter) {
    // The borders were laid for the scale of the last draw; a new scale lays them again.
    if (grid_ && texture_ && (scaleX() != laidScaleX_ || scaleY() != laidScaleY_)) layGrid();
    Quad::render(painter);
}

} // namespace kit::display
