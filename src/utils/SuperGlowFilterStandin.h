#pragma once

#include <cstdint>

namespace utils {

// The pulsing glow a super fighter's sprite asks for, until the animation player's shader
// filters exist: it keeps its settings and draws nothing.
class SuperGlowFilterStandin {
public:
    SuperGlowFilterStandin(std::uint32_t color, double alpha, double blur, double quality)
        : color(color), alpha(alpha), blur(blur), quality(quality) {}
    void dispose() { disposed = true; }

    std::uint32_t color;
    double alpha, blur, quality;
    bool disposed = false;
};

} // namespace utils
