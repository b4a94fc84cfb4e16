/*
 * Decides requests for a die of a chosen value. A granted request rolls that die and lets the
 * robot's equipment activate; a refused one closes the value's button and puts an error on a card.
 * Both outcomes enter the history, which changes the odds of the next request until the history is
 * cleared.
 */
#include "standins/RobotRequestPanelStandin.h"

#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"

RobotRequestPanelStandin::State& RobotRequestPanelStandin::state() {
    static State s;
    return s;
}

void RobotRequestPanelStandin::clearhistory() { state().reset(); }

namespace {

using CardPtr = std::shared_ptr<elements::Equipment>;

// A refused request errors one ready card of the player: the last Fuse, else one at random.
void errorcard(elements::Fighter& player) {
    std::vector<CardPtr> candidates;
    CardPtr fuse;
    for (const CardPtr& c : player.equipment)
        if (c->skillcard.empty() && !(c->onceperbattle && c->usedthisbattle) && c->ready) {
            candidates.push_back(c);
            if (c->name == "Fuse") fuse = c;
        }
    if (candidates.empty()) return;
    // The random pick is made even when a Fuse then replaces it, so the number of random draws
    // does not depend on the Fuse.
    CardPtr target = *lumenkit::Random::pick(candidates);
    if (fuse) target = fuse;
    if (target->immunetoerrors) {
        target->animate("immuneerror", 0, true);
        return;
    }
    target->animate("error", 0, true);
    // Loops over a copy, so the iteration stays valid if consuming a die changes assigneddice.
    for (const auto& d : std::vector<elements::Equipment::DicePtr>(target->assigneddice))
        if (d) d->consumedice();
    target->ready = target->active = false;
}

} // namespace

bool RobotRequestPanelStandin::roulettespin(std::int32_t n) {
    State& s = state();
    // The range test must come first because n indexes the array directly; entry 0 is unused.
    if (n < 1 || n > 6 || !s.buttonavailable[static_cast<std::size_t>(n)]) return false;
    auto player = std::dynamic_pointer_cast<elements::Fighter>(Game::get_player());
    if (!player) return false;
    const double odds = Rules::state().robot_requestodds;
    // The first request halves the refusal odds: with odds of 40 it passes 80 to chance, and later
    // requests pass 60.
    const bool granted = lumenkit::Random::chance(100 - odds * (s.rollhistory.empty() ? 0.5 : 1));
    s.rollhistory.push_back(granted);
    if (granted) {
        Game::robotroll(player, 0, 0, n);
        ++player->roll_totaldice;
        Game::robotactivateequipment(player);
        return true;
    }
    s.buttonavailable[static_cast<std::size_t>(n)] = false;
    errorcard(*player);
    return false;
}
