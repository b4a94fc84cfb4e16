/*
 * Keeps the anvil screen's one shared state, built on first use.
 */
#include "states/Blacksmith.h"

#include "elements/equipment/Equipment.h"

namespace states {

Blacksmith::State& Blacksmith::state() {
    static State s;
    return s;
}

} // namespace states
