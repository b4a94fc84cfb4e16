/*
 * Keeps one shared set of dice view hooks; without a pointer hook, callers get a default Pointer.
 */
#include "elements/dice/DiceViewHooks.h"

namespace elements {

DiceViewHooks& DiceViewHooks::installed() {
    static DiceViewHooks hooks;
    return hooks;
}

DiceViewHooks::Pointer DiceViewHooks::pointerposition() {
    const auto& hook = installed().pointer;
    return hook ? hook() : Pointer{};
}

} // namespace elements
