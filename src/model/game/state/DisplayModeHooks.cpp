/*
 * Passes display-mode questions and changes to the handlers in one static object; an unset
 * question answers false and an unset change does nothing.
 */
#include "game/state/DisplayModeHooks.h"

DisplayModeHooks& DisplayModeHooks::current() {
    // Outlives every reset: the screens install it once.
    static DisplayModeHooks hooks;
    return hooks;
}

// The handler is tested before the call because calling an empty std::function throws
// std::bad_function_call.
bool DisplayModeHooks::isfullscreen() { return current().fullscreen && current().fullscreen(); }

void DisplayModeHooks::changefullscreen(bool on) {
    if (current().setfullscreen) current().setfullscreen(on);
}

bool DisplayModeHooks::has4kassets() { return current().uses4kassets && current().uses4kassets(); }

void DisplayModeHooks::change4kassets(bool on) {
    if (current().set4kassets) current().set4kassets(on);
}

void DisplayModeHooks::changebackdrops(bool shown) {
    if (current().showbackdrops) current().showbackdrops(shown);
}
