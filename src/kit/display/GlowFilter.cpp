/*
 * Supplies the glow's fragment program, its constants and the padding that gives the halo room.
 * The base filter redraws only when dirty, so the setters mark it; otherwise the cached picture
 * would keep the old look. setBlur also recomputes the padding, since blur decides how far the
 * halo reaches.
 */
#include "kit/display/GlowFilter.h"

#include <cmath>

namespace kit::display {

// The halo is the object's alpha averaged over a disc of the blur's radius (uConstants[1].xy
// in texture units), tinted and scaled by alpha, under the object's own pixels.
const char* const GlowFilter::FRAGMENT = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uConstants[4];
out vec4 fragColor;
void main() {
    vec4 glow = uConstants[0];
    vec2 radius = uConstants[1].xy;
    vec4 own = texture(uTexture, vTexCoord);
    float sum = 0.0, weight = 0.0;
    for (int i = -4; i <= 4; ++i) {
        for (int j = -4; j <= 4; ++j) {
            vec2 d = vec2(float(i), float(j)) / 4.0;
            float w = max(0.0, 1.0 - length(d));
            sum += texture(uTexture, vTexCoord + d * radius).a * w;
            weight += w;
        }
    }
    float halo = min(1.0, sum / weight * glow.a);
    fragColor = (own + vec4(glow.rgb, 1.0) * halo * (1.0 - own.a)) * vColor.a;
}
)";

GlowFilter::GlowFilter(std::uint32_t color, double alpha, double blur, double quality)
    : color_(color), alpha_(alpha), blur_(blur), quality_(quality) {
    // In a constructor this virtual call runs GlowFilter's own version, not a subclass's override.
    updatePadding();
}

void GlowFilter::setColor(std::uint32_t c) {
    color_ = c;
    setRequiresRedraw();
}

void GlowFilter::setAlpha(double a) {
    alpha_ = a;
    setRequiresRedraw();
}

void GlowFilter::setBlur(double b) {
    blur_ = b;
    updatePadding();
    setRequiresRedraw();
}

void GlowFilter::setQuality(double q) {
    quality_ = q;
    setRequiresRedraw();
}

void GlowFilter::updatePadding() {
    // A blur of 2.5 gives 3 units per side; a zero or negative blur gives none.
    const float reach = blur_ > 0 ? static_cast<float>(std::ceil(blur_)) : 0.0f;
    padding_.setTo(reach, reach, reach, reach);
}

gpu::ShadingStyle GlowFilter::shading() const {
    gpu::ShadingStyle s;
    s.kind = gpu::ShadingStyle::Kind::Program;
    s.fragmentSource = FRAGMENT;
    s.constants = {static_cast<float>(((color_ >> 16) & 0xFF) / 255.0),
                   static_cast<float>(((color_ >> 8) & 0xFF) / 255.0),
                   static_cast<float>((color_ & 0xFF) / 255.0), static_cast<float>(alpha_)};
    // The size is 0 before the first draw, and 1 stands in to avoid dividing by it. The quotients
    // below become uConstants[1].xy: a blur of 4 in a texture 64 wide is 0.0625.
    const float w = textureWidth() > 0 ? textureWidth() : 1,
                h = textureHeight() > 0 ? textureHeight() : 1;
    s.constants[4] = static_cast<float>(blur_) / w;
    s.constants[5] = static_cast<float>(blur_) / h;
    return s;
}

} // namespace kit::display
