#pragma once

#include <array>

namespace kit::gpu {

// How the fragment program turns a texel into colour. Standard tints the texel by
// the vertex colour. DistanceField reads a distance field (the red channel, or the
// median of red, green and blue for a multi-channel field) and tints coverage: the
// edge lies at threshold and fades linearly over edgeWidth field units, which should
// be the field's change across one target pixel. Program runs a filter's own fragment
// source (GLSL 330, reading vTexCoord, vColor, uTexture and uConstants[4]), one program
// per source text, with its four constant vectors.
struct ShadingStyle {
    enum class Kind { Standard, DistanceField, Program };
    Kind kind = Kind::Standard;
    bool multiChannel = false;
    float threshold = 0.5f;
    float edgeWidth = 0.0f;
    const char* fragmentSource = nullptr;
    std::array<float, 16> constants{};

    bool operator==(const ShadingStyle&) const = default;
};

} // namespace kit::gpu
