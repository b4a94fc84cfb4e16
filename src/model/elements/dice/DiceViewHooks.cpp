/*
 * Keeps the one hook set, built on first use, and reads the pointer through it.
 */
#include "elements/dice/DiceViewHooks.h"

namespace elements {

DiceViewHooks& DiceViewHooks::current() {
    static DiceViewHooks hooks;
    return hooks;
}

DiceViewHooks::Pointer DiceViewHooks::pointerposition() {
    const auto& hook = current().pointer;
    return hook ? hook() : Pointer{};
}

} // namespace elements
