#pragma once

#include <cstdint>

#include <SDL2/SDL_keyboard.h>

namespace kit::app {

// SDL keys in the platform's key codes: letters 65-90 by the layout's letter, digits 48-57
// (the number row by position, so that layouts with symbols there still give digits),
// function keys 112 up, and the usual codes for the rest (Enter 13, Shift 16, Ctrl 17,
// arrows 37-40, punctuation 186-222, keypad 96-111). 0 for keys without a code.
class KeyCodes {
public:
    static std::uint32_t keyCode(const SDL_Keysym& key);
    // The character code a key types when no text event comes with it (Ctrl held, or no
    // text input): a letter its letter (upper case with Shift), Enter 13, Tab 9,
    // Backspace 8, Escape 27, Delete 127, other printable keys their character, else 0.
    static std::uint32_t fallbackCharCode(const SDL_Keysym& key);
    // First code point of UTF-8 text, 0 for empty text.
    static std::uint32_t firstCodePoint(const char* utf8);
};

} // namespace kit::app
