#include "kit/display/Image.h"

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

void Image::readjustSize() {
    if (!texture_) return;
    const auto& frame = texture_->frame();
    // A trimmed texture keeps its untrimmed size; the stored pixels sit inside it.
    if (frame) {
        layRect(-frame->x, -frame->y, texture_->regionWidth(), texture_->regionHeight());
    } else {
        layRect(0, 0, texture_->width(), texture_->height());
    }
    for (int i = 0; i < 4; ++i)
        setTexCoords(i, static_cast<float>(i & 1), static_cast<float>(i >> 1));
}

} // namespace kit::display
