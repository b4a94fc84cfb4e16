/*
 * Holds the one shared set of reward hooks, created on first use.
 */
#include "elements/rewards/RewardHooks.h"

namespace elements {

RewardHooks& RewardHooks::get() {
    static RewardHooks hooks;
    return hooks;
}

} // namespace elements
