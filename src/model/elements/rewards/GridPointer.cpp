/*
 * Clears the drop cell and its grid together, leaving the hot cell.
 */
#include "elements/rewards/GridPointer.h"

namespace elements {

void GridPointer::cleardrop() {
    State& s = state();
    s.dropcolumn = s.droprow = -1;
    s.dropcontainer = nullptr;
}

} // namespace elements
