/*
 * Keeps one set of locale hooks for the whole program, created on first use.
 */
#include "game/locale/LocaleHooks.h"

LocaleHooks& LocaleHooks::get() {
    static LocaleHooks hooks;
    return hooks;
}
