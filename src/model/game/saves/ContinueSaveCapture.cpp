/*
 * Writes the state of a run in progress into the record's playerstate, floorstate and rulesstate.
 * create fills in starting values; capture then refreshes them from the live globals, floor first
 * and player second, and updatedata does the same and may save afterwards. The helpers each turn
 * one part of the live state into a plain value. capturefloor must store the floor index before it
 * calls savedfloor, which finds the floor through that stored index.
 */
#include <algorithm>

#include "dyn/Dict.h"
#include "elements/dungeon/DungeonBlockType.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/special/Monstermode.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/templates/RemixTemplate.h"
#include "game/data/Mods.h"
#include "game/data/Rules.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/state/RunRemixes.h"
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

std::int32_t currentseed() { return lumenkit::Random::get_seed().value_or(0); }

// The result follows the order of the installed list, and an active id with no installed mod is
// left out.
dyn::Value activemods() {
    dyn::Value out = dyn::Value::array();
    const auto& active = Mods::state().active;
    for (const auto& mod : Mods::state().installed)
        if (std::find(active.begin(), active.end(), mod.id) != active.end())
            out.asArray().push_back(
                R::make({{"id", mod.id}, {"version", mod.modVersion.toString()}}));
    return out;
}

// create passes null to get zeros under the same keys a captured record has. The two experience
// bounds come from the shared LevelProgress state, not from the fighter.
dyn::Value stats(const elements::Fighter* p) {
    const auto& levels = elements::LevelProgress::state();
    auto n = [&](std::int32_t elements::Fighter::*field) { return p ? p->*field : 0; };
    // limitvalue is capped as it is saved: 12 with a limitmax of 10 is stored as 10.
    return R::make({
        {"limitmax", n(&elements::Fighter::limitmax)},
        {"extradice", n(&elements::Fighter::extradice)},
        {"limitvalue", p ? std::min(p->limitvalue, p->limitmax) : 0},
        {"bonusdice", n(&elements::Fighter::bonusdice)},
        {"lastlevelexp", p ? levels.lastlevelexp : 0},
        {"nextlevelexp", p ? levels.nextlevelexp : 0},
        {"hp", n(&elements::Fighter::hp)},
        {"maxhp", n(&elements::Fighter::maxhp)},
        {"dice", n(&elements::Fighter::dice)},
        {"gold", n(&elements::Fighter::gold)},
        {"rolltarget", n(&elements::Fighter::roll_target)},
        {"level", n(&elements::Fighter::level)},
    });
}

dyn::Value griditems(const std::shared_ptr<elements::ItemContainer>& grid) {
    dyn::Value out = dyn::Value::array();
    if (!grid) return out;
    for (const auto& entry : grid->getlistwithpositions())
        if (entry.equipment) out.asArray().push_back(EquipmentState::from(entry));
    return out;
}

// A skill card kept outside the grid is saved with the equipped cards, at cell 0, 0.
void addskillcard(const elements::Fighter& p, dyn::Value& equipped) {
    const auto card = p.getskillcard();
    if (!card) return;
    // Cards are compared by their skill-card text, so a skill card that also lies in the grid is
    // not stored twice; the grid entry, with its real cell, is the one that stays.
    for (const dyn::Value& e : equipped.asArray())
        if (R::text(e, "skillcard") == card->skillcard) return;
    equipped.asArray().push_back(EquipmentState::fromEquipment(*card));
}

dyn::Value statuses(const elements::Fighter& p) {
    dyn::Value out = dyn::Value::array();
    for (const auto& s : p.status)
        if (s) out.asArray().push_back(R::make({{"value", s->value}, {"type", s->type}}));
    return out;
}

dyn::Value remixes() {
    dyn::Value out = dyn::Value::array();
    // An empty slot is saved as null rather than skipped, so remixes keep their positions: three
    // slots with the middle one empty give name, null, name.
    for (const auto& remix : RunRemixes::state().remixes)
        out.asArray().push_back(remix ? R::make({{"name", remix->name}}) : dyn::Value());
    return out;
}

// The finale party's roster, each card with the countdowns it remembers.
dyn::Value partycards() {
    dyn::Value list = dyn::Value::array();
    for (const auto& card : elements::Monstermode::state().cardlist) {
        // Unlike remixes, null entries are dropped here: a null between two cards leaves a list of
        // two.
        if (!card) continue;
        dyn::Value memories = dyn::Value::array();
        for (const auto& m : card->countdownmemory) {
            if (!m) continue;
            dyn::Value r = dyn::Value::object();
            r.asDict().set("iscountdown", m->iscountdown);
            r.asDict().set("countdownvalue", m->countdownvalue);
            r.asDict().set("name", m->name);
            memories.asArray().push_back(r);
        }
        dyn::Value r = dyn::Value::object();
        r.asDict().set("countdownmemory", memories);
        r.asDict().set("hp", card->hp);
        r.asDict().set("maxhp", card->maxhp);
        r.asDict().set("name", card->name);
        r.asDict().set("used", card->used);
        r.asDict().set("skill", card->skill);
        list.asArray().push_back(r);
    }
    return list;
}

// Fills a new map, so keys added to the live one later do not reach the record. A source that is
// not a dictionary gives an empty map.
dyn::Value copiedmap(const dyn::Value& source) {
    dyn::Value out = dyn::Value::map();
    if (source.isDict())
        for (const auto& e : source.asDict().entries()) out.asDict().set(e.first, e.second);
    return out;
}

} // namespace

