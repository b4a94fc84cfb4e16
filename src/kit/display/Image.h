#pragma once

#include <memory>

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
    DrawKind drawKind() const override { return DrawKind::Image; }
};

} // namespace kit::display
