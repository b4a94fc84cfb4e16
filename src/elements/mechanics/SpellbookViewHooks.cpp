/*
 * One shared SpellbookViewHooks, made on first use and handed out by reference.
 */
#include "elements/mechanics/SpellbookViewHooks.h"

namespace elements {

SpellbookViewHooks& SpellbookViewHooks::installed() {
    static SpellbookViewHooks hooks;
    return hooks;
}

} // namespace elements
