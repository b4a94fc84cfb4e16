/*
 * Supplies the one shared CardViewHooks object, built on the first call.
 */
#include "elements/equipment/CardViewHooks.h"

namespace elements {

CardViewHooks& CardViewHooks::installed() {
    static CardViewHooks hooks;
    return hooks;
}

} // namespace elements
