#include "elements/dungeon/FloorViewHooks.h"

namespace elements {

FloorViewHooks& FloorViewHooks::current() {
    // Outlives every reset: the screens install it once.
    static FloorViewHooks hooks;
    return hooks;
}

} // namespace elements
