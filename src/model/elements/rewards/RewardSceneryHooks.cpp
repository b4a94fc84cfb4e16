#include "elements/rewards/RewardSceneryHooks.h"

namespace elements {

RewardSceneryHooks& RewardSceneryHooks::current() {
    // Outlives every reset: the screens install it once.
    static RewardSceneryHooks hooks;
    return hooks;
}

} // namespace elements
