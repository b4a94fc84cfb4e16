/*
 * Holds the shared player-turn hooks; allocatedice asks the installed one and answers false
 * without it.
 */
#include "elements/turns/PlayerTurnHooks.h"

namespace elements {

PlayerTurnHooks& PlayerTurnHooks::installed() {
    static PlayerTurnHooks hooks;
    return hooks;
}

bool PlayerTurnHooks::allocatedice(Fighter& player) {
    const auto& hook = installed().onallocatedice;
    return hook && hook(player);
}

} // namespace elements
