/*
 * Holds the one shared set of hooks, empty until handlers are installed.
 */
#include "elements/statuses/JinxViewHooks.h"

namespace elements {

JinxViewHooks& JinxViewHooks::current() {
    static JinxViewHooks hooks;
    return hooks;
}

} // namespace elements
