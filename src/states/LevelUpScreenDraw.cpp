/*
 * Lays the experience bar out as a row of sections, draws it, and clears up the rewards.
 * experiencebar only computes rectangles from the shared state, and drawexperience shows them
 * unshifted.
 */
#include "states/LevelUpScreen.h"

#include "displayobjects/FillRect.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/art/Art.h"
#include "game/saves/Savedata.h"
#include "game/state/Game.h"

namespace states {

namespace {

constexpr double BARX = 1090, BARY = 1620, BARWIDTH = 1694, BARHEIGHT = 186, GAP = 12;

} // namespace

std::vector<LevelUpScreen::Section> LevelUpScreen::experiencebar(double b) {
    const State& s = state();
    std::vector<Section> out;
    if (s.lastlevelexp <= 0) return out;
    // One section per point of the level: with lastlevelexp 7 each takes 1694 / 7 = 242 and is
    // drawn 230 wide.
    const double w = BARWIDTH / s.lastlevelexp;
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(s.lastlevelexp), MAXSECTIONS);
    for (std::size_t i = 0; i < n; ++i) {
        // nextlevelexp is what is still missing: of 7 points with 3 missing, sections 0 to 3 are
        // earned.
        const bool earned = static_cast<std::int32_t>(i) < s.lastlevelexp - s.nextlevelexp;
        out.push_back({BARX + static_cast<double>(i) * w, b + BARY, w - GAP, BARHEIGHT,
                       earned ? EARNED : MISSING});
    }
    return out;
}

void LevelUpScreen::drawexperience() {
    const auto sections = experiencebar(0);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& c = sections[i];
        Art::getfillrect("expsection" + std::to_string(i)).show(c.x, c.y, c.width, c.height, c.col);
    }
}

void LevelUpScreen::decompose() {
    State& s = state();
    for (const Reward& r : s.requiredrewards) r->dispose();
    for (const Reward& r : s.eligiblerewards) r->dispose();
    // A save survives once the starting equipment is chosen, or in any other state of the screen.
    if (s.state == "choosestartingequipment" && !s.startingequipmentchoosen &&
        Game::state().continuesave)
        Savedata::deletesave("continuesave");
}

} // namespace states
