#include "game/state/GameDisplayHooks.h"

GameDisplayHooks& GameDisplayHooks::current() {
    // Outlives every reset: the screens install it once.
    static GameDisplayHooks hooks;
    return hooks;
}
