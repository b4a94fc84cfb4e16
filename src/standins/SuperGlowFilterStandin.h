#pragma once

#include <cstdint>

#include "dyn/Reflected.h"

namespace utils {

// The pulsing glow a super fighter's sprite asks for, until the animation player's shader
// filters exist: it keeps its settings and draws nothing.
class SuperGlowFilterStandin : public dyn::Reflected {
public:
    SuperGlowFilterStandin(std::uint32_t color, double alpha, double blur, double quality)
        : color(color), alpha(alpha), blur(blur), quality(quality) {}
    void dispose() { disposed = true; }
    // "utils.SuperGlowFilter": its settings.
    static const dyn::Class& reflection();

    std::uint32_t color;
    double alpha, blur, quality;
    bool disposed = false;
};

} // namespace utils