// Seeds, mods and jesterrun are read from the live state at once; the rest stays at defaults until
// the first capture. The spellbook and deck keys are absent until captureplayer sets them.
void ContinueSave::create(const std::string& character, std::int32_t episode) {
    // The three seeds start out equal; capture later refreshes currentseed and leaves the other
    // two alone.
    startingseed = descendseed = currentseed = utils::currentseed();
    mods = activemods();
    playerstate = R::make({
        {"stats", stats(nullptr)},
        {"customvars", dyn::Value::map()},
        {"position", dyn::Value()},
        {"remixes", dyn::Value::array()},
        {"episode", episode},
        {"currentmonster", ""},
        {"animationstate", 9},
        {"remixhardmode", false},
        {"backpack", dyn::Value::array()},
        {"character", character},
        {"statuseffects", dyn::Value::array()},
        {"monstercards", dyn::Value::array()},
        {"jesterrun", ProgressTracking::state().jesterrun},
        {"equipped", dyn::Value::array()},
        {"isbear", false},
    });
    floorstate = R::make({{"nodes", dyn::Value::array()},
                          {"floor", 0},
                          {"trades", dyn::Value::array()},
                          {"shops", dyn::Value::array()}});
    rulesstate = R::make({{"substitutions", dyn::Value::map()}});
}

// The index comes from the record, not from Game, so the same lookup serves capturing and
// restoring. With four floors, 0 to 3 are in range; -1 or 4 gives null, which callers must handle.
std::shared_ptr<elements::Floor> ContinueSave::savedfloor() const {
    const auto& floors = elements::DungeonRun::state().floor;
    const std::int32_t index = R::integer(floorstate, "floor");
    if (index < 0 || index >= static_cast<std::int32_t>(floors.size())) return nullptr;
    return floors[static_cast<std::size_t>(index)];
}

void ContinueSave::capturefloor() {
    dyn::Dict& f = floorstate.asDict();
    // Has to come before savedfloor, which reads it back; otherwise the nodes of the previously
    // recorded floor would be captured.
    f.set("floor", Game::state().currentfloor);
    dyn::Value nodes = dyn::Value::array(), shops = dyn::Value::array(),
               trades = dyn::Value::array();
    const auto floor = savedfloor();
    if (floor) {
        // Invisible nodes are left out, so restoring does not touch them. Without a floor the
        // three lists are still set, as empty ones, and nothing from an earlier capture lingers.
        for (const auto& node : floor->nodes)
            if (node && node->type != elements::DungeonBlockType::INVISIBLE)
                nodes.asArray().push_back(NodeState::from(*node));
        for (const auto& shop : floor->shops)
            if (shop) shops.asArray().push_back(ShopState::from(*shop));
        for (const auto& trade : floor->trades)
            if (trade) trades.asArray().push_back(TradeState::from(*trade));
    }
    f.set("nodes", nodes);
    f.set("shops", shops);
    f.set("trades", trades);
    // The floor screen is built before the figure is moved onto a new floor's start.
    auto at = elements::DungeonRun::state().playerposition;
    // A position that is null or not among this floor's nodes is replaced by the floor's start.
    // When no floor is found the check is skipped and the current position is recorded as it is.
    if (floor &&
        (!at || std::find(floor->nodes.begin(), floor->nodes.end(), at) == floor->nodes.end()))
        at = floor->playerstartposition;
    playerstate.asDict().set("position", at ? NodeState::nodeid(*at) : dyn::Value());
}

void ContinueSave::captureplayer() {
    dyn::Dict& s = playerstate.asDict();
    s.set("animationstate", Game::ui().playeranimationstate);
    const auto p = Game::player();
    s.set("isbear", p && p->name == "Bear");
    s.set("jesterrun", ProgressTracking::state().jesterrun);
    s.set("stats", stats(p.get()));
    dyn::Value equipped = griditems(Inventory::state().equipmentslots);
    if (p) addskillcard(*p, equipped);
    s.set("statuseffects", p ? statuses(*p) : dyn::Value::array());
    s.set("equipped", equipped);
    s.set("backpack", griditems(Inventory::state().backpack));
    const auto layout = p ? p->layout : elements::EquipmentLayout::EQUIPMENT;
    // At most one of spellbook and deck holds a record; the other is set to null, which clears an
    // earlier capture's value and tells restoreextras to leave that part alone.
    s.set("spellbook",
          layout == elements::EquipmentLayout::SPELLBOOK ? SpellbookState::save() : dyn::Value());
    s.set("deck", layout == elements::EquipmentLayout::DECK ? DeckState::save() : dyn::Value());
    s.set("remixhardmode", RunRemixes::state().hardmode);
    s.set("remixes", remixes());
    rulesstate.asDict().set("substitutions", copiedmap(Rules::state().substitutions));
    s.set("customvars",
          p && p->gamevar ? copiedmap(dyn::Value::map(p->gamevar)) : dyn::Value::map());
    s.set("monstercards", partycards());
    s.set("currentmonster", elements::Monstermode::state().currentmonster);
}

void ContinueSave::capture() {
    currentseed = utils::currentseed();
    capturefloor();
    captureplayer();
}

// The record in memory is refreshed even while holdwrites is set; just the call to save is held
// back.
void ContinueSave::updatedata() {
    capture();
    if (!state().holdwrites) save();
}

} // namespace utils
