/*
 * Moves equipment cards into and out of a fighter's list, the player's inventory and the deck,
 * lists equipment templates by condition, and resets the level-up rewards. A card meant for the
 * board goes through giveequipment, which also places it off stage. Other gifts to the player go
 * to the deck's discard or to the shared Inventory state, depending on the player's layout.
 */
#include <algorithm>

#include "dyn/Error.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Gamedata.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "kit/log/Log.h"
#include "game/state/StageSize.h"

namespace {

// Name parts that mark a variant of a card; getequipmentlist skips a template whose name contains
// one at any position.
constexpr const char* VARIANTS[] = {"_upgraded", "_downgraded", "_weakened", "_deckupgrade"};

} // namespace

void Game::giveequipment(const dyn::InstancePtr& fighter, const std::vector<std::string>& names,
                         std::int32_t side, bool thisturnonly, const dyn::InstancePtr& card) {
    auto f = elements::Fighter::of(fighter);
    if (!f) return;
    std::vector<std::shared_ptr<elements::Equipment>> given;
    for (const std::string& n : names) {
        // A card that is passed in is used instead of making one from the name, which is why
        // smartgiveequipmenttoplayer can pass a single empty name.
        auto c = std::dynamic_pointer_cast<elements::Equipment>(card);
        if (!c) c = elements::Equipment::makeorreport(n);
        if (!c) continue;
        // Inserting before the first skill card keeps skill cards behind the ordinary ones;
        // without a skill card the new one is appended. The search runs again for each name
        // because an insertion invalidates the iterator.
        auto at = std::find_if(f->equipment.begin(), f->equipment.end(),
                               [](const auto& e) { return !e->skillcard.empty(); });
        f->equipment.insert(at, c);
        c->equippedby = f;
        c->temporary_thisturnonly = thisturnonly;
        c->ready = true;
        given.push_back(c);
    }
    // Positions are worked out once all cards are in the list, since each new card can shift the
    // others; the loop below reads finalpos.
    f->getequipmentposition(true);
    // The side is mirrored for anyone but the player: side 1 starts the player's card just above
    // the stage, at minus its own height, and another fighter's card 5 below the bottom edge.
    if (f != get_player()) side = -side;
    for (const auto& c : given) {
        if (c->finalpos) c->x = c->finalpos->x;
        c->y = side == 1 ? -c->height : StageSize::current().height + 5;
    }
}

// The backpack is searched too: a card carried there is the player's as well.
void Game::smartremoveequipment(const dyn::InstancePtr& fighter,
                                const std::vector<std::string>& names, bool dispose) {
    auto f = elements::Fighter::of(fighter);
    if (!f || f != get_player())
        throw dyn::Error("smartremoveequipment cannot handle non-players yet.");
    for (const std::string& n : names) {
        // Removes every card of that name, disposing of each one just before it leaves the list.
        std::erase_if(f->equipment, [&](const auto& c) {
            if (c->name == n && dispose) c->dispose();
            return c->name == n;
        });
        if (auto& grid = Inventory::state().equipmentslots) grid->removeequipment(n);
        // Repeats until nothing of that name is left, so duplicates go too.
        while (Inventory::remove(n)) {}
    }
}

// The same object comes back when it has no upgradetype or is no equipment; otherwise a new card
// is made from rawname and the one passed in is not changed.
dyn::InstancePtr Game::upgrade(const dyn::InstancePtr& card) {
    auto c = std::dynamic_pointer_cast<elements::Equipment>(card);
    if (!c || c->upgradetype.empty()) return card;
    return elements::Equipment::make(c->rawname, true);
}

std::vector<std::string> Game::getequipmentlist(const std::vector<std::string>& conditions) {
    if (conditions.size() > 1)
        throw dyn::Error(
            "Error: multiple conditions on getparticularequipment() not implemented yet.");
    const std::string condition = conditions.empty() ? "" : conditions.front();
    std::vector<std::string> out;
    for (const auto& t : Gamedata::state().equipmenttemplates) {
        const std::string& n = t->name;
        if (std::any_of(std::begin(VARIANTS), std::end(VARIANTS),
                        [&](const char* v) { return n.find(v) != std::string::npos; }))
            continue;
        // Without a condition the special templates are left out; "large" means size 2 and "small"
        // size 1, again without specials. An unknown condition lists nothing.
        const bool listed = condition.empty()               ? !t->special
                            : condition == "includespecial" ? true
                            : condition == "large"          ? !t->special && t->size == 2
                            : condition == "small"          ? !t->special && t->size == 1
                                                            : false;
        if (listed) out.push_back(n);
    }
    return out;
}

bool Game::hassuper(const std::string& name) {
    auto t = Gamedata::getfightertemplate(name);
    return t && t->hassuper;
}

void Game::smartgiveequipmenttoplayer(const dyn::InstancePtr& card, bool toboard) {
    auto c = std::dynamic_pointer_cast<elements::Equipment>(card);
    auto p = player();
    if (!c || !p) return;
    if (toboard) {
        giveequipment(p, {""}, 1, false, c);
        return;
    }
    // With a deck layout the inventory is bypassed: a new card with the same name and upgrade
    // state goes to the discard.
    if (p->layout == elements::EquipmentLayout::DECK) {
        elements::Deck::addtodiscard(elements::Deck::createcard(c->name, c->upgraded));
        elements::Deck::discardallcards();
        return;
    }
    auto& inv = Inventory::state();
    if (!inv.backpack) Inventory::prepare();
    auto item = std::make_shared<elements::Collectible>(c->name + c->namemodifier);
    item->set_equipment(c);
    // The equipment slots are tried first, then the backpack; when neither takes the card it is
    // lost, with only a trace in the log.
    if (Inventory::spacein(*inv.equipmentslots, *item)) {
        inv.equipmentslots->add(item, true);
        Inventory::reequipplayer();
    } else if (!inv.backpack->addandcreate(c->name, c->upgraded, c->totalusesremaining, true)) {
        kit::log::Log::trace("The backpack is full: \"" + c->name + c->namemodifier + "\" is lost");
    }
    c->dispose();
    item->dispose();
}

void Game::setleveluprewards(const dyn::InstancePtr& episode) {
    auto e = std::dynamic_pointer_cast<elements::templates::EpisodeTemplate>(episode);
    auto& lists = elements::LevelProgress::state();
    // Emptied before the script runs, so no rewards of an earlier episode remain even if the
    // argument is no episode template.
    lists.leveluprewards.clear();
    lists.levelupselections = std::make_shared<dyn::Array>();
    lists.initialchoices.clear();
    if (e) Script::rungamescript(e->scriptleveluprewards, "initleveluprewards");
}
