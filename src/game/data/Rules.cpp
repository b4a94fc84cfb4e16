/*
 * Holds the rules that change from run to run and applies those that alter a run already under
 * way. Many setters only record a value that other code reads later, while others also rework the
 * player's cards, the level-up rewards, the map and the shops at once. reset() puts the state back
 * to its starting values and belongs before a run's own changes, since it wipes what was set
 * earlier. Part of the dice stacking state lives in Game::state(), so the methods that touch it
 * write to both places. reflection() opens the fields and methods to scripts.
 */
#include "game/data/Rules.h"

#include <algorithm>
#include <utility>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "elements/dungeon/DungeonRun.h"
#include "elements/dungeon/Floor.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/GadgetPublic.h"
#include "elements/rewards/ItemContainer.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/rewards/Shop.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/state/Inventory.h"
#include "game/state/RunRemixes.h"
#include "lumenkit/Random.h"
#include "game/data/Status.h"

namespace {

// Both grids emptied and every card given back, so that each lands by its new size.
void regivegrids() {
    auto& inv = Inventory::state();
    // With no backpack there is nothing to lay out. The equipment slots are used unchecked below,
    // so they must exist whenever the backpack does.
    if (!inv.backpack) return;
    // Both grids are read before either is emptied, or their cards would be lost. Equipped cards
    // come first in the combined list and so are handed out before the packed ones.
    auto cards = inv.equipmentslots->getlist();
    const auto packed = inv.backpack->getlist();
    cards.insert(cards.end(), packed.begin(), packed.end());
    inv.equipmentslots->empty();
    inv.backpack->empty();
    for (const auto& card : cards) Game::smartgiveequipmenttoplayer(card);
}

// The level-up equipment rewards offer the upgraded card instead; with skipupgraded, names
// already ending in "+" stay.
void upgradeequipmentrewards(bool skipupgraded) {
    // Taken by reference, so that the assignment below replaces the entry in the shared list and
    // not a local copy.
    for (auto& reward : elements::LevelProgress::state().leveluprewards) {
        if (!reward || reward->type != "equipment") continue;
        if (skipupgraded && !reward->rewardname.empty() && reward->rewardname.back() == '+')
            continue;
        // The old reward is released before its replacement takes the slot. The level is carried
        // over: a "Sword" reward at level 3 becomes "Sword+" at level 3.
        reward->dispose();
        reward = std::make_shared<elements::LevelUpReward>("equipment", reward->level,
                                                           reward->rewardname + "+");
    }
}

// Collects the shops of all floors into a list of its own. The shops themselves are shared with
// the floors, so a change made through this list shows on the map. Floors that are null are passed
// over.
std::vector<std::shared_ptr<elements::Shop>> dungeonshops() {
    std::vector<std::shared_ptr<elements::Shop>> out;
    for (const auto& floor : elements::DungeonRun::state().floor)
        if (floor) out.insert(out.end(), floor->shops.begin(), floor->shops.end());
    return out;
}

} // namespace

// The object keeps its address for the whole program, and reset() assigns into it, so pointers
// bound by reflection() stay good.
Rules::State& Rules::state() {
    static State s;
    return s;
}

