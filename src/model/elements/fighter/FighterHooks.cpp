/*
 * Keeps the single hook table, built empty on first use.
 */
#include "elements/fighter/FighterHooks.h"

namespace elements {

FighterHooks& FighterHooks::current() {
    static FighterHooks hooks;
    return hooks;
}

} // namespace elements
