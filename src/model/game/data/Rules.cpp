/*
 * Changes the run's rule fields on request and publishes those fields and operations by name for
 * scripts. The operations write to the one State behind state(), and the dice-stacking ones also
 * set flags in Game::state(), so a rule may be spread over both objects. reflection() binds the
 * names to the addresses of the fields in that same State, so a script that sets a field and an
 * operation called from C++ act on the same data.
 */
#include "game/data/Rules.h"

#include <algorithm>
#include <utility>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/data/Status.h"

// The flag and the list are set together, and a new range replaces the earlier one. An empty range
// still raises the flag; reset() lowers it.
void Rules::enemydicerange(const std::vector<std::int32_t>& range) {
    state().modifyenemydicerange = true;
    state().actualenemydicerange = range;
}

// The player's counterpart of enemydicerange(), with its own flag and list, so one side's dice can
// be changed without the other's.
void Rules::playerdicerange(const std::vector<std::int32_t>& range) {
    state().modifyplayerdicerange = true;
    state().actualplayerdicerange = range;
}

// Replaces the whole list, so a second call drops the names of the first; pass all the names at
// once.
void Rules::excludeenemies(const std::vector<std::string>& names) {
    state().excludedenemies = names;
}
// Replaces the list as excludeenemies() does. The two lists are independent, and a name put in
// both stays in both.
void Rules::includeenemies(const std::vector<std::string>& names) {
    state().includedenemies = names;
}

// Appends, unlike the enemy lists above, so calls add up. A status added twice is stored twice,
// which makes no difference to hasalternate(), as it asks only whether the status is there.
void Rules::setalternate(const std::string& status) { state().alternatestatus.push_back(status); }

// Two things must hold: the status itself or Status::ALL has been added, and a status template
// exists under the name made of Status::ALTERNATE followed by the status. The second test keeps
// Status::ALL from claiming an alternate for a status that has none.
bool Rules::hasalternate(const std::string& status) {
    const auto& list = state().alternatestatus;
    auto has = [&](std::string_view s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    };
    if (!has(status) && !has(Status::ALL)) return false;
    return Gamedata::getstatustemplate(std::string(Status::ALTERNATE) + status) != nullptr;
}

void Rules::stackplayerdice(const std::vector<std::vector<std::int32_t>>& sequence,
                            bool resetsequence, bool loopsequence) {
    Game::RunState& g = Game::state();
    // An empty sequence switches the rule off. Both options are then forced to false whatever the
    // caller passed, which differs from the state after reset(), where looping is true.
    if (sequence.empty()) {
        g.rules_stackplayerdice = false;
        state()._stackplayerdice.clear();
        resetsequence = loopsequence = false;
    } else {
        g.rules_stackplayerdice = true;
        state()._stackplayerdice = sequence;
    }
    g.rules_stackplayerdice_resetsequence = resetsequence;
    g.rules_stackplayerdice_loopsequence = loopsequence;
}

// Replaces the enemy's sequence and turns the rule on whatever the sequence's length; reset() is
// what turns it off. The sequence lives in State and the three flags in Game::state(), so both
// must be written for the rule to be complete.
void Rules::stackenemydice(const std::vector<std::vector<std::int32_t>>& sequence,
                           bool resetsequence, bool loopsequence) {
    Game::RunState& g = Game::state();
    state()._stackenemydice = sequence;
    g.rules_stackenemydice = true;
    g.rules_stackenemydice_resetsequence = resetsequence;
    g.rules_stackenemydice_loopsequence = loopsequence;
}

// The three lists are read by shared position, so every call must append to all of them. Adding
// "a" with 2 and then "a" with 1 gives two entries, with amounts 2 and 1; they are not merged.
void Rules::addplayerinnatestatus(const std::string& status, std::int32_t amount,
                                  bool firstturnonly) {
    State& s = state();
    s.playerinnatestat.push_back(status);
    s.playerinnatestatamount.push_back(amount);
    s.playerinnatestat_firstturnonly.push_back(firstturnonly);
}

// Keeps the enemy's three lists in step in the same way; an entry added to one of them alone would
// shift the amounts and flags of later entries.
void Rules::addenemyinnatestatus(const std::string& status, std::int32_t amount,
                                 bool firstturnonly) {
    State& s = state();
    s.enemyinnatestat.push_back(status);
    s.enemyinnatestatamount.push_back(amount);
    s.enemyinnatestat_firstturnonly.push_back(firstturnonly);
}

// Finds the list of a hook by its exact name, letter case included, or gives nullptr for an
// unknown one. The pointer leads into the shared State and is not the caller's to delete. A new
// hook needs a row here, a field in State, a line in reflection() and a mention in the error text
// of addextrascript().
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
    // The hook is resolved before anything is stored, so a wrong name throws and leaves the lists
    // as they were. Scripts are kept in the order added, duplicates included.
    dyn::SharedList<std::string>* list = extrascriptlist(hook);
    if (list == nullptr)
        throw dyn::Error("Error: Cannot appent script \"" + script + "\" to \"" + hook +
                         "\" - not a valid script point.\n (valid: startcombat, aftercombat, "
                         "beforestartturn, onstartturn, endturn, playerequipmentuse, "
                         "enemyequipmentuse)");
    list->push_back(script);
}

// Until the first substitute() call the value is null and not a map, hence the test before
// asDict(). The lookup takes one step: with "a" to "b" and "b" to "c" recorded, "a" gives "b". The
// result points at the stored value, so do not keep it across a later substitute() or reset().
const dyn::Value* Rules::substitution(const std::string& name) {
    const dyn::Value& map = state().substitutions;
    return map.isDict() ? map.asDict().find(name) : nullptr;
}

// Registers a field under its own C++ name, so renaming a field also changes the name scripts must
// use. It needs a local variable s that refers to the State, and is undefined again after its one
// user.
#define ROLLMIRE_FIELD(n) .staticField(#n, &s.n)

const dyn::Class& Rules::reflection() {
    // Built at the first call and kept for the life of the program. The table holds addresses of
    // fields inside the State, which stay right because reset() assigns new values into the same
    // object and does not replace it.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        State& s = state();
        // One entry per parameter, in order: the null stands for status, which has no default,
        // then amount 1 and firstturnonly false. A method pointer carries no default arguments, so
        // these must be kept equal to those in the header.
        const std::vector<dyn::Value> innateDefaults = {dyn::Value(), dyn::Value(1),
                                                        dyn::Value(false)};
        // The same for the dice sequences: no default for sequence, then resetsequence false and
        // loopsequence true, as the header declares.
        const std::vector<dyn::Value> stackDefaults = {dyn::Value(), dyn::Value(false),
                                                       dyn::Value(true)};
        // The strings are the names that scripts call. Each defaults() is written directly after
        // the method it belongs to, so a new entry must not be put between the two.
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
