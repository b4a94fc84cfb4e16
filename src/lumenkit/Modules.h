#pragma once

namespace kit::app {
class Window;
}
namespace kit::display {
class Stage;
}

namespace lumenkit {

// The framework's calls into the modules that sit beside the core (random numbers, the
// asset index, keyboard and mouse) and into the window, gathered in one place. The window
// is passed in: it belongs to the core, which sits above this.
class Modules {
public:
    // The by-name class of every framework class below the core, so that "lumenkit.Random"
    // and the others are found in the registry from start-up on. Repeated calls change
    // nothing.
    static void registerclasses();
    // The classes by name, a fresh random seed, then keyboard, mouse and the asset index,
    // in this order.
    static void startinput(kit::display::Stage* stage);
    // One update step of the mouse (at the pointer's logical position) and the keyboard.
    static void updateinput(bool firstupdate);
    // Tells the mouse how window points reach logical pixels; without a window the view
    // is centred in a window of its own size.
    static void mapscreen(const kit::app::Window* window, double viewx, double viewy, double vieww,
                          double viewh, int screenwidth, int screenheight);
    // The resolution of the display the window is on; unchanged when there is no window.
    static void displaysize(const kit::app::Window* window, int& width, int& height);
};

} // namespace lumenkit
