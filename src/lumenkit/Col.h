#pragma once

#include <cstdint>

namespace dyn {
class Class;
}

namespace lumenkit {

// Named colours and colour arithmetic. A colour is 0xRRGGBB in a 32-bit int, without
// opacity; the value 1 (TRANSPARENT) means no colour at all.
class Col {
public:
    static constexpr std::int32_t BLACK = 0x000000;
    static constexpr std::int32_t GREY = 0x9D9D9D;
    static constexpr std::int32_t GRAY = 0x9D9D9D;
    static constexpr std::int32_t WHITE = 0xFFFFFF;
    static constexpr std::int32_t RED = 0xBE2633;
    static constexpr std::int32_t PINK = 0xE06F8B;
    static constexpr std::int32_t DARKBROWN = 0x493C2B;
    static constexpr std::int32_t BROWN = 0xA46422;
    static constexpr std::int32_t ORANGE = 0xEB8931;
    static constexpr std::int32_t YELLOW = 0xF7E26B;
    static constexpr std::int32_t DARKGREEN = 0x2F484E;
    static constexpr std::int32_t GREEN = 0x44891A;
    static constexpr std::int32_t LIGHTGREEN = 0xA3CE27;
    static constexpr std::int32_t NIGHTBLUE = 0x1B2632;
    static constexpr std::int32_t DARKBLUE = 0x005784;
    static constexpr std::int32_t BLUE = 0x31A2F2;
    static constexpr std::int32_t LIGHTBLUE = 0xB2DCEF;
    static constexpr std::int32_t MAGENTA = 0xFF00FF;
    static constexpr std::int32_t TRANSPARENT = 1;

    // Channels are not masked: out-of-range ones spill into their neighbours.
    static std::int32_t rgb(std::int32_t red, std::int32_t green, std::int32_t blue);
    // Any hue in degrees; saturation and lightness 0 to 1 (not clamped).
    static std::int32_t hsl(double hue, double saturation, double lightness);
    static std::int32_t getred(std::int32_t c);
    static std::int32_t getgreen(std::int32_t c);
    static std::int32_t getblue(std::int32_t c);
    // Whole degrees 0 to 359; a grey gives 0.
    static std::int32_t gethue(std::int32_t c);
    static double getsaturation(std::int32_t c);
    static double getlightness(std::int32_t c);
    static std::int32_t shiftred(std::int32_t c, double amount);
    static std::int32_t shiftgreen(std::int32_t c, double amount);
    static std::int32_t shiftblue(std::int32_t c, double amount);
    static std::int32_t shifthue(std::int32_t c, double degrees);
    static std::int32_t multiplysaturation(std::int32_t c, double factor);
    static std::int32_t multiplylightness(std::int32_t c, double factor);

    // "lumenkit.Col": the named colours and every operation by name.
    static const dyn::Class& reflection();

private:
    struct Range {
        double r, g, b, max, min;
    };
    static Range analyse(std::int32_t c);
    static double hslchannel(double p, double q, double x);
    static std::int32_t shiftchannel(std::int32_t channel, double amount);
    static double unit(double v);
};

} // namespace lumenkit
