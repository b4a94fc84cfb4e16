/*
 * Holds the one shared set of dungeon hooks, created on first use.
 */
#include "elements/dungeon/DungeonHooks.h"

namespace elements {

DungeonHooks& DungeonHooks::get() {
    static DungeonHooks hooks;
    return hooks;
}

} // namespace elements