// Starts the rules afresh for a new run. Until it has been called, the state holds the plain
// defaults of State, which are not all the values set here.
void Rules::reset() {
    State& s = state();
    // This has to come first, because it wipes every field. The lines after it set the rules whose
    // starting value is written out here, and a new rule of that kind needs its own line among
    // them.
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
    // Written directly and not through inventor_setgadgets(), so the gadget card is not refitted
    // during a reset.
    s._inventor_gadgets = 1;
    s.levelup_giveleveluprewards = true;
    s.equipmentrechargesbetweenturns = true;
    s.curseodds = 50;
    s.alternatedodgeodds = 50;
    s.lowhpmusic = true;
    s.includerareenemies = true;
    // These flags sit outside Rules::State, so the assignment above does not touch them. Without
    // these lines, dice stacking would carry over from the last run.
    Game::State& g = Game::state();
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

// Switches the custom range on and replaces any earlier one. The flag is set whatever the list
// holds, and reset() takes both back.
void Rules::enemydicerange(const std::vector<std::int32_t>& range) {
    state().modifyenemydicerange = true;
    state().actualenemydicerange = range;
}

void Rules::playerdicerange(const std::vector<std::int32_t>& range) {
    state().modifyplayerdicerange = true;
    state().actualplayerdicerange = range;
}

// Replaces the earlier list and does not add to it, so all names must come in one call.
void Rules::excludeenemies(const std::vector<std::string>& names) {
    state().excludedenemies = names;
}
// Also replaces the whole list. Gamedata::randomenemylist() reads it only when includerareenemies
// is off, to let one of the named rare enemies in.
void Rules::includeenemies(const std::vector<std::string>& names) {
    state().includedenemies = names;
}

// Adds to the list, so several statuses can be switched on one after another. Adding one twice
// changes nothing, since hasalternate() only asks whether it is there.
void Rules::setalternate(const std::string& status) { state().alternatestatus.push_back(status); }

// Says whether a status is to be replaced by its alternate form. The status must be listed, by
// name or through the catch-all, and a status template must exist under the alternate prefix
// followed by its name. The list is compared exactly, case included, while the template lookup
// ignores case. With an empty status table the answer is false.
bool Rules::hasalternate(const std::string& status) {
    const auto& list = state().alternatestatus;
    auto has = [&](std::string_view s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    };
    if (!has(status) && !has(Status::ALL)) return false;
    // The catch-all alone is not enough: when it is listed, a status without an alternate template
    // still gives false.
    return Gamedata::getstatustemplate(std::string(Status::ALTERNATE) + status) != nullptr;
}

// Sets the fixed dice sequence for the player, or switches it off when the sequence is empty.
void Rules::stackplayerdice(const std::vector<std::vector<std::int32_t>>& sequence,
                            bool resetsequence, bool loopsequence) {
    Game::State& g = Game::state();
    if (sequence.empty()) {
        g.rules_stackplayerdice = false;
        state()._stackplayerdice.clear();
        // Switching off overrides the caller's two options, so the lines below store false for
        // both whatever was passed.
        resetsequence = loopsequence = false;
    } else {
        g.rules_stackplayerdice = true;
        state()._stackplayerdice = sequence;
    }
    g.rules_stackplayerdice_resetsequence = resetsequence;
    g.rules_stackplayerdice_loopsequence = loopsequence;
}

// Stores the sequence and switches stacking on whatever it holds, so an empty sequence is no off
// switch here as it is for the player. reset() clears the flag.
void Rules::stackenemydice(const std::vector<std::vector<std::int32_t>>& sequence,
                           bool resetsequence, bool loopsequence) {
    Game::State& g = Game::state();
    state()._stackenemydice = sequence;
    g.rules_stackenemydice = true;
    g.rules_stackenemydice_resetsequence = resetsequence;
    g.rules_stackenemydice_loopsequence = loopsequence;
}

// The three lists run in parallel: the entries at one index describe one status, its amount and
// whether it is for the first turn only. They must grow together, or later entries would be paired
// with the wrong values. Adding a status twice makes two entries and does not sum the amounts.
void Rules::addplayerinnatestatus(const std::string& status, std::int32_t amount,
                                  bool firstturnonly) {
    State& s = state();
    s.playerinnatestat.push_back(status);
    s.playerinnatestatamount.push_back(amount);
    s.playerinnatestat_firstturnonly.push_back(firstturnonly);
}

// Keeps three parallel lists for enemies under the same rule: one push to each per call.
void Rules::addenemyinnatestatus(const std::string& status, std::int32_t amount,
                                 bool firstturnonly) {
    State& s = state();
    s.enemyinnatestat.push_back(status);
    s.enemyinnatestatamount.push_back(amount);
    s.enemyinnatestat_firstturnonly.push_back(firstturnonly);
}

// Maps the name of a script point to the live list behind it, or to null for an unknown name.
// Names are compared exactly, case included. A new point needs a row here and a mention in the
// error text of addextrascript().
dyn::SharedList<std::string>* Rules::extrascriptlist(const std::string& hook) {
    State& s = state();
    const std::pair<const char*, dyn::SharedList<std::string>*> hooks[] = {
        {"startcombat", &s.extrascript_startcombat},
        {"aftercombat", &s.extrascript_aftercombat},
        {"beforestartturn", &s.extrascript_beforestartturn},
        {"onstartturn", &s.extrascript_onstartturn},
        {"endturn", &s.extrascript_endturn},
        {"playerequipmentuse", &s.extrascript_playerequipmentuse},
        {"enemyequipmentuse", &s.extrascript_enemyequipmentuse},
    };
    for (const auto& [name, list] : hooks)
        if (hook == name) return list;
    return nullptr;
}

void Rules::addextrascript(const std::string& script, const std::string& hook) {
    dyn::SharedList<std::string>* list = extrascriptlist(hook);
    // Raised before anything is stored, so a misspelt point leaves the rules unchanged.
    if (list == nullptr)
        throw dyn::Error("Error: Cannot appent script \"" + script + "\" to \"" + hook +
                         "\" - not a valid script point.\n (valid: startcombat, aftercombat, "
                         "beforestartturn, onstartturn, endturn, playerequipmentuse, "
                         "enemyequipmentuse)");
    // Scripts pile up in the order they were added, and the same script added twice is kept twice.
    list->push_back(script);
}

void Rules::addsuperenemies(std::int32_t level) {
    // Any other level raises an error, and the dungeon is left as it was.
    if (level != 2)
        throw dyn::Error("Error: Rules.addsuperenemies() is only implemented for 2 right now");
    elements::DungeonRun::addsuperenemies();
}

void Rules::inventor_setgadgets(std::int32_t count) {
    // An unchanged count returns early, so the card is not refitted for nothing.
    if (count == state()._inventor_gadgets) return;
    // Stored before the card is fitted, so that the new count is already in place when fitcard()
    // runs.
    state()._inventor_gadgets = count;
    elements::GadgetPublic::fitcard();
}

// Unlike switchtoitllbefine(), this passes false to the reward upgrade, so rewards whose names
// already end in "+" are not left out.
void Rules::makeallequipmentbig() {
    regivegrids();
    state().bigequipmentmode = true;
    upgradeequipmentrewards(false);
    for (const auto& shop : dungeonshops()) shop->upgradeequipment();
}

// Shuffles the equipment names once and passes that same list to each shop in turn, so the shops
// do not each get a shuffle of their own.
void Rules::mixedupshops() {
    auto names = Game::getequipmentlist();
    lumenkit::Random::shuffle(names);
    for (const auto& shop : dungeonshops()) shop->mixup(names);
}

// Replaces one kind of thing on the map by another, both for what already exists and for later
// lookups. The pair is recorded for substitution(), then the current dungeon is changed, then the
// shops that the player has not visited.
void Rules::substitute(const std::string& from, const std::string& to) {
    State& s = state();
    // The map is created on first use. Giving the same name again overwrites its earlier target.
    if (!s.substitutions.isMap()) s.substitutions = dyn::Value::map();
    s.substitutions.asDict().set(from, dyn::Value(to));
    elements::DungeonRun::substitute(from, to);
    // A visited shop keeps what it offered.
    for (const auto& shop : dungeonshops()) {
        // A shop refers to its node weakly, so the node may be gone. Such a shop counts as
        // unvisited and is changed too.
        const auto node = shop->node.lock();
        if (!node || !node->visited) shop->substitute(from, to);
    }
}

// Looks a name up once and does not follow chains: with "a" to "b" and "b" to "c" recorded, "a"
// gives "b". Null means there is no replacement. The result points into the live map, so it should
// be used at once and not kept across substitute() or reset().
const dyn::Value* Rules::substitution(const std::string& name) {
    const dyn::Value& map = state().substitutions;
    return map.isDict() ? map.asDict().find(name) : nullptr;
}

// Swaps the player's skill card for "Finders Keepers" and clears the item nodes from the dungeon.
// The second part also happens when there is no player fighter.
void Rules::switchtofinderskeepers() {
    if (const auto player = std::dynamic_pointer_cast<elements::Fighter>(Game::get_player())) {
        if (const auto skill = player->getskillcard()) {
            auto& cards = player->equipment;
            // The skill card must be among the player's equipment, because erase needs an element
            // that exists. The local skill still refers to the card afterwards, so it can be
            // disposed of.
            cards.erase(std::find(cards.begin(), cards.end(), skill));
            skill->dispose();
        }
        player->hasstolencard = false;
        // Creation can yield nothing, and then the player goes on without a skill card and no null
        // enters the equipment.
        if (auto card = player->createskillcard("Finders Keepers", {}))
            player->equipment.push_back(std::move(card));
    }
    elements::DungeonRun::clearitemnodes();
}

// Turns on upgraded equipment for the player, so upgrades on the map give way to copy shops.
// Rewards follow suit, but those already ending in "+" stay: "Sword" becomes "Sword+", while
// "Axe+" is left alone.
void Rules::switchtoitllbefine() {
    state().upgradeplayerequipment = true;
    substitute("upgrade", "copyshop");
    upgradeequipmentrewards(true);
}

// Binds a field under its own member name, so renaming a member of State also changes the name
// that scripts use.
#define ROLLMIRE_FIELD(n) .staticField(#n, &s.n)

// Builds the script view once. Scripts read and write the fields through their addresses, so a
// plain field assignment runs none of the setters' extra work: setting _inventor_gadgets this way
// does not refit the card.
const dyn::Class& Rules::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        State& s = state();
        // One entry per parameter, in order. A script that gives only the status gets an amount of
        // 1 that is not limited to the first turn.
        const std::vector<dyn::Value> innateDefaults = {dyn::Value(), dyn::Value(1),
                                                        dyn::Value(false)};
        // With only a sequence given, dice stacking loops and does not reset, which matches the
        // flags that reset() sets. Each defaults() call belongs to the method named just before
        // it, so the two must stay together in the chain.
        const std::vector<dyn::Value> stackDefaults = {dyn::Value(), dyn::Value(false),
                                                       dyn::Value(true)};
        return dyn::ClassBuilder<Rules>("Rules")
            .staticMethod("reset", &Rules::reset)
            .staticMethod("excludeenemies", &Rules::excludeenemies)
            .staticMethod("includeenemies", &Rules::includeenemies)
            .staticMethod("switchtofinderskeepers", &Rules::switchtofinderskeepers)
            .staticMethod("mixedupshops", &Rules::mixedupshops)
            .staticMethod("switchtoitllbefine", &Rules::switchtoitllbefine)
            .staticMethod("addsuperenemies", &Rules::addsuperenemies)
            .staticMethod("makeallequipmentbig", &Rules::makeallequipmentbig)
            .staticMethod("setalternate", &Rules::setalternate)
            .staticMethod("hasalternate", &Rules::hasalternate)
            .staticMethod("addextrascript", &Rules::addextrascript)
            .staticMethod("inventor_setgadgets", &Rules::inventor_setgadgets)
            .staticMethod("substitute", &Rules::substitute)
            .staticMethod("addplayerinnatestatus", &Rules::addplayerinnatestatus)
            .defaults(innateDefaults)
            .staticMethod("addenemyinnatestatus", &Rules::addenemyinnatestatus)
            .defaults(innateDefaults) ROLLMIRE_FIELD(playerpoisondelta)
                ROLLMIRE_FIELD(enemypoisondelta) ROLLMIRE_FIELD(upgradeplayerequipment)
                    ROLLMIRE_FIELD(upgradeenemyequipment) ROLLMIRE_FIELD(enemyhpadjust)
                        ROLLMIRE_FIELD(enemiescanthrowdice) ROLLMIRE_FIELD(hpchangeonlevelup)
                            ROLLMIRE_FIELD(playerinnatestat) ROLLMIRE_FIELD(playerinnatestatamount)
                                ROLLMIRE_FIELD(playerinnatestat_firstturnonly)
                                    ROLLMIRE_FIELD(enemyinnatestat)
                                        ROLLMIRE_FIELD(enemyinnatestatamount)
                                            ROLLMIRE_FIELD(enemyinnatestat_firstturnonly)
            .staticMethod("stackplayerdice", &Rules::stackplayerdice)
            .defaults(stackDefaults) ROLLMIRE_FIELD(_stackplayerdice)
            .staticMethod("stackenemydice", &Rules::stackenemydice)
            .defaults(stackDefaults) ROLLMIRE_FIELD(_stackenemydice) ROLLMIRE_FIELD(
                burningdicecost) ROLLMIRE_FIELD(alternateshockcost) ROLLMIRE_FIELD(shocktype)
                ROLLMIRE_FIELD(mimiccurse) ROLLMIRE_FIELD(monstermode) ROLLMIRE_FIELD(
                    robot_startingcpu) ROLLMIRE_FIELD(robot_nogoingback)
                    ROLLMIRE_FIELD(robot_requestodds) ROLLMIRE_FIELD(robot_errorpenalty) ROLLMIRE_FIELD(
                        witch_randomspellslot) ROLLMIRE_FIELD(inventor_inspiration)
                        ROLLMIRE_FIELD(inventor_blindinspiration) ROLLMIRE_FIELD(
                            _inventor_gadgets) ROLLMIRE_FIELD(inventor_equipmentrust)
                            ROLLMIRE_FIELD(levelup_giveleveluprewards) ROLLMIRE_FIELD(
                                bonusdamage) ROLLMIRE_FIELD(ignitedice) ROLLMIRE_FIELD(igniterange)
                                ROLLMIRE_FIELD(limitbreakcost) ROLLMIRE_FIELD(
                                    equipmentrechargesbetweenturns) ROLLMIRE_FIELD(superenemieslevel2)
                                    ROLLMIRE_FIELD(superenemieslevel3) ROLLMIRE_FIELD(
                                        superenemieslevel4) ROLLMIRE_FIELD(superenemieslevel5)
                                        ROLLMIRE_FIELD(doublechests) ROLLMIRE_FIELD(remix) ROLLMIRE_FIELD(
                                            curseodds) ROLLMIRE_FIELD(alternatedodgeodds)
                                            ROLLMIRE_FIELD(bigequipmentmode) ROLLMIRE_FIELD(
                                                destroymatchingdice) ROLLMIRE_FIELD(lowhpmusic)
                                                ROLLMIRE_FIELD(includerareenemies) ROLLMIRE_FIELD(
                                                    substitutions) ROLLMIRE_FIELD(excludedenemies)
                                                    ROLLMIRE_FIELD(includedenemies) ROLLMIRE_FIELD(
                                                        extrascript_startcombat)
                                                        ROLLMIRE_FIELD(extrascript_aftercombat) ROLLMIRE_FIELD(
                                                            extrascript_beforestartturn)
                                                            ROLLMIRE_FIELD(extrascript_onstartturn)
                                                                ROLLMIRE_FIELD(extrascript_endturn)
                                                                    ROLLMIRE_FIELD(
                                                                        extrascript_playerequipmentuse)
                                                                        ROLLMIRE_FIELD(
                                                                            extrascript_enemyequipmentuse)
                                                                            ROLLMIRE_FIELD(
                                                                                alternatestatus)
                                                                                ROLLMIRE_FIELD(
                                                                                    jackpotskills)
                                                                                    ROLLMIRE_FIELD(
                                                                                        jackpotskills_lowodds)
            .staticMethod("enemydicerange", &Rules::enemydicerange)
            .staticMethod("playerdicerange", &Rules::playerdicerange)
                ROLLMIRE_FIELD(modifyenemydicerange) ROLLMIRE_FIELD(actualenemydicerange)
                    ROLLMIRE_FIELD(modifyplayerdicerange) ROLLMIRE_FIELD(actualplayerdicerange)
            .build();
    }();
    return cls;
}

#undef ROLLMIRE_FIELD
