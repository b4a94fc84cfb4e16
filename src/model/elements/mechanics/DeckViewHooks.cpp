/*
 * Keeps one shared set of hooks, created on first use.
 */
#include "elements/mechanics/DeckViewHooks.h"

namespace elements {

DeckViewHooks& DeckViewHooks::current() {
    static DeckViewHooks hooks;
    return hooks;
}

} // namespace elements
