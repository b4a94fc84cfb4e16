/*
 * Keeps the one shared set of error hooks, created empty on first use.
 */
#include "game/state/ErrorHooks.h"

ErrorHooks& ErrorHooks::current() {
    static ErrorHooks hooks;
    return hooks;
}
