#include "elements/display/DiceTray.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "displayobjects/widgets/FillRect.h"
#include "elements/display/EnemyLedge.h"
#include "elements/dice/Dice.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

constexpr double STEP = RestingDice::STEP, DIE = RestingDice::SIZE;
// The wells: a shade of the felt a little wider than a die.
constexpr double WELLPAD = 9;
constexpr int FELT = 0x24483A, WELL = 0x142B22;
constexpr double FELTALPHA = 0.92, WELLALPHA = 0.55;
constexpr int MOSTWELLS = 12;

double rowleft() { return Game::ui().playerdicexposition; }
double rowtop() { return StageSize::current().height - Game::ui().playerdiceyposition; }

std::string wellid(int i) { return "dicetraywell" + std::to_string(i); }

} // namespace

DiceTray::Box DiceTray::tray(int count) {
    const int n = std::clamp(count, 1, MOSTWELLS);
    const int across = std::min(n, ROW), rows = (n + ROW - 1) / ROW;
    return {rowleft() - PAD, rowtop() - STEP * (rows - 1) - PAD,
            rowleft() + STEP * (across - 1) + DIE + PAD, rowtop() + DIE + PAD};
}

int DiceTray::wells(const Fighter& hero) {
    // As far as the farthest place a held die rests in: a used die leaves its well empty,
    // and the tray never ends short of a die still waiting on it.
    int reach = 1;
    // A die on a card or sent elsewhere (the Robot's counter) rests in no well.
    for (const auto& die : hero.dicepool) {
        if (!die || !die->assigned.expired()) continue;
        const int across = static_cast<int>(std::lround((die->targetx - rowleft()) / STEP));
        const int up = static_cast<int>(std::lround((rowtop() - die->targety) / STEP));
        if (across < 0 || across >= ROW || up < 0 || up * ROW >= MOSTWELLS) continue;
        reach = std::max(reach, 1 + across + ROW * up);
    }
    return std::min(reach, MOSTWELLS);
}

void DiceTray::show(const Fighter& hero) {
    const int n = wells(hero);
    const Box b = tray(n);
    EnemyLedge::showclosedframe({b.left, b.top, b.right, b.bottom}, "dicetray");
    Art::getfillrect("dicetrayfelt")
        .show(b.left + RIM, b.top + RIM, b.right - b.left - 2 * RIM, b.bottom - b.top - 2 * RIM,
              FELT, FELTALPHA);
    for (int i = 0; i < MOSTWELLS; ++i) {
        auto& well = Art::getfillrect(wellid(i));
        if (i >= n) {
            well.remove();
            continue;
        }
        const double x = rowleft() + STEP * (i % ROW), y = rowtop() - STEP * (i / ROW);
        well.show(x - WELLPAD, y - WELLPAD, DIE + 2 * WELLPAD, DIE + 2 * WELLPAD, WELL, WELLALPHA);
    }
}

void DiceTray::remove() {
    EnemyLedge::removeframe("dicetray");
    Art::getfillrect("dicetrayfelt").remove();
    for (int i = 0; i < MOSTWELLS; ++i) Art::getfillrect(wellid(i)).remove();
}

} // namespace elements
