/*
 * Holds the one shared set of fight hooks, created on first use.
 */
#include "elements/turns/FightHooks.h"

namespace elements {

FightHooks& FightHooks::installed() {
    static FightHooks hooks;
    return hooks;
}

} // namespace elements
