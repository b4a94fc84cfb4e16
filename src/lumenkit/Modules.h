#pragma once

namespace lumenkit {

// The framework's calls into the modules that sit beside the core (random numbers, the
// asset index, keyboard and mouse) and into the window, gathered in one place.
class Modules {
public:
    // Every framework class's by-name class, so that "lumenkit.Random" and the others are
    // found in the registry from start-up on. Repeated calls change nothing.
    static void registerclasses();
    // The classes by name, a fresh random seed, then keyboard, mouse and the asset index,
    // in this order.
    static void startinput();
    // One update step of the mouse (at the pointer's logical position) and the keyboard.
    static void updateinput(bool firstupdate);
    // Tells the mouse how window points reach logical pixels.
    static void mapscreen(double viewx, double viewy, double vieww, double viewh, int screenwidth,
                          int screenheight);
    // The resolution of the display the window is on; unchanged when there is no window.
    static void displaysize(int& width, int& height);
    static bool displayfullscreen();
    static void setdisplayfullscreen(bool on);
};

} // namespace lumenkit
