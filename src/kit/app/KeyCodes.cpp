/*
 * Maps an SDL key event to a numeric key code by symbol or by physical position, and to a
 * character code when no text came with it. keyCode tries its rules in a fixed order and the first
 * match wins, so moving one can change the result for a key that fits two. The functions keep no
 * state and return 0 when nothing matches.
 */
#include "kit/app/KeyCodes.h"

#include <utility>
#include <vector>

#include "kit/display/Utf8.h"

namespace kit::app {

namespace {

using Pair = std::pair<SDL_Keycode, std::uint32_t>;

// Searched by layout symbol, and the first match wins. Several symbols may share a code: left and
// right Shift both give 16, equals and plus both give 187.
constexpr Pair kByKey[] = {
    {SDLK_ESCAPE, 27},
    {SDLK_MINUS, 189},
    {SDLK_EQUALS, 187},
    {SDLK_PLUS, 187},
    {SDLK_DELETE, 46},
    {SDLK_BACKSPACE, 8},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_BACKSLASH, 220},
    {SDLK_CAPSLOCK, 20},
    {SDLK_SEMICOLON, 186},
    {SDLK_QUOTE, 222},
    {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},
    {SDLK_COMMA, 188},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_LCTRL, 17},
    {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},
    {SDLK_RALT, 18},
    {SDLK_SPACE, 32},
    {SDLK_UP, 38},
    {SDLK_DOWN, 40},
    {SDLK_LEFT, 37},
    {SDLK_RIGHT, 39},
    {SDLK_TAB, 9},
    {SDLK_HOME, 36},
    {SDLK_END, 35},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_BACKQUOTE, 192},
    {SDLK_INSERT, 45},
    {SDLK_PAUSE, 19},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
    {SDLK_LGUI, 15},
    {SDLK_RGUI, 15},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
};

// Keys whose symbol depends on the layout, by position.
constexpr std::pair<SDL_Scancode, std::uint32_t> kByPosition[] = {
    {SDL_SCANCODE_MINUS, 189},       {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_BACKSLASH, 220},   {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_APOSTROPHE, 222},  {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_PERIOD, 190},      {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},
};

// SDL numbers the row 1 to 9 and then 0, so 0 needs its own test: SDL_SCANCODE_3 gives 49 + 2 =
// 51.
std::uint32_t digitRowCode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return 49 + (s - SDL_SCANCODE_1);
    if (s == SDL_SCANCODE_0) return 48;
    return 0;
}

std::uint32_t keypadDigitCode(SDL_Keycode k) {
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
    if (k == SDLK_KP_0) return 96;
    return 0;
}

} // namespace

std::uint32_t KeyCodes::keyCode(const SDL_Keysym& key) {
    SDL_Keycode k = key.sym;
    if (k >= SDLK_a && k <= SDLK_z) return 65 + (k - SDLK_a);
    // Position goes before symbol here: on a French layout the first number key has the symbol &
    // yet gives 49.
    if (std::uint32_t digit = digitRowCode(key.scancode)) return digit;
    if (k >= SDLK_0 && k <= SDLK_9) return 48 + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    if (std::uint32_t pad = keypadDigitCode(k)) return pad;
    for (const auto& [sym, code] : kByKey) {
        if (sym == k) return code;
    }
    // Reached when the symbol fits no rule above: the German ö key sits at the semicolon's
    // position and gives 186.
    for (const auto& [scancode, code] : kByPosition) {
        if (scancode == key.scancode) return code;
    }
    return 0;
}

std::uint32_t KeyCodes::fallbackCharCode(const SDL_Keysym& key) {
    SDL_Keycode k = key.sym;
    if (k >= SDLK_a && k <= SDLK_z) {
        bool upper = (key.mod & KMOD_SHIFT) != 0;
        return static_cast<std::uint32_t>(upper ? 'A' + (k - SDLK_a) : k);
    }
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_TAB: return 9;
    case SDLK_BACKSPACE: return 8;
    case SDLK_ESCAPE: return 27;
    case SDLK_DELETE: return 127;
    default: break;
    }
    // Shift is not applied here, so Shift with the symbol 1 gives 49, not 33. SDL symbols for keys
    // such as the arrows lie far above 126 and give 0.
    if (k >= 32 && k <= 126) return static_cast<std::uint32_t>(k);
    return 0;
}

std::uint32_t KeyCodes::firstCodePoint(const char* utf8) {
    std::vector<char32_t> points = kit::display::Utf8::decode(utf8);
    return points.empty() ? 0 : static_cast<std::uint32_t>(points.front());
}

} // namespace kit::app
