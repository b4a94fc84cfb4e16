#pragma once

namespace lumenkit {

// What the debug window reads of the mouse: position in logical pixels, the left button,
// and the wheel value it may consume (null when there is no mouse service).
struct MouseView {
    int x = 0;
    int y = 0;
    bool leftheld = false;
    int* wheel = nullptr;
};

// The mouse as the debug window sees it.
class DebugMouse {
public:
    static MouseView view();
};

} // namespace lumenkit
