#include "elements/display/EnemyLedge.h"

#include <algorithm>

#include "displayobjects/widgets/FillRect.h"
#include "elements/display/EnemyPedestal.h"
#include "elements/display/EnemyRoom.h"
#include "elements/display/FighterHud.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

// The plate reaches PLATEMARGIN past the stats on the left and on to the stage's right edge
// behind the figure; its top is PLATETOP above the name's line, its foot over the board's top
// row. Beside an enemy standing in the band right of the board it ends PLATEGAP short of the
// band's room, NICHEMARGIN wider than the figure. The ledge is LEDGEHEIGHT deep under the
// feet, its lit lip LIPHEIGHT. In the band a pedestal stands under the ledge down to the
// floor, from the niche's left side, clear of the board's edge (the cards ran over it), and
// at least TORCHREACH from the stage's right edge: the wall's right torch shows neither
// through it nor beside it, however narrow the figure.
constexpr double PLATEMARGIN = 30, PLATETOP = 18, PLATEGAP = 42, NICHEMARGIN = 12;
constexpr double LEDGEHEIGHT = 12, LIPHEIGHT = 3;
constexpr double TORCHREACH = 390;
// The pedestal's right side stands PLINTHGAP in from the stage's right edge, a whole shape.
constexpr double PLINTHGAP = 48;
// Closed beside a figure in the band, the plate's foot sits BARFOOT under the stats' top:
// its rim as far under the health bar as its top rim stands over the name.
constexpr double BARFOOT = 252;
// The plate's frame runs along its top and left side, a bronze rim with a lit inner edge
// like the portrait's frame; at the stage's edge its right side is the edge and its foot the
// ledge, short of it the rim closes the frame.
constexpr double RIM = 9, SHEEN = 3;
constexpr int STONE = 0x1A1420, LIP = 0xE8DCC8, BRONZE = 0x7A5C1F, GILT = 0xC8A04A;
constexpr double PLATEALPHA = 0.7, LEDGEALPHA = 0.8, LIPALPHA = 0.45;
bool measured(const Fighter& f) { return f.drawnwidth > 0 && f.drawnheight > 0; }

double feet(const Fighter& f) { return f.y + f.graphicyoff + f.drawntop + f.drawnheight; }

double stagewidth() { return static_cast<double>(StageSize::current().width); }

// A bronze left side with its lit inner edge, which starts under the rim across its top.
void framedside(const std::string& id, double x, double top, double height) {
    Art::getfillrect(id + "rimleft").show(x, top, RIM, height, BRONZE);
    Art::getfillrect(id + "giltleft").show(x + RIM, top + RIM, SHEEN, height - RIM, GILT, 0.8);
}

} // namespace

EnemyLedge::Box EnemyLedge::plate(const Fighter& f, double xoff) {
    if (!measured(f)) return {};
    const double left = FighterHud::enemystatsleft(f) + xoff - PLATEMARGIN;
    // Beside a figure standing in the band the plate ends short of it, framed on every side.
    const bool band = EnemyRoom::inband(f);
    const double right = band ? niche(f).left - PLATEGAP : stagewidth();
    const double top = FighterHud::enemystatstop(f);
    // At the stage's edge the plate runs down to the ledge, its foot.
    const double foot = band ? top + BARFOOT : feet(f);
    return {left, top - PLATETOP, right, std::min(foot, EnemyRoom::boardfeet(f))};
}

EnemyLedge::Box EnemyLedge::niche(const Fighter& f) {
    if (!measured(f) || !EnemyRoom::inband(f)) return {};
    const double left = f.x + f.graphicxoff + f.drawnleft - NICHEMARGIN;
    return {left, EnemyRoom::boardfeet(f), stagewidth(), feet(f)};
}

EnemyLedge::Box EnemyLedge::ledge(const Fighter& f, double xoff) {
    if (!measured(f)) return {};
    const double top = feet(f) - LIPHEIGHT;
    // In the band it is the pedestal's front edge, as wide as its cap.
    if (EnemyRoom::inband(f)) {
        const Box b = plinth(f);
        return {b.left, top, b.right, top + LEDGEHEIGHT};
    }
    return {plate(f, xoff).left, top, stagewidth(), top + LEDGEHEIGHT};
}

EnemyLedge::Box EnemyLedge::plinth(const Fighter& f) {
    if (!measured(f) || !EnemyRoom::inband(f)) return {};
    const double left = std::min(niche(f).left, stagewidth() - TORCHREACH);
    return {left, feet(f) - EnemyPedestal::TOPDEPTH, stagewidth() - PLINTHGAP,
            EnemyPedestal::FLOOR + EnemyPedestal::FLOORSHADOW};
}

void EnemyLedge::show(const Fighter& f, double xoff) {
    if (!measured(f)) {
        remove();
        return;
    }
    showplate(f, xoff);
    showplinth(f);
    showledge(f, xoff);
}

void EnemyLedge::showframe(const Box& p, const std::string& id) {
    const double width = p.right - p.left, height = p.bottom - p.top;
    Art::getfillrect(id).show(p.left, p.top, width, height, STONE, PLATEALPHA);
    Art::getfillrect(id + "rimtop").show(p.left, p.top, width, RIM, BRONZE);
    Art::getfillrect(id + "gilttop").show(p.left + RIM, p.top + RIM, width - RIM, SHEEN, GILT, 0.8);
    framedside(id, p.left, p.top, height);
}

void EnemyLedge::showclosedframe(const Box& p, const std::string& id) {
    showframe(p, id);
    const double width = p.right - p.left, height = p.bottom - p.top;
    Art::getfillrect(id + "rimfoot").show(p.left, p.bottom - RIM, width, RIM, BRONZE);
    Art::getfillrect(id + "rimright").show(p.right - RIM, p.top, RIM, height, BRONZE);
}

void EnemyLedge::removeframe(const std::string& id) {
    for (const char* part : {"", "rimtop", "gilttop", "rimleft", "giltleft", "rimfoot", "rimright"})
        Art::getfillrect(id + part).remove();
}

void EnemyLedge::showplate(const Fighter& f, double xoff) {
    const Box p = plate(f, xoff);
    if (p.right < stagewidth()) {
        showclosedframe(p);
        return;
    }
    showframe(p);
    for (const char* id : {"enemyplaterimfoot", "enemyplaterimright"})
        Art::getfillrect(id).remove();
}

void EnemyLedge::showledge(const Fighter& f, double xoff) {
    const Box l = ledge(f, xoff);
    Art::getfillrect("enemyledge")
        .show(l.left, l.top, l.right - l.left, l.bottom - l.top, STONE, LEDGEALPHA);
    Art::getfillrect("enemyledgelip")
        .show(l.left, l.top, l.right - l.left, LIPHEIGHT, LIP, LIPALPHA);
}

void EnemyLedge::showplinth(const Fighter& f) {
    const Box b = plinth(f);
    if (b.right <= b.left)
        EnemyPedestal::remove();
    else
        EnemyPedestal::show(b.left, b.right, b.top + EnemyPedestal::TOPDEPTH);
}

void EnemyLedge::remove() {
    removeframe("enemyplate");
    for (const char* id : {"enemyledge", "enemyledgelip"}) Art::getfillrect(id).remove();
    EnemyPedestal::remove();
}

} // namespace elements
