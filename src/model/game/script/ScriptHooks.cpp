#include "game/script/ScriptHooks.h"

ScriptHooks& ScriptHooks::current() {
    // Outlives every reset: the screens install it once.
    static ScriptHooks hooks;
    return hooks;
}
