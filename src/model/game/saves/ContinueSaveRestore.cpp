/*
 * Puts a loaded record back into the running game. applysaveddata sets the floor number, matches
 * saved nodes, shops and trades by map position to those already on the floor, then calls
 * applyplayerdata and finally registers the rule substitutions. applyplayerdata restores position,
 * stats, statuses, equipment and the extras in that order, with the random seed last. The floor
 * must be built before this runs, since saved entries alter existing nodes, shops and trades and
 * do not create them.
 */
#include <algorithm>

#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "dyn/Std.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/Shop.h"
#include "elements/rewards/Trade.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/RemixTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/state/RunRemixes.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Random.h"
#include "game/saves/ContinueSave.h"
#include "game/saves/DeckState.h"
#include "game/saves/EquipmentState.h"
#include "game/saves/NodeState.h"
#include "game/saves/RecordFields.h"
#include "game/saves/ShopState.h"
#include "game/saves/SpellbookState.h"
#include "game/saves/TradeState.h"

namespace utils {

namespace {

using R = RecordFields;

std::shared_ptr<elements::Fighter> player() { return Game::player(); }

// Finds the shop or trade that stands on the node with the saved position. The link to the node is
// weak, so an item whose node is gone is passed over.
template <class T>
std::shared_ptr<T> named(const std::vector<std::shared_ptr<T>>& items, const dyn::Value& id) {
    for (const auto& item : items)
        if (const auto node = item ? item->node.lock() : nullptr;
            node && NodeState::names(id, *node))
            return item;
    return nullptr;
}

void restoregrid(const dyn::Array& entries, elements::ItemContainer& grid) {
    for (const dyn::Value& e : entries) {
        auto card = grid.createandplace(R::text(e, "name"), R::flag(e, "upgraded"),
                                        R::flag(e, "weakened"), R::integer(e, "rustvalue"),
                                        R::integer(e, "row"), R::integer(e, "col"));
        if (card && card->get_equipment()) EquipmentState::copygamevar(e, *card->get_equipment());
    }
}

void restoreskills(const dyn::Value& entry, elements::Equipment& card) {
    card.skills = std::make_shared<dyn::Array>();
    for (const dyn::Value& s : R::list(entry, "skills"))
        card.skills->push_back(dyn::Value::instance(
            std::make_shared<elements::Skill>(R::text(s, "type"), R::integer(s, "ypos"))));
    card.skillsavailable.clear();
    for (const dyn::Value& f : R::list(entry, "skillsavailable"))
        card.skillsavailable.push_back(R::tointeger(f) != 0);
}

void restoreremixes(const dyn::Value& p) {
    auto& slots = RunRemixes::state().remixes;
    slots.clear();
    for (const dyn::Value& entry : R::list(p, "remixes")) {
        auto remix = entry.isNull() ? nullptr : Gamedata::getremixtemplate(R::text(entry, "name"));
        slots.push_back(remix);
        // The slot is filled before apply runs, and null slots keep later remixes in place.
        // Remixes without applyoncontinue are listed but not applied again.
        if (remix && remix->applyoncontinue) remix->apply();
    }
}

void restorestats(const dyn::Value& s, elements::Fighter& p) {
    p.hp = R::integer(s, "hp");
    p.maxhp = R::integer(s, "maxhp");
    p.gold = R::integer(s, "gold");
    // Capped against the saved limitmax because p.limitmax still has its old value here: a saved
    // 15 and 10 give 10, whatever the fighter held before.
    p.limitvalue = std::min(R::integer(s, "limitvalue"), R::integer(s, "limitmax"));
    p.limitmax = R::integer(s, "limitmax");
    p.level = R::integer(s, "level");
    elements::LevelProgress::state().lastlevelexp = R::integer(s, "lastlevelexp");
    elements::LevelProgress::state().nextlevelexp = R::integer(s, "nextlevelexp");
}

// Called later than restorestats, once equipment, spellbook and deck are back, so anything those
// steps do to the dice values is overwritten.
void restoredice(const dyn::Value& s, elements::Fighter& p) {
    p.dice = R::integer(s, "dice");
    p.extradice = R::integer(s, "extradice");
    p.bonusdice = R::integer(s, "bonusdice");
    p.roll_target = R::integer(s, "rolltarget");
}

void restorevariables(const dyn::Value& p, elements::Fighter& fighter) {
    const dyn::Value vars = R::field(p, "customvars");
    // Saved variables are laid over the fighter's own: a name missing from the save keeps the
    // value it has.
    if (!fighter.gamevar) fighter.gamevar = std::make_shared<dyn::Dict>();
    if (vars.isDict())
        for (const auto& e : vars.asDict().entries()) fighter.gamevar->set(e.first, e.second);
}

// The finale party's roster is rebuilt from its cards, then the saved member takes over.
void restoreparty(const dyn::Value& p) {
    auto& roster = elements::Monstermode::state().cardlist;
    roster.clear();
    for (const dyn::Value& m : R::list(p, "monstercards")) {
        auto card = elements::Monstermodecard::make(R::text(m, "name"));
        // The reset comes before the saved values are set, so that it cannot undo them.
        card->reset();
        card->hp = R::integer(m, "hp");
        card->maxhp = R::integer(m, "maxhp");
        card->skill = R::text(m, "skill");
        card->used = R::flag(m, "used");
        for (const dyn::Value& c : R::list(m, "countdownmemory")) {
            auto memory = elements::MonstercardEquipmentMemory::make();
            memory->name = R::text(c, "name");
            memory->iscountdown = R::flag(c, "iscountdown");
            memory->countdownvalue = R::integer(c, "countdownvalue");
            card->countdownmemory.push_back(memory);
        }
        roster.push_back(card);
    }
    const std::string member = R::text(p, "currentmonster");
    const auto player = Game::player();
    if (member.empty() || !player) return;
    // A failed change is logged and goes no further, so the rest of the restore, including the
    // random seed, still goes ahead with the roster in place.
    try {
        elements::Monstermode::changeinto(*player, member);
    } catch (const std::exception& e) {
        lumenkit::Debug::log("There was a problem changing into Monstermode " + member + ": " +
                             e.what());
    }
}

} // namespace

std::shared_ptr<elements::GraphNode> ContinueSave::findnode(const dyn::Value& position) const {
    if (const auto floor = savedfloor())
        for (const auto& node : floor->nodes)
            if (node && NodeState::names(position, *node)) return node;
    // Reached both when there is no floor and when no node matches; callers must accept null.
    lumenkit::Debug::log("Trying to find node in pos " + dyn::Std::string(position) +
                         " but could not find it");
    return nullptr;
}

void ContinueSave::applynodedata(const dyn::Value& state) const {
    if (auto node = findnode(R::field(state, "id"))) NodeState::apply(state, *node);
}

void ContinueSave::applyshopdata(const dyn::Value& state) const {
    if (const auto floor = savedfloor())
        if (auto shop = named(floor->shops, R::field(state, "id"))) ShopState::apply(state, *shop);
}

void ContinueSave::applytradedata(const dyn::Value& state) const {
    if (const auto floor = savedfloor())
        if (auto trade = named(floor->trades, R::field(state, "id")))
            TradeState::apply(state, *trade);
}

void ContinueSave::applysaveddata() const {
    Game::state().currentfloor = R::integer(floorstate, "floor");
    for (const dyn::Value& entry : R::list(floorstate, "nodes")) applynodedata(entry);
    for (const dyn::Value& entry : R::list(floorstate, "shops")) applyshopdata(entry);
    for (const dyn::Value& entry : R::list(floorstate, "trades")) applytradedata(entry);
    applyplayerdata();
    const dyn::Value subs = R::field(rulesstate, "substitutions");
    if (subs.isDict())
        for (const auto& e : subs.asDict().entries())
            Rules::substitute(e.first, R::totext(e.second));
}

// Only the first saved card with a skill-card text is the skill card; the others are
// placed with the equipment.
void ContinueSave::restoreskillcard(dyn::Array& equipped) const {
    // Needs a player; applyplayerdata returns before this point when there is none.
    auto p = player();
    auto at = std::find_if(equipped.begin(), equipped.end(),
                           [](const dyn::Value& e) { return !R::text(e, "skillcard").empty(); });
    elements::Fighter::CardPtr card;
    if (at != equipped.end()) {
        // Held by value, since erase invalidates the iterator. The entry is removed so that
        // restoregrid does not place the skill card on the grid as well.
        const dyn::Value e = *at;
        equipped.erase(at);
        card = p->createskillcard(R::text(e, "name"), {});
        if (card) {
            card->gadget = R::text(e, "gadget");
            card->width = R::integer(e, "width");
            card->height = R::integer(e, "height");
            // The saved use count is put back just when inventor_equipmentrust is 1 or more;
            // otherwise the new card keeps the count it was made with.
            if (Rules::state().inventor_equipmentrust >= 1)
                card->totalusesremaining = R::integer(e, "rustvalue");
            if (card->upgraded) card->namemodifier = "+";
            restoreskills(e, *card);
            EquipmentState::copygamevar(e, *card);
        }
    }
    // With no saved skill card, or one that could not be made, the player's present one is kept.
    // It has to be fetched before the equipment list is cleared.
    if (!card) card = p->getskillcard();
    p->equipment.clear();
    if (card) p->equipment.push_back(card);
}

void ContinueSave::restoreequipment() const {
    Inventory::reset();
    auto& inv = Inventory::state();
    if (inv.equipmentslots) inv.equipmentslots->empty();
    if (inv.backpack) inv.backpack->empty();
    // restoreskillcard takes the skill card out of this list, so it has to run before the
    // remaining cards are placed. reequipplayer comes after both grids are filled.
    dyn::Array equipped = R::list(playerstate, "equipped");
    restoreskillcard(equipped);
    if (inv.equipmentslots) restoregrid(equipped, *inv.equipmentslots);
    if (inv.backpack) restoregrid(R::list(playerstate, "backpack"), *inv.backpack);
    Inventory::reequipplayer();
}

void ContinueSave::restoreextras() const {
    const dyn::Value& P = playerstate;
    // A null record means that this layout was not in use when the run was captured, and that part
    // is left as it is.
    if (const dyn::Value book = R::field(P, "spellbook"); !book.isNull())
        SpellbookState::apply(book);
    if (const dyn::Value deck = R::field(P, "deck"); !deck.isNull()) DeckState::apply(deck);
    auto p = player();
    restorevariables(P, *p);
    restoredice(R::field(P, "stats"), *p);
    ProgressTracking::state().jesterrun = R::integer(P, "jesterrun");
    RunRemixes::sethardmode(R::flag(P, "remixhardmode"));
    restoreremixes(P);
    restoreparty(P);
}

void ContinueSave::applyplayerdata() const {
    const dyn::Value& P = playerstate;
    const auto floor = savedfloor();
    auto node = findnode(R::field(P, "position"));
    // A saved position that matches no node falls back to the floor's start.
    if (!node && floor) node = floor->playerstartposition;
    elements::DungeonRun::state().playerposition = node;
    Game::ui().playeranimationstate = R::integer(P, "animationstate");
    auto p = player();
    // Without a player just the position and animation state are restored, and the seed is left
    // alone.
    if (!p) return;
    restorestats(R::field(P, "stats"), *p);
    p->status.clear();
    for (const dyn::Value& s : R::list(P, "statuseffects"))
        p->addstatus(R::text(s, "type"), R::integer(s, "value"));
    // Done before the equipment: restoreequipment clears the fighter's cards and brings in the
    // saved ones, whatever cards the change leaves behind.
    if (R::flag(P, "isbear")) Game::changeplayertobear(p, false);
    restoreequipment();
    restoreextras();
    // Set last, so that random draws made while rebuilding cannot move the sequence on: play
    // resumes from the captured seed.
    lumenkit::Random::set_seed(currentseed);
}

} // namespace utils
