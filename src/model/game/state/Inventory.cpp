/*
 * Keeps two card grids in the run's state: one mirrors the player's equipped cards, the other
 * holds the spare ones. Cards go from the player to the grid through mirrorplayer and come back
 * through reequipplayer, made anew by name on the way. The grids are null until prepare runs;
 * reset calls it when needed, while remove and reequipplayer return early without them. Highlight
 * drawing is handed on to InventoryHooks.
 */
#include "game/state/Inventory.h"

#include "elements/equipment/Equipment.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/GridPointer.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Smith.h"
#include "elements/rewards/Trade.h"
#include "elements/fighter/Fighter.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/InventoryHooks.h"
#include "lumenkit/S.h"

namespace {

std::shared_ptr<elements::Fighter> player() { return Game::player(); }

} // namespace

// Back to null grids, which makes the next Inventory::reset run prepare.
void Inventory::State::reset() { *this = State(); }

void Inventory::prepare() {
    reflection();
    // Scripts and the run save reach the grids, their cards and the reward records by name.
    elements::ItemContainer::reflection();
    elements::Collectible::reflection();
    elements::LevelUpReward::reflection();
    elements::Shop::reflection();
    elements::Smith::reflection();
    elements::Trade::reflection();
    State& s = state();
    s.slotwidth = 402;
    s.slotheight = 294;
    s.backpack = std::make_shared<elements::ItemContainer>(352, 363, 25, 20, 0);
    s.equipmentslots = std::make_shared<elements::ItemContainer>(2363, 1243, 25, 20, 1);
    s.drawboxmap.clear();
}

void Inventory::reset() {
    State& s = state();
    if (!s.backpack) prepare();
    mirrorplayer(*s.equipmentslots);
    // Names and uses are copied out before the grid is emptied; index i must mean the same card in
    // both lists.
    const auto cards = s.backpack->getlist();
    const auto uses = s.backpack->getrustvalues();
    std::vector<std::string> names;
    for (const auto& c : cards) names.push_back(c->name + c->namemodifier);
    s.backpack->empty();
    for (std::size_t i = 0; i < names.size(); ++i)
        s.backpack->addandcreate(names[i], false, uses[i], false);
}

void Inventory::mirrorplayer(elements::ItemContainer& grid) {
    grid.empty();
    if (auto p = player())
        for (const auto& c : p->equipment)
            if (c->skillcard.empty())
                grid.addandcreate(c->name + c->namemodifier, false, c->totalusesremaining, true);
}

void Inventory::reequipplayer() {
    State& s = state();
    auto p = player();
    if (!p || !s.equipmentslots) return;
    const auto cards = s.equipmentslots->getlist();
    const auto uses = s.equipmentslots->getrustvalues();
    std::shared_ptr<elements::Equipment> skill;
    // mirrorplayer leaves such a card out of the grid, so it must be held here before the list is
    // cleared, or it would be lost.
    for (const auto& c : p->equipment)
        if (!c->skillcard.empty()) skill = c;
    p->equipment.clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto card = elements::Equipment::makeorreport(cards[i]->name, cards[i]->upgraded);
        // A name that makes no card is skipped, yet i still moves on, so uses[i] stays matched to
        // cards[i].
        if (!card) continue;
        // Without this rule the new card keeps the uses it was made with.
        if (Rules::state().inventor_equipmentrust > 0) card->totalusesremaining = uses[i];
        card->equippedby = p;
        p->equipment.push_back(card);
    }
    if (skill) p->equipment.push_back(skill);
}

bool Inventory::spacein(const elements::ItemContainer& container,
                        const elements::Collectible& item) {
    // One free position is enough; fitcheck takes the column before the row.
    for (std::int32_t r = 0; r < container.height; ++r)
        for (std::int32_t c = 0; c < container.width; ++c)
            if (container.fitcheck(item, c, r)) return true;
    return false;
}

bool Inventory::drawequipmentslot(double sx, double sy, std::int32_t column, std::int32_t row) {
    const auto& draw = InventoryHooks::current().drawequipmentslot;
    return draw && draw(sx, sy, column, row);
}

void Inventory::dispose() {
    if (const auto& dispose = InventoryHooks::current().dispose) dispose();
}

bool Inventory::remove(const std::string& name) {
    auto& pack = state().backpack;
    if (!pack) return false;
    const std::string wanted = lumenkit::S::lowercase(name);
    // The name is passed on in the card's own spelling, and the loop ends there, so it never walks
    // on over a changed grid.
    for (const auto& e : pack->getlist())
        if (lumenkit::S::lowercase(e->name + e->namemodifier) == wanted)
            return pack->removeequipment(e->name + e->namemodifier);
    return false;
}
