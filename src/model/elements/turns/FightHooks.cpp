/*
 * Keeps the one shared set of hooks, built on first use.
 */
#include "elements/turns/FightHooks.h"

namespace elements {

FightHooks& FightHooks::current() {
    static FightHooks hooks;
    return hooks;
}

} // namespace elements
