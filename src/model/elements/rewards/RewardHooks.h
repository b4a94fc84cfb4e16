#pragma once

#include <cstdint>
#include <functional>

namespace elements {

// What a reward asks of the screens, answered by the screens' installer; an unset hook does
// nothing. Outlives every reset of the run.
struct RewardHooks {
    // Experience points to count on the level-up screen, which opens for them.
    std::function<void(std::int32_t)> giveexperience;

    // A card picked anew at the anvil: the smith's preview of its upgrade goes.
    std::function<void()> dropupgradepreview;

    static RewardHooks& current();
};

} // namespace elements
