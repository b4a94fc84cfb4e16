/*
 * Keeps the one shared set of reward hooks, built on first use.
 */
#include "elements/rewards/RewardHooks.h"

namespace elements {

RewardHooks& RewardHooks::current() {
    static RewardHooks hooks;
    return hooks;
}

} // namespace elements
