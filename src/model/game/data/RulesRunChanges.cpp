// A new run's rules and the operations that change the run's cards, shops and player,
// kept apart from the fields: the cards, shops and fighters read those fields.
#include "game/data/Rules.h"

#include <algorithm>

#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/GadgetPublic.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "lumenkit/Random.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/rewards/LevelProgress.h"
#include "game/state/RunRemixes.h"

namespace {

// Both grids emptied and every card given back, so that each lands by its new size.
void regivegrids() {
    auto& inv = Inventory::state();
    // Without a backpack there is nothing to lay out again.
    if (!inv.backpack) return;
    // The cards are copied out before either grid is emptied, as the grids would otherwise lose
    // them. Those from the equipment slots come first in the list, so they are placed before the
    // ones from the backpack.
    auto cards = inv.equipmentslots->getlist();
    const auto packed = inv.backpack->getlist();
    cards.insert(cards.end(), packed.begin(), packed.end());
    // Both grids are emptied before the first card is given back; a card still lying in one would
    // take up room and then be given a second time.
    inv.equipmentslots->empty();
    inv.backpack->empty();
    for (const auto& card : cards) Game::smartgiveequipmenttoplayer(card);
}

// The level-up equipment rewards offer the upgraded card instead; with skipupgraded, names
// already ending in "+" stay.
void upgradeequipmentrewards(bool skipupgraded) {
    // Taken by reference, so the new reward replaces the old one in the list. Empty entries and
    // rewards of other types stay as they are.
    for (auto& reward : elements::LevelProgress::state().leveluprewards) {
        if (!reward || reward->type != "equipment") continue;
        if (skipupgraded && !reward->rewardname.empty() && reward->rewardname.back() == '+')
            continue;
        // The old reward is still held while the new one is built from its level and name, so
        // dispose() must leave both readable. "Axe" becomes "Axe+" at the same level.
        reward->dispose();
        reward = std::make_shared<elements::LevelUpReward>("equipment", reward->level,
                                                           reward->rewardname + "+");
    }
}

// Collects the shops of every floor that exists, in floor order. The list is a copy but its
// pointers are shared, so changing a shop through it changes the dungeon's own.
std::vector<std::shared_ptr<elements::Shop>> dungeonshops() {
    std::vector<std::shared_ptr<elements::Shop>> out;
    for (const auto& floor : elements::DungeonRun::state().floor)
        if (floor) out.insert(out.end(), floor->shops.begin(), floor->shops.end());
    return out;
}

} // namespace

void Rules::reset() {
    State& s = state();
    // Clears every field to its default in place, so the field addresses held by
    // Rules::reflection() stay valid. The lines below then set the fields whose starting value is
    // not that default.
    s = State();
    s.playerpoisondelta = -1;
    s.enemypoisondelta = -1;
    s.enemyhpadjust = 1.0;
    s.hpchangeonlevelup = 4;
    s.burningdicecost = 2;
    s.alternateshockcost = 3;
    s.robot_startingcpu = 9;
    s.robot_requestodds = 50;
    s.inventor_inspiration = true;
    s._inventor_gadgets = 1;
    s.levelup_giveleveluprewards = true;
    s.equipmentrechargesbetweenturns = true;
    s.curseodds = 50;
    s.alternatedodgeodds = 50;
    s.lowhpmusic = true;
    s.includerareenemies = true;
    Game::RunState& g = Game::state();
    // These flags belong to Game::state(), so the assignment above does not touch them, and a
    // stacked sequence of the last run would otherwise stay switched on.
    g.rules_stackplayerdice = false;
    g.rules_stackplayerdice_resetsequence = false;
    g.rules_stackplayerdice_loopsequence = true;
    g.rules_stackenemydice = false;
    g.rules_stackenemydice_resetsequence = false;
    g.rules_stackenemydice_loopsequence = true;
    RunRemixes::resetfornewrun();
    // A new run's map shows no location hint until the tutorial asks for one.
    elements::DungeonRun::state().locationarrow = false;
}

void Rules::addsuperenemies(std::int32_t level) {
    // Refuses other levels before the dungeon is touched.
    if (level != 2)
        throw dyn::Error("Error: Rules.addsuperenemies() is only implemented for 2 right now");
    elements::DungeonRun::addsuperenemies();
}

void Rules::inventor_setgadgets(std::int32_t count) {
    // An unchanged count returns early and leaves the card alone. Otherwise the count is stored
    // first, so that fitcard() runs with the new one in place.
    if (count == state()._inventor_gadgets) return;
    state()._inventor_gadgets = count;
    elements::GadgetPublic::fitcard();
}

void Rules::makeallequipmentbig() {
    regivegrids();
    state().bigequipmentmode = true;
    // Rewards that already end in "+" are included here, unlike in switchtoitllbefine().
    upgradeequipmentrewards(false);
    for (const auto& shop : dungeonshops()) shop->upgradeequipment();
}

void Rules::mixedupshops() {
    auto names = Game::getequipmentlist();
    // Shuffled once, outside the loop; the shops are then handed this one list in turn.
    lumenkit::Random::shuffle(names);
    for (const auto& shop : dungeonshops()) shop->mixup(names);
}

void Rules::substitute(const std::string& from, const std::string& to) {
    State& s = state();
    // The map is made at the first substitution. Recording the same name again overwrites its
    // replacement.
    if (!s.substitutions.isMap()) s.substitutions = dyn::Value::map();
    s.substitutions.asDict().set(from, dyn::Value(to));
    elements::DungeonRun::substitute(from, to);
    // A visited shop keeps what it offered.
    for (const auto& shop : dungeonshops()) {
        // The shop holds its node weakly. A shop whose node is gone counts as unvisited and is
        // changed too.
        const auto node = shop->node.lock();
        if (!node || !node->visited) shop->substitute(from, to);
    }
}

void Rules::switchtofinderskeepers() {
    // Without a player the cards are skipped, but the dungeon's item nodes are still cleared.
    if (const auto player = Game::player()) {
        if (const auto skill = player->getskillcard()) {
            auto& cards = player->equipment;
            // The skill card must be one of the player's equipment, since erase() needs a real
            // position. The local pointer keeps the card alive until dispose() has run.
            cards.erase(std::find(cards.begin(), cards.end(), skill));
            skill->dispose();
        }
        player->hasstolencard = false;
        // The new skill card goes in after the old one is out, and is added only if one could be
        // made.
        if (auto card = player->createskillcard("Finders Keepers", {}))
            player->equipment.push_back(std::move(card));
    }
    elements::DungeonRun::clearitemnodes();
}

void Rules::switchtoitllbefine() {
    state().upgradeplayerequipment = true;
    // Besides changing the dungeon, this records the pair, so a later
    // Rules::substitution("upgrade") gives "copyshop".
    substitute("upgrade", "copyshop");
    upgradeequipmentrewards(true);
}
