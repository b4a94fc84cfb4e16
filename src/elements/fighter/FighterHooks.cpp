/*
 * Supplies the one shared FighterHooks object, built on the first call.
 */
#include "elements/fighter/FighterHooks.h"

namespace elements {

FighterHooks& FighterHooks::get() {
    static FighterHooks hooks;
    return hooks;
}

} // namespace elements
