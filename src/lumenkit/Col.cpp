/*
 * Packs and unpacks 0xRRGGBB colours and changes them by channel, hue, saturation or lightness.
 * Channel shifts split a colour, clamp the changed channel and pack it again. The other changes
 * read hue, saturation and lightness through analyse(), alter one and rebuild the colour with
 * hsl(). Hue is cut to whole degrees and channels to whole steps, so even a factor of 1 may return
 * a slightly different colour.
 */
#include "lumenkit/Col.h"

#include "dyn/ClassBuilder.h"

#include "lumenkit/Convert.h"

#include <algorithm>
#include <cmath>

namespace lumenkit {

namespace {

constexpr double THIRD = 0.3333333333333333;
constexpr double SIXTH = 0.16666666666666666;
constexpr double TWOTHIRDS = 0.6666666666666666;

} // namespace

std::int32_t Col::rgb(std::int32_t red, std::int32_t green, std::int32_t blue) {
    // Shifting unsigned values keeps a large or negative red from overflowing a signed int. 255,
    // 128, 0 becomes 0xFF80, then 0xFF8000.
    std::uint32_t v = ((static_cast<std::uint32_t>(red) << 8) | static_cast<std::uint32_t>(green))
                      << 8;
    return static_cast<std::int32_t>(v | static_cast<std::uint32_t>(blue));
}

std::int32_t Col::getred(std::int32_t c) { return (c >> 16) & 255; }
std::int32_t Col::getgreen(std::int32_t c) { return (c >> 8) & 255; }
std::int32_t Col::getblue(std::int32_t c) { return c & 255; }

Col::Range Col::analyse(std::int32_t c) {
    Range a{getred(c) / 255.0, getgreen(c) / 255.0, getblue(c) / 255.0, 0, 0};
    a.max = std::max({a.r, a.g, a.b});
    a.min = std::min({a.r, a.g, a.b});
    return a;
}

double Col::getlightness(std::int32_t c) {
    Range a = analyse(c);
    return (a.max + a.min) / 2;
}

double Col::getsaturation(std::int32_t c) {
    Range a = analyse(c);
    // Greys leave here, since black would divide by 0 below and white by 2 - 1 - 1, also 0.
    if (a.max == a.min) return 0;
    double d = a.max - a.min;
    double l = (a.max + a.min) / 2;
    return l > 0.5 ? d / (2 - a.max - a.min) : d / (a.max + a.min);
}

std::int32_t Col::gethue(std::int32_t c) {
    Range a = analyse(c);
    if (a.max == a.min) return 0;
    double d = a.max - a.min;
    double h;
    // The strongest channel sets a base of 0, 2 or 4 sixths of a turn and the other two move the
    // hue up to a sixth either way. The 6 keeps reds that lean to blue from going negative:
    // 0xFF00FF gives (0 - 1) / 1 + 6 = 5, so 300 degrees.
    if (a.r == a.max)
        h = (a.g - a.b) / d + (a.g < a.b ? 6 : 0);
    else if (a.g == a.max)
        h = (a.b - a.r) / d + 2;
    else
        h = (a.r - a.g) / d + 4;
    return Convert::truncate(h / 6 * 360);
}

// Level of one channel at x along the hue circle: it climbs from p to q over the first sixth,
// holds q up to a half, falls back by two thirds and then stays at p. The wrap is a single step,
// so x must lie between -1 and 2.
double Col::hslchannel(double p, double q, double x) {
    if (x < 0) x += 1;
    if (x > 1) x -= 1;
    if (x < SIXTH) return p + (q - p) * 6 * x;
    if (x < 0.5) return q;
    if (x < TWOTHIRDS) return p + (q - p) * 6 * (TWOTHIRDS - x);
    return p;
}

std::int32_t Col::hsl(double hue, double saturation, double lightness) {
    // p and q are the lowest and highest channel levels, with lightness midway between. For hue
    // 120, saturation 1 and lightness 0.5, q is 1 and p is 0; green, read at a third, gets 255,
    // while red at two thirds and blue at 0 get 0.
    double q = lightness < 0.5 ? lightness * (1 + saturation)
                               : lightness + saturation - lightness * saturation;
    double p = 2 * lightness - q;
    double h = std::fmod(hue, 360.0) / 360;
    auto channel = [&](double x) { return Convert::truncate(hslchannel(p, q, x) * 255); };
    return rgb(channel(h + THIRD), channel(h), channel(h - THIRD));
}

// Clamps before packing, because rgb() would let a channel above 255 spill into the next. 250 + 10
// ends at 255, and 10 + 0.9 is cut to 10.
std::int32_t Col::shiftchannel(std::int32_t channel, double amount) {
    double v = channel + amount;
    if (v <= 0) return 0;
    if (v > 255) return 255;
    return Convert::truncate(v);
}

std::int32_t Col::shiftred(std::int32_t c, double amount) {
    return rgb(shiftchannel(getred(c), amount), getgreen(c), getblue(c));
}

std::int32_t Col::shiftgreen(std::int32_t c, double amount) {
    return rgb(getred(c), shiftchannel(getgreen(c), amount), getblue(c));
}

std::int32_t Col::shiftblue(std::int32_t c, double amount) {
    return rgb(getred(c), getgreen(c), shiftchannel(getblue(c), amount));
}

std::int32_t Col::shifthue(std::int32_t c, double degrees) {
    // Adding turns one by one never ends for huge negative angles (the sum stops moving);
    // the exact remainder brings those within one turn first.
    if (degrees < -368640.0) degrees = std::fmod(degrees, 360.0);
    while (degrees < 0) degrees += 360;
    // Summed in 64 bits because truncate() can return the largest int and the hue comes on top.
    // Hue 350 turned by 20 gives 370, which wraps to 10.
    std::int64_t turned = static_cast<std::int64_t>(gethue(c)) + Convert::truncate(degrees);
    return hsl(static_cast<double>(turned % 360), getsaturation(c), getlightness(c));
}

double Col::unit(double v) {
    if (v <= 0) return 0;
    if (v > 1) return 1;
    return v;
}

// A grey stays grey for a finite factor, as its saturation of 0 makes p and q equal in hsl().
std::int32_t Col::multiplysaturation(std::int32_t c, double factor) {
    return hsl(gethue(c), unit(getsaturation(c) * factor), getlightness(c));
}

std::int32_t Col::multiplylightness(std::int32_t c, double factor) {
    return hsl(gethue(c), getsaturation(c), unit(getlightness(c) * factor));
}

const dyn::Class& Col::reflection() {
    using I = std::int32_t;
    using D = double;
    static const dyn::Class& cls =
        dyn::ClassBuilder<Col>("lumenkit.Col")
            .constant("BLACK", dyn::Value(BLACK))
            .constant("GREY", dyn::Value(GREY))
            .constant("GRAY", dyn::Value(GRAY))
            .constant("WHITE", dyn::Value(WHITE))
            .constant("RED", dyn::Value(RED))
            .constant("PINK", dyn::Value(PINK))
            .constant("DARKBROWN", dyn::Value(DARKBROWN))
            .constant("BROWN", dyn::Value(BROWN))
            .constant("ORANGE", dyn::Value(ORANGE))
            .constant("YELLOW", dyn::Value(YELLOW))
            .constant("DARKGREEN", dyn::Value(DARKGREEN))
            .constant("GREEN", dyn::Value(GREEN))
            .constant("LIGHTGREEN", dyn::Value(LIGHTGREEN))
            .constant("NIGHTBLUE", dyn::Value(NIGHTBLUE))
            .constant("DARKBLUE", dyn::Value(DARKBLUE))
            .constant("BLUE", dyn::Value(BLUE))
            .constant("LIGHTBLUE", dyn::Value(LIGHTBLUE))
            .constant("MAGENTA", dyn::Value(MAGENTA))
            .constant("TRANSPARENT", dyn::Value(TRANSPARENT))
            .staticMethod("rgb", [](I r, I g, I b) { return rgb(r, g, b); })
            .staticMethod("hsl", [](D h, D s, D l) { return hsl(h, s, l); })
            .staticMethod("getred", [](I c) { return getred(c); })
            .staticMethod("getgreen", [](I c) { return getgreen(c); })
            .staticMethod("getblue", [](I c) { return getblue(c); })
            .staticMethod("gethue", [](I c) { return gethue(c); })
            .staticMethod("getsaturation", [](I c) { return getsaturation(c); })
            .staticMethod("getlightness", [](I c) { return getlightness(c); })
            .staticMethod("shiftred", [](I c, D a) { return shiftred(c, a); })
            .staticMethod("shiftgreen", [](I c, D a) { return shiftgreen(c, a); })
            .staticMethod("shiftblue", [](I c, D a) { return shiftblue(c, a); })
            .staticMethod("shifthue", [](I c, D a) { return shifthue(c, a); })
            .staticMethod("multiplysaturation", [](I c, D f) { return multiplysaturation(c, f); })
            .staticMethod("multiplylightness", [](I c, D f) { return multiplylightness(c, f); })
            .build();
    return cls;
}

} // namespace lumenkit
