#include "utils/animation/WarpEffect.h"

namespace utils {

// Each fragment's column is pulled in by s on its own half of the band: s runs from the
// top insets to the bottom outset and carries a sine wave travelling down with time.
const char* const WarpEffect::FRAGMENT = R"(#version 330 core
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uConstants[4];
out vec4 fragColor;
void main() {
    vec4 fixedNumbers = uConstants[0];
    vec4 wave = uConstants[1];
    vec4 insets = uConstants[2];
    float v = vTexCoord.y;
    float w = wave.w * sin((wave.x * wave.y - v) * wave.z);
    float a = insets.x + (w / fixedNumbers.x - insets.x) * v;
    float b = insets.y + (-insets.z - insets.y) * v;
    float s = a + b;
    float u = vTexCoord.x;
    float u2 = u >= fixedNumbers.z ? u + s : u - s;
    float inside = (u2 < fixedNumbers.y && u2 >= fixedNumbers.w) ? 1.0 : 0.0;
    fragColor = uConstants[3] * inside;
}
)";

kit::gpu::ShadingStyle WarpEffect::shading() const {
    kit::gpu::ShadingStyle style;
    style.kind = kit::gpu::ShadingStyle::Kind::Program;
    style.fragmentSource = FRAGMENT;
    int i = 0;
    for (const VecPtr& v : {tmp0, tmp3, tmp4, color})
        for (double x : *v) style.constants[i++] = static_cast<float>(x);
    return style;
}

} // namespace utils
