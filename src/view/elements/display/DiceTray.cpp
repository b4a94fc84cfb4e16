#include "elements/display/DiceTray.h"

#include <algorithm>
#include <string>

#include "displayobjects/widgets/FillRect.h"
#include "elements/display/EnemyLedge.h"
#include "elements/fighter/Fighter.h"
#include "game/art/Art.h"
#include "game/state/Game.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

// The step between two resting dice and a die's size, as the roll places them.
constexpr double STEP = 300, DIE = 120;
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
    const int planned = hero.dice + hero.bonusdice + hero.extradice;
    return std::clamp(std::max(planned, static_cast<int>(hero.dicepool.size())), 1, MOSTWELLS);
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
