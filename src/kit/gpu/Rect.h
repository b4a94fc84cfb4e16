#pragma once

namespace kit::gpu {

// An axis-aligned rectangle; x, y is the top-left corner (y grows downward).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;
};

} // namespace kit::gpu
