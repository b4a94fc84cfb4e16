#pragma once

namespace kit::gpu {

// How the fragment program turns a texel into colour. Standard tints the texel by
// the vertex colour. DistanceField reads a distance field (the red channel, or the
// median of red, green and blue for a multi-channel field) and tints coverage: the
// edge lies at threshold and fades linearly over edgeWidth field units, which should
// be the field's change across one target pixel.
struct ShadingStyle {
    enum class Kind { Standard, DistanceField };
    Kind kind = Kind::Standard;
    bool multiChannel = false;
    float threshold = 0.5f;
    float edgeWidth = 0.0f;

    bool operator==(const ShadingStyle&) const = default;
};

} // namespace kit::gpu
