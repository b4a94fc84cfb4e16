/*
 * One shared SpellViewHooks, made on first use and handed out by reference.
 */
#include "elements/mechanics/SpellViewHooks.h"

namespace elements {

SpellViewHooks& SpellViewHooks::installed() {
    static SpellViewHooks hooks;
    return hooks;
}

} // namespace elements
