/*
 * Holds the single State, built on first use, behind the selection calls.
 */
#include "states/PickupSpellbook.h"

namespace states {

PickupSpellbook::State& PickupSpellbook::state() {
    static State s;
    return s;
}

} // namespace states
