/*
 * Keeps the backpack's shared state, built on first use, and clears its drop target.
 */
#include "states/Backpack.h"

#include "elements/rewards/ItemContainer.h"

namespace states {

Backpack::State& Backpack::state() {
    static State s;
    return s;
}

void Backpack::cleardrop() {
    State& s = state();
    s.dropcolumn = s.droprow = -1;
    s.dropcontainer = nullptr;
}

} // namespace states
