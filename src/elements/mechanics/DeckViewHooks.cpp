/*
 * One shared DeckViewHooks, made on first use and handed out by reference.
 */
#include "elements/mechanics/DeckViewHooks.h"

namespace elements {

DeckViewHooks& DeckViewHooks::installed() {
    static DeckViewHooks hooks;
    return hooks;
}

} // namespace elements
