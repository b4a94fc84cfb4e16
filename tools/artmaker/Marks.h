#pragma once

#include <cairo.h>

#include <string>

namespace art {

// The character select stage's marks: the hanging sign the texts are printed on, the arrows
// beside the stage and the frame around the chosen icon. Each leaves transparent what the
// screen shows through.
class Marks {
public:
    // A cream board in a wooden frame hung on two ropes, centred across the picture (the
    // texts' column) and filling its lower three quarters; the rest is clear.
    static void sign(cairo_t* cr, const std::string& n, int w, int h);
    // A thick arrow in the name's colour, pointing up or down when the name says so, else
    // right (a screen mirrors it for the left).
    static void arrow(cairo_t* cr, const std::string& n, int w, int h);
    // Four corner brackets: the icon inside stays visible.
    static void cursor(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
