/*
 * Keeps one set of error hooks, created on first use.
 */
#include "game/state/ErrorHooks.h"

ErrorHooks& ErrorHooks::get() {
    static ErrorHooks hooks;
    return hooks;
}
