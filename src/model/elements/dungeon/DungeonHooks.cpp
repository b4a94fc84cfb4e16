/*
 * Keeps the one hook set, built on first use.
 */
#include "elements/dungeon/DungeonHooks.h"

namespace elements {

DungeonHooks& DungeonHooks::current() {
    static DungeonHooks hooks;
    return hooks;
}

} // namespace elements
