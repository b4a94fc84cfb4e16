#include "elements/dungeon/FloorDrawingHooks.h"

namespace elements {

FloorDrawingHooks& FloorDrawingHooks::current() {
    // Outlives every reset: the screens install it once.
    static FloorDrawingHooks hooks;
    return hooks;
}

} // namespace elements
