/*
 * Keeps the one shared FighterGraphicHooks object, built on first use.
 */
#include "elements/turns/FighterGraphicHooks.h"

namespace elements {

FighterGraphicHooks& FighterGraphicHooks::current() {
    static FighterGraphicHooks hooks;
    return hooks;
}

} // namespace elements
