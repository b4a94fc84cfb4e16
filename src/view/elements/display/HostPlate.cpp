#include "elements/display/HostPlate.h"

#include "elements/display/EnemyLedge.h"
#include "elements/display/FighterHud.h"
#include "elements/fighter/Fighter.h"

namespace elements {

namespace {

// Past the name's line and the bar on the left and right, under the bar's foot; its top is
// TOPPAD over the stats' own, so the rim clears the name's letters.
constexpr double MARGIN = 30, STATSWIDTH = 600, STATSHEIGHT = 260, TOPPAD = 12;

} // namespace

void HostPlate::show(const Fighter& f, double xoff) {
    if (f.drawnwidth > 0 && f.drawnheight > 0) return;
    const double left = FighterHud::enemystatsleft(f) + xoff - MARGIN;
    const double top = FighterHud::enemystatstop(f) - TOPPAD;
    EnemyLedge::showclosedframe(
        {left, top, left + STATSWIDTH + 2 * MARGIN, top + TOPPAD + STATSHEIGHT});
}

} // namespace elements
