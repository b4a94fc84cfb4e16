#pragma once

#include <cstdint>
#include <string>

namespace kit::app {

enum class EventType {
    KeyDown,
    KeyUp,
    TextInput,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    MouseLeave,
    FocusLost,
    Resize,
    Quit,
};

enum class MouseButton { Left, Middle, Right, Other };

// One platform event, already in the kit's terms. Key events carry the platform key code
// (KeyCodes) and the character code the key typed (0 for none); pointer events carry window
// coordinates in window points.
struct Event {
    EventType type = EventType::Quit;
    std::uint32_t keyCode = 0;
    std::uint32_t charCode = 0;
    bool repeat = false;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    std::string text{}; // TextInput: UTF-8 (braces: designated initializers may leave it out)
    // TextInput: it followed a key-down, which carries its first character as charCode. Text
    // that comes without a key (an input method) has it clear.
    bool afterkey = false;
    double x = 0; // pointer position, window points
    double y = 0;
    MouseButton button = MouseButton::Left;
    double wheel = 0; // MouseWheel: positive is away from the user
    int width = 0;    // Resize: new window size in points
    int height = 0;
};

} // namespace kit::app
