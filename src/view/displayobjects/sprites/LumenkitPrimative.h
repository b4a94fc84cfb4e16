/*
 * Declares a rectangle object that holds its placement in public fields and shares one quad with
 * the display tree. Writing a field does not change the picture by itself: x, y and the alignments
 * are read by draw, size, colour and alpha by compose.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "dyn/Reflected.h"

namespace kit::display {
class Quad;
}
namespace dyn {
class Class;
}

namespace displayobjects {

// A solid (or four-corner gradient) rectangle placed by screen alignment; unlike sprites it
// defaults to the screen's top-left corner.
class LumenkitPrimative : public dyn::Reflected {
public:
    LumenkitPrimative(double halign = 0, double valign = 0, double x = 0, double y = 0,
                      double width = 1, double height = 1, int color = 0, double alpha = 1);
    ~LumenkitPrimative() override;
    // Copying is barred because both objects would share one quad, and destroying either would
    // take it off the screen for the other.
    LumenkitPrimative(const LumenkitPrimative&) = delete;
    LumenkitPrimative& operator=(const LumenkitPrimative&) = delete;

    static void removeall() {}
    static const dyn::Class& reflection();

    void compose();
    void composegradient(int c0, int c1, int c2, int c3);
    void setto(double x, double y, double width, double height);
    double get_width() const { return _width; }
    double get_height() const { return _height; }
    double set_width(double v);
    double set_height(double v);
    void draw();
    void remove();
    void dispose();

    double _width = 1, _height = 1;
    double x = 0, y = 0;
    bool attached = false;
    int color = 0;
    double alpha = 1;
    double halign = 0, valign = 0;
    // Null once disposed, which the methods test before use.
    std::shared_ptr<kit::display::Quad> quad;

private:
    void placeunaligned();
};

} // namespace displayobjects
