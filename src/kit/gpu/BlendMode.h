#pragma once

namespace kit::gpu {

// Blend modes over premultiplied colours. Auto inherits the parent's mode in the
// display list; the renderer treats it as Normal.
enum class BlendMode {
    Auto,
    Normal,   // src + dst * (1 - srcAlpha)
    Add,      // src + dst
    Multiply, // src * dst + dst * (1 - srcAlpha)
    Screen,   // src + dst * (1 - src)
    None,     // src replaces dst
    Erase,    // dst * (1 - srcAlpha)
};

} // namespace kit::gpu
