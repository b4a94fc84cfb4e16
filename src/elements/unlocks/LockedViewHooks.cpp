/*
 * Holds the one shared set of locked view hooks, created on first use.
 */
#include "elements/unlocks/LockedViewHooks.h"

namespace elements {

LockedViewHooks& LockedViewHooks::installed() {
    static LockedViewHooks hooks;
    return hooks;
}

} // namespace elements
