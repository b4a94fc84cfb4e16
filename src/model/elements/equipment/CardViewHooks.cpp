/*
 * Holds the single set of card handlers, created on first use.
 */
#include "elements/equipment/CardViewHooks.h"

namespace elements {

CardViewHooks& CardViewHooks::current() {
    static CardViewHooks hooks;
    return hooks;
}

} // namespace elements
