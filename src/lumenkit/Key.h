#pragma once

namespace lumenkit {

// The tracked keys, in the order the wildcard queries walk them. ANY is no key: it asks
// about every registered key.
enum class Key {
    ANY,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    ZERO, ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    ESCAPE, MINUS, PLUS, DELETE, BACKSPACE, LBRACKET, RBRACKET, BACKSLASH, CAPSLOCK,
    SEMICOLON, QUOTE, ENTER, SHIFT, COMMA, PERIOD, SLASH, CONTROL, ALT, SPACE,
    UP, DOWN, LEFT, RIGHT, TAB, HOME, END, PAGEUP, PAGEDOWN,
};

inline constexpr int kKeyCount = static_cast<int>(Key::PAGEDOWN) + 1;

}  // namespace lumenkit
