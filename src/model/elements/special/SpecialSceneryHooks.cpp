#include "elements/special/SpecialSceneryHooks.h"

namespace elements {

SpecialSceneryHooks& SpecialSceneryHooks::current() {
    // Outlives every reset: the screens install it once.
    static SpecialSceneryHooks hooks;
    return hooks;
}

} // namespace elements
