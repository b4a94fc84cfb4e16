/*
 * Holds one shared drop target; clearing it sets both indices to -1 and the container to null.
 */
#include "elements/rewards/GridPointer.h"

namespace elements {

GridPointer::State& GridPointer::state() {
    static State s;
    return s;
}

void GridPointer::cleardrop() {
    State& s = state();
    s.dropcolumn = s.droprow = -1;
    s.dropcontainer = nullptr;
}

} // namespace elements
