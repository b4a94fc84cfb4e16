/*
 * Keeps the shared hooks and passes each frame of the dice-placing phase to the handler, answering
 * false while none is set.
 */
#include "elements/turns/PlayerTurnHooks.h"

namespace elements {

PlayerTurnHooks& PlayerTurnHooks::current() {
    static PlayerTurnHooks hooks;
    return hooks;
}

bool PlayerTurnHooks::allocatedice(Fighter& player) {
    const auto& hook = current().onallocatedice;
    return hook && hook(player);
}

} // namespace elements
