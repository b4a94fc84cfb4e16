#pragma once

#include "kit/display/Graphics.h"

namespace kit::display {

// A holder of one vector drawing, as the drawable sprites keep it between lock and unlock.
class Shape {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

private:
    Graphics graphics_;
};

} // namespace kit::display
