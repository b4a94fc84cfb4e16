/*
 * Holds the single LockedViewHooks object that Locked::draw reads on each call.
 */
#include "elements/unlocks/LockedViewHooks.h"

namespace elements {

LockedViewHooks& LockedViewHooks::current() {
    static LockedViewHooks hooks;
    return hooks;
}

} // namespace elements
