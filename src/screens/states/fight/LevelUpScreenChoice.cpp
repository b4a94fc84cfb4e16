/*
 * Lays out and runs the reward choices: the rewards a level forces on the player, and the offers,
 * which also serve as the run's starting choice. On each frame of a choice, update calls
 * chooserequired or chooseoffered, which place a "Take" through Gui::moveto, draw the reward and
 * return false as soon as a press has gone to takerequired or takeoffered. A lone required card is
 * special: platereward puts it on a plate, and the button's row follows from where the card and
 * its lines stood the frame before.
 */
#include "states/fight/LevelUpScreen.h"

#include <algorithm>

#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/Print.h"
#include "elements/equipment/Equipment.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/art/Art.h"
#include "game/locale/MyLocale.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Gui.h"
#include "lumenkit/Text.h"
#include "game/state/StageSize.h"
#include "states/dungeon/RewardChest.h"
#include "states/dungeon/RewardPlate.h"

namespace states {

namespace {

// Two or three required cards' buttons stand this far left of the card's centre.
constexpr double REQUIREDBUTTONSHIFT = 396;

// These two lone rewards have their button at 850 under the middle instead of 510, and no heading.
bool lowsingle(const std::vector<LevelUpScreen::Reward>& rewards) {
    return rewards.size() == 1 && (rewards[0]->type == "dice" || rewards[0]->type == "cpu");
}

// The text is translated before the size tag is added, and drawn untranslated, so the lookup sees
// the bare phrase.
void rewardheader(const std::string& text, double y) {
    LevelUpScreen::state().textfield.at(0)->drawno_translate(
        StageSize::current().widthmid, y, "[huge]" + MyLocale::translate(text), 0xFFFFFF, 1.0,
        MyLocale::state().headerfont, lumenkit::Text::CENTER);
}

// A lone card stands on the reward plate the pick-up screen shares, its lines and "Take" on it;
// other lone rewards' "Take" stands this far under the stage's middle.
constexpr double LONETAKEROW = 510;

// The foot of the lone card and of the lines under it, as drawn the frame before; 0 before
// the card was first placed.
double platecontentfoot(const LevelUpScreen::Reward& reward) {
    // The reward must have equipment; platereward checks that before any call gets here.
    const auto& card = *reward->equipment;
    if (card.y <= 0) return 0;
    double foot = card.y + card.height;
    for (const auto& line : reward->textfield)
        if (line && line->textfield && line->textfield->attached)
            foot = std::max(foot, line->get_y() + line->get_height());
    return foot;
}

// Where "Take" stands under a lone card on its plate; until the card is placed, where it
// stands under any lone reward.
double platetakerow(const LevelUpScreen::Reward& reward) {
    // A card at y 500 with height 600 ends at 1100; an attached line reaching 1180 moves the foot
    // there, and "Take" stands TAKEGAP below it.
    const double foot = platecontentfoot(reward);
    return foot > 0 ? foot + RewardPlate::TAKEGAP : StageSize::current().heightmid + LONETAKEROW;
}

// Past the pool's four, the Gui's own pool.
displayobjects::Button& takebutton(std::size_t i) {
    const auto& pool = LevelUpScreen::state().button;
    // Button 0 is "Ok", so a pool of five serves rewards 0 to 3; reward 4 gets the button named
    // "leveluptake5".
    if (i + 1 < pool.size()) return *pool[i + 1];
    return Art::getbutton("leveluptake" + std::to_string(i + 1));
}

} // namespace

// Callers test for an empty list before indexing it.
std::vector<double> LevelUpScreen::requiredx(std::size_t n) {
    const double m = StageSize::current().widthmid;
    switch (n) {
    case 3: return {m - 1104, m + 6, m + 1146};
    case 2: return {m - 504, m + 606};
    case 1: return {m};
    default: return {};
    }
}

std::vector<double> LevelUpScreen::offeredx(std::size_t n) {
    const double m = StageSize::current().widthmid;
    switch (n) {
    case 3: return {m - 1200, m, m + 1200};
    case 2: return {m - 660, m + 660};
    case 1: return {m};
    default: return {};
    }
}

bool LevelUpScreen::platereward(const Reward& reward) {
    auto& plate = state().rewardplate;
    const bool card = reward && reward->equipment &&
                      (reward->type == "equipment" || reward->type == "lockedequipment");
    // Set before the early return, so a reward that is no card, or has no plate to lie on, has the
    // flag cleared too.
    if (reward) reward->onscreenplate = card && plate;
    const auto& chest = state().rewardchest;
    if (!card || !plate) {
        if (plate) plate->remove();
        if (chest) chest->remove();
        return false;
    }
    // WIDTH is the least width; a longer line widens the plate to its own width plus a margin on
    // both sides.
    double width = RewardPlate::WIDTH;
    for (const auto& line : reward->textfield)
        if (line) width = std::max(width, line->get_width() + 2 * RewardPlate::MARGIN);
    RewardPlate::draw(*plate, width, platetakerow(reward));
    if (chest) chest->draw();
    return true;
}

bool LevelUpScreen::chooserequired() {
    State& s = state();
    const auto& gui = ExtendedGui::state();
    const double mid = StageSize::current().heightmid;
    const std::vector<double> xs = requiredx(s.requiredrewards.size());
    // Passing null once the lone reward is taken removes the plate and the chest. The size test
    // comes first, so index 0 exists when it is read.
    const bool plated =
        platereward(xs.size() == 1 && !s.requiredrewardstaken[0] ? s.requiredrewards[0] : nullptr);
    for (std::size_t i = 0; i < s.requiredrewards.size(); ++i) {
        // A taken reward keeps its index, so the others stay in place and keep their buttons.
        if (s.requiredrewardstaken[i]) continue;
        if (plated)
            Gui::moveto(xs[0] - gui.buttonwidth * 0.5, platetakerow(s.requiredrewards[0]));
        else if (xs.size() == 1)
            Gui::moveto(xs[0] - gui.buttonwidth * 0.5,
                        mid + (lowsingle(s.requiredrewards) ? 850 : LONETAKEROW));
        else if (!xs.empty())
            Gui::moveto(xs[i] - REQUIREDBUTTONSHIFT, mid + 510);
        if (!xs.empty()) s.requiredrewards[i]->draw(xs[i], 540);
        // Returning at once ends the walk over the list and makes update skip this frame's
        // drawing.
        if (takebutton(i).show("Take")) {
            takerequired(i);
            return false;
        }
        takebutton(i).draw();
    }
    // Once all are taken the stage has moved on, so its heading is not drawn again.
    if (requiredalltaken()) return true;
    if (plated)
        RewardPlate::header(*s.textfield.at(0), "Your reward");
    else if (!lowsingle(s.requiredrewards))
        rewardheader("YOU RECEIVE", 90);
    return true;
}

bool LevelUpScreen::chooseoffered() {
    State& s = state();
    const bool starting = s.state == "choosestartingequipment";
    double y = StageSize::current().heightmid + 510;
    if (!s.eligiblerewards.empty() && s.eligiblerewards[0]->type == "boosterpack")
        y = StageSize::current().heightmid + 660;
    // The later test wins: the starting choice uses 780 even if its first offer is a booster pack.
    if (starting) y = StageSize::current().heightmid + 780;
    const std::vector<double> xs = offeredx(s.eligiblerewards.size());
    for (std::size_t i = 0; i < s.eligiblerewards.size(); ++i) {
        const Reward r = s.eligiblerewards[i];
        if (!xs.empty()) {
            Gui::moveto(xs[i] - ExtendedGui::state().buttonwidth * 0.5, y);
            r->draw(xs[i], starting ? 600 : 540);
        }
        // The type test comes first, so the challenge card's button is never asked for a press and
        // takeoffered is not reached from it.
        if (r->type != "initialchoicechallenge" && takebutton(i).show("Take")) {
            takeoffered(i);
            return false;
        }
        takebutton(i).draw();
    }
    if (starting)
        rewardheader("Choose your starting gear!", 60);
    else
        rewardheader("Choose a reward!", 90);
    return true;
}

} // namespace states
