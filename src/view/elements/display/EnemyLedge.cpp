#include "elements/display/EnemyLedge.h"

#include "displayobjects/widgets/FillRect.h"
#include "elements/display/FighterHud.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

// The plate, an alcove the enemy stands in, reaches PLATEMARGIN past the stats on the left
// and on to the stage's right edge behind the figure; its top is PLATETOP above the name's
// line. The ledge is LEDGEHEIGHT deep under the feet, its lit lip LIPHEIGHT, as long as the
// plate is wide.
constexpr double PLATEMARGIN = 30, PLATETOP = 18, LEDGEHEIGHT = 12, LIPHEIGHT = 3;
constexpr int STONE = 0x1A1420, LIP = 0xE8DCC8;
constexpr double PLATEALPHA = 0.45, LEDGEALPHA = 0.8, LIPALPHA = 0.45;

bool measured(const Fighter& f) { return f.drawnwidth > 0 && f.drawnheight > 0; }

double feet(const Fighter& f) { return f.y + f.graphicyoff + f.drawntop + f.drawnheight; }

} // namespace

EnemyLedge::Box EnemyLedge::plate(const Fighter& f, double xoff) {
    if (!measured(f)) return {};
    const double left = FighterHud::enemystatsleft(f) + xoff - PLATEMARGIN;
    return {left, FighterHud::enemystatstop(f) - PLATETOP,
            static_cast<double>(StageSize::current().width), feet(f)};
}

EnemyLedge::Box EnemyLedge::ledge(const Fighter& f, double xoff) {
    if (!measured(f)) return {};
    const double top = feet(f) - LIPHEIGHT;
    return {plate(f, xoff).left, top, static_cast<double>(StageSize::current().width),
            top + LEDGEHEIGHT};
}

void EnemyLedge::show(const Fighter& f, double xoff) {
    if (!measured(f)) {
        remove();
        return;
    }
    const Box p = plate(f, xoff), l = ledge(f, xoff);
    Art::getfillrect("enemyplate")
        .show(p.left, p.top, p.right - p.left, p.bottom - p.top, STONE, PLATEALPHA);
    Art::getfillrect("enemyledge")
        .show(l.left, l.top, l.right - l.left, l.bottom - l.top, STONE, LEDGEALPHA);
    Art::getfillrect("enemyledgelip")
        .show(l.left, l.top, l.right - l.left, LIPHEIGHT, LIP, LIPALPHA);
}

void EnemyLedge::remove() {
    for (const char* id : {"enemyplate", "enemyledge", "enemyledgelip"})
        Art::getfillrect(id).remove();
}

} // namespace elements
