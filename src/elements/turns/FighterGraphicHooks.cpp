/*
 * Holds the one shared set of fighter graphic hooks, created on first use.
 */
#include "elements/turns/FighterGraphicHooks.h"

namespace elements {

FighterGraphicHooks& FighterGraphicHooks::installed() {
    static FighterGraphicHooks hooks;
    return hooks;
}

} // namespace elements
