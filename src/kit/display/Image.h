#pragma once

#include <memory>
#include <optional>

#include "kit/display/Quad.h"

namespace kit::display {

// A textured quad the size of its texture (its frame when trimmed). The vertex
// colours tint the texture; texture coordinates are editable per vertex. A new
// image samples as its GPU texture was made (nearest or bilinear).
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    // Changes the texture and sizes the quad to it (texture coordinates reset).
    void setTexture(std::shared_ptr<Texture> texture) override;
    // Sizes the quad to the texture again and resets the texture coordinates.
    void readjustSize();
    // A nine-slice grid (the stretching middle, in the image's local pixels): scaled or
    // resized, the image keeps its borders' width. None makes it a plain quad again.
    void setScale9Grid(std::optional<gpu::Rect> grid);
    const std::optional<gpu::Rect>& scale9Grid() const { return grid_; }
    DrawKind drawKind() const override { return DrawKind::Image; }
    void render(Painter& painter) override;

private:
    gpu::Rect textureRect() const;
    void layGrid();

    std::optional<gpu::Rect> grid_;
    float laidScaleX_ = 0, laidScaleY_ = 0;
};

} // namespace kit::display
