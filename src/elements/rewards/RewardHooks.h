#pragma once

#include <cstdint>
#include <functional>

namespace elements {

// What a reward asks of the screens, answered by the screens' installer; an unset hook does
// nothing. Outlives every reset of the run.
struct RewardHooks {
    // Experience points to count on the level-up screen, which opens for them.
    std::function<void(std::int32_t)> giveexperience;

    static RewardHooks& get();
};

} // namespace elements
