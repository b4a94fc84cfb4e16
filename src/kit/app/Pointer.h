#pragma once

namespace kit::app {

// The system pointer of the program's window.
class Pointer {
public:
    // Moves the pointer to (x, y) in window points of the window whose GL context is
    // current; nothing without one.
    static void warp(double x, double y);
    static void show();
    static void hide();
};

} // namespace kit::app
