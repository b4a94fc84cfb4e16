#pragma once

#include <cstdint>

#include "kit/display/Mesh.h"

namespace kit::display {

// A rectangle of four vertices, in the order top-left, top-right, bottom-left,
// bottom-right, each with its own colour (setColor colours all four).
class Quad : public Mesh {
public:
    Quad(float width, float height, std::uint32_t color = 0xFFFFFF);

    // Re-lays the vertices as a rectangle of this size, keeping colours and
    // texture coordinates.
    void setSize(float width, float height);
    DrawKind drawKind() const override { return DrawKind::Quad; }

protected:
    void layRect(float x, float y, float width, float height);
};

} // namespace kit::display
