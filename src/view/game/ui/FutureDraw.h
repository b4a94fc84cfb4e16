#pragma once

#include <cstdint>
#include <string>

namespace dyn {
class Class;
}

// The deferred-drawing service. Every operation returns at once and draws nothing: the
// GUI's replayed commands and the labels handed here do not reach the screen.
class FutureDraw {
public:
    using I = std::int32_t;
    static void init() {}
    static void prepare() {}
    static void fillbox(double, double, double, double, I, double) {}
    static void drawbox(double, double, double, double, I, double) {}
    static void drawline(double, double, double, double, I, double) {}
    static void drawimage(double, double, const std::string&, double) {}
    static void drawimagecolour(double, double, const std::string&, I, double) {}
    static void drawimage_wh(double, double, I, I, const std::string&, double) {}
    static void drawtile(double, double, const std::string&, I, double) {}
    static void drawtilecolour(double, double, const std::string&, I, I, double) {}
    static void drawtile_wh(double, double, I, I, const std::string&, I, double) {}
    // x, y, text, col, alpha, font, size, align.
    static void print(double, double, const std::string&, I, double, const std::string&, double,
                      I) {}
    static void print_notranslation(double, double, const std::string&, I, double,
                                    const std::string&, double, I) {}
    static void symbolprint(double, double, const std::string&, I, double, const std::string&,
                            double, I) {}
    static void symbolprint_notranslation(double, double, const std::string&, I, double,
                                          const std::string&, double, I) {}

    // "FutureDraw" by name; its command list is always empty.
    static const dyn::Class& reflection();
};
