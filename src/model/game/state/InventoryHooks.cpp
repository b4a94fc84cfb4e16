#include "game/state/InventoryHooks.h"

InventoryHooks& InventoryHooks::current() {
    // Outlives every reset: the screens install it once.
    static InventoryHooks hooks;
    return hooks;
}
