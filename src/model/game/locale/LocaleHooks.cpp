#include "game/locale/LocaleHooks.h"

LocaleHooks& LocaleHooks::current() {
    // Outlives every reset: the screens install it once.
    static LocaleHooks hooks;
    return hooks;
}
