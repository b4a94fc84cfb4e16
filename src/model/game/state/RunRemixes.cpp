/*
 * Keeps the run's rule change slots and how many of them are usable.
 */
#include "game/state/RunRemixes.h"

void RunRemixes::resetfornewrun() {
    state().remixes.assign(SLOTS, nullptr);
    sethardmode(false);
}

void RunRemixes::sethardmode(bool flag) {
    state().hardmode = flag;
    state().totalremixes = flag ? 5 : 4;
}

std::int32_t RunRemixes::getfirstemptyslot() {
    const State& s = state();
    // With slots 0 to 3 full the answer is -1, or 4 in hard mode when the last is free.
    for (std::int32_t i = 0; i < s.totalremixes && i < static_cast<std::int32_t>(s.remixes.size());
         ++i)
        if (!s.remixes[static_cast<std::size_t>(i)]) return i;
    return -1;
}
