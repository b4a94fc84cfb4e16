/*
 * Keeps the one shared set of front-end hooks, created empty on first use.
 */
#include "game/state/FrontEndHooks.h"

FrontEndHooks& FrontEndHooks::current() {
    static FrontEndHooks hooks;
    return hooks;
}
