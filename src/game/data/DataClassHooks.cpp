#include "game/data/DataClassHooks.h"

DataClassHooks& DataClassHooks::current() {
    // Outlives every reset: the screens install it once.
    static DataClassHooks hooks;
    return hooks;
}
