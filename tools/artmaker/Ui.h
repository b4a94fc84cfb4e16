#pragma once

#include <cairo.h>

#include <string>

#include "Paint.h"

namespace art {

// The UI's painters: frames, panels, buttons, bars, dice and their slots, icons and effect
// sparks, in the look STYLE.md sets out. The name picks colour, state and details.
class Ui {
public:
    // A backpack grid's frame: a borderless panel with a recessed cell for each card's place.
    static void cells(cairo_t* cr, const std::string& n, int w, int h);
    static void panel(cairo_t* cr, const std::string& n, int w, int h, bool border);
    static void button(cairo_t* cr, const std::string& n, int w, int h);
    static void bar(cairo_t* cr, const std::string& n, int w, int h);
    // Ticks every tenth of the way; those nearer the middle than clear (a share of the
    // length) are left out, the room of a label.
    static void ticks(cairo_t* cr, int w, int h, bool standing, double line,
                      Rgb tone = Paint::ink(), double alpha = 0.25, double clear = 0);
    static void die(cairo_t* cr, const std::string& n, int w, int h);
    static void slot(cairo_t* cr, const std::string& n, int w, int h);
    static void icon(cairo_t* cr, const std::string& n, int w, int h);
    static void spark(cairo_t* cr, const std::string& n, int w, int h);
    static void stripe(cairo_t* cr, const std::string& n, int w, int h);
    // The hero's portrait frame in a fight: a gold-rimmed plate, a warm light falling on its
    // dark middle from the top and the floor the hero stands on.
    static void heroframe(cairo_t* cr, const std::string& n, int w, int h);
};

} // namespace art
