/*
 * Gives cards to a fighter, takes them from the player by name, and makes upgraded versions of
 * them.
 */
#include <algorithm>

#include "dyn/Error.h"
#include "elements/Equipment.h"
#include "elements/Fighter.h"
#include "game/EquipmentStandin.h"
#include "game/Game.h"
#include "game/Inventory.h"

namespace {

std::shared_ptr<elements::Fighter> asfighter(const dyn::InstancePtr& f) {
    return std::dynamic_pointer_cast<elements::Fighter>(f);
}

} // namespace

void Game::giveequipment(const dyn::InstancePtr& fighter, const std::vector<std::string>& names,
                         std::int32_t side, bool thisturnonly, const dyn::InstancePtr& card) {
    auto f = asfighter(fighter);
    if (!f) return;
    std::vector<std::shared_ptr<elements::Equipment>> given;
    for (const std::string& n : names) {
        auto c = std::dynamic_pointer_cast<elements::Equipment>(card);
        if (!c) c = elements::Equipment::makeorreport(n);
        if (!c) continue;
        // New cards go in front of the first skill card, or at the end if there is none: sword,
        // skill plus axe becomes sword, axe, skill.
        auto at = std::find_if(f->equipment.begin(), f->equipment.end(),
                               [](const auto& e) { return !e->skillcard.empty(); });
        f->equipment.insert(at, c);
        c->equippedby = f;
        c->temporary_thisturnonly = thisturnonly;
        c->ready = true;
        given.push_back(c);
    }
    // Runs once all cards are in the list, since the loop below reads their final positions.
    f->getequipmentposition();
    // The side is mirrored for anyone but the player: side 1 starts the player's cards just above
    // the screen and another fighter's cards below it.
    if (f != get_player()) side = -side;
    for (const auto& c : given) {
        if (c->finalpos) c->x = c->finalpos->x;
        c->y = side == 1 ? -c->height : EquipmentStandin::screenheight + 5;
    }
}

// The backpack is searched too: a card carried there is the player's as well.
void Game::smartremoveequipment(const dyn::InstancePtr& fighter,
                                const std::vector<std::string>& names, bool dispose) {
    auto f = asfighter(fighter);
    if (!f || f != get_player())
        throw dyn::Error("smartremoveequipment cannot handle non-players yet.");
    for (const std::string& n : names) {
        std::erase_if(f->equipment, [&](const auto& c) {
            if (c->name == n && dispose) c->dispose();
            return c->name == n;
        });
        // Repeats until nothing more is removed, so duplicates in the backpack go too.
        while (Inventory::remove(n)) {}
    }
}

dyn::InstancePtr Game::upgrade(const dyn::InstancePtr& card) {
    auto c = std::dynamic_pointer_cast<elements::Equipment>(card);
    // Anything that is not a card, or has no upgrade, comes back as the same object; otherwise a
    // new card is made and the old one is left untouched.
    if (!c || c->upgradetype.empty()) return card;
    return elements::Equipment::make(c->rawname, true);
}
