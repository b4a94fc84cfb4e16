/*
 * Holds the one shared set of jinx view hooks, created on first use.
 */
#include "elements/statuses/JinxViewHooks.h"

namespace elements {

JinxViewHooks& JinxViewHooks::installed() {
    static JinxViewHooks hooks;
    return hooks;
}

} // namespace elements
