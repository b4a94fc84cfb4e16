/*
 * Runs card, fighter and episode scripts for the real game. Scripts used as actions go through
 * actionexecute, whose string overloads load a script object or reuse a kept one and pass it to
 * the overload that sets the context and executes. Scripts tied to game events go through
 * rungamescript, which builds a new object each time and lets ScriptRoles decide who is self and
 * target. Both set state().duringturn before executing, and rungamescript reports failure from
 * state().error.
 */
#include <memory>
#include <string>
#include <vector>

#include "dyn/Value.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/script/RollmireScript.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/turns/Fight.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "game/script/ScriptFunctions.h"
#include "game/script/ScriptRoles.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "kit/log/Log.h"

namespace {

using elements::Dice;
using elements::Equipment;
using elements::Fighter;
using elements::RollmireScript;

dyn::Value dicelist(const std::vector<std::shared_ptr<Dice>>& dice) {
    dyn::Array list;
    list.reserve(dice.size());
    for (const auto& d : dice) list.push_back(dyn::Value::instance(d));
    return dyn::Value::array(std::move(list));
}

// A doubles card used with a matching pair reads one die's face, not the sum.
std::int32_t dvalue(const std::vector<std::shared_ptr<Dice>>& dice, const Equipment* e,
                    std::int32_t total) {
    // Dice 4 and 4 on a doubles card give 4 although the total is 8; dice 3 and 5 give the total,
    // 8. Any other number of dice, or a null die, also falls back to the total.
    if (e && e->needsdoubles && dice.size() == 2 && dice[0] && dice[1] &&
        dice[0]->basevalue == dice[1]->basevalue)
        return dice[0]->basevalue;
    return total;
}

// Whose script runs, as its errors name it: the card, else the fighter.
std::string ownerof(const Equipment* card, const Fighter* self) {
    if (card) return "card " + card->name;
    return self ? "fighter " + self->name : "";
}

// The episode's rule scripts have neither card nor fighter: their episode owns them.
std::string ownerof(const std::string& kind, const Equipment* card, const Fighter* self) {
    // The episode is named for the kinds startgame and changefloor, and then only with no card, no
    // fighter and an active episode. Otherwise the overload above answers, with an empty string
    // when there is neither card nor fighter.
    const auto& episode = RunEpisode::state().activeepisode;
    if (card || self || !episode || (kind != "startgame" && kind != "changefloor"))
        return ownerof(card, self);
    return "episode " + episode->episodename;
}

// Player and Monster are read from Game at the time of the call and ignore the fighter passed in;
// Passed is the one case that uses it.
std::shared_ptr<Fighter> who(ScriptRoles::Who w, const dyn::InstancePtr& passed) {
    switch (w) {
    case ScriptRoles::Who::Passed: return Fighter::of(passed);
    case ScriptRoles::Who::Player: return Game::player();
    case ScriptRoles::Who::Monster: return Game::monster();
    }
    return nullptr;
}

// Gives the script its fighters twice, as fields for the object's own operations and as variables
// for the script text. The two have to agree, so change them together.
void setroles(RollmireScript& s, const std::string& kind, const dyn::InstancePtr& passed,
              const dyn::InstancePtr& card) {
    // A null fighter counts as not being the player, so side-based kinds then take the monster as
    // the passed side.
    const bool passedisplayer = passed && passed == Game::get_player();
    const ScriptRoles::Roles roles = ScriptRoles::of(kind, passedisplayer);
    auto self = who(roles.self, passed);
    auto target = who(roles.target, passed);
    s.self = self;
    s.target = target;
    s.set("self", dyn::Value::instance(self));
    s.set("target", dyn::Value::instance(target));
    // Gives null when no card was passed or the instance is of another class.
    auto e = std::dynamic_pointer_cast<Equipment>(card);
    // The variable is set in either case, so a script of a kind without a card reads null under
    // this name.
    s.set("e", roles.evariable ? dyn::Value::instance(e) : dyn::Value());
    if (roles.efield) s.e = e;
    // For the kind snap_3 the variable is 3; when no number can be read after the underscore it is
    // null.
    if (kind.starts_with("snap_")) {
        auto n = ScriptRoles::snapnumber(kind);
        s.set("snap", n ? dyn::Value(*n) : dyn::Value());
    }
}

// Cards used up by the inventor's rust rule start the run with that many uses.
void rustequipment() {
    // Zero or less means the rule is off and the cards keep their own counts.
    const std::int32_t rust = Rules::state().inventor_equipmentrust;
    if (rust <= 0) return;
    if (auto player = Game::player())
        for (const auto& card : player->equipment)
            if (card) card->totalusesremaining = rust;
}

} // namespace

// The result is never null. After a failed construction it comes back without constants and
// functions, so callers test its interp before running it.
Script::ScriptPtr Script::load(const std::string& script) {
    auto loaded = std::make_shared<RollmireScript>(script);
    // Known to the cycle collector from the start: a card keeping it may be tied to it.
    (void)dyn::Value::instance(loaded);
    if (state().error) return loaded;
    loadallconstants(*loaded);
    loadallfunctions(*loaded);
    return loaded;
}

// Sets the whole context anew on each call, because the same object may have served another card,
// fighter or turn before. The caller must pass an object that still has its interp.
dyn::Value Script::actionexecute(RollmireScript& script, const FighterPtr& self,
                                 const FighterPtr& target, std::int32_t totaldicevalue,
                                 const std::vector<DicePtr>& actualdice, const CardPtr& e,
                                 const CardPtr& underlyingequipment) {
    script.self = self;
    script.target = target;
    script.totaldicevalue = totaldicevalue;
    script.actualdice = actualdice;
    script.e = e;
    script.underlyingequipment = underlyingequipment;
    script.owner = ownerof(e.get(), self.get());
    // A kept object may have been loaded in an earlier turn, so the turn count is refreshed here.
    script.set("turn", dyn::Value(elements::Fight::state().turncount));
    script.set("self", dyn::Value::instance(self));
    script.set("target", dyn::Value::instance(target));
    // The variable follows the doubles rule of dvalue, while the field totaldicevalue keeps the
    // plain total: for two fours they are 4 and 8.
    script.set("d", dyn::Value(dvalue(actualdice, e.get(), totaldicevalue)));
    script.set("actualdice", dicelist(actualdice));
    script.set("e", dyn::Value::instance(e));
    state().duringturn = true;
    // The result is taken before the variables are cleared, since the script may have computed it
    // from them.
    dyn::Value result = script.execute();
    // A card keeps its script object: the fighters and the card must not be kept through it.
    for (const char* name : {"self", "target", "actualdice", "e"}) script.set(name, dyn::Value());
    // The field has its own list of the dice, apart from the variable cleared above.
    script.actualdice.clear();
    return result;
}

// For one-off runs: the script object is loaded for this call and not handed back.
dyn::Value Script::actionexecute(const std::string& script, const dyn::InstancePtr& self,
                                 const dyn::InstancePtr& target, std::int32_t totaldicevalue,
                                 const std::vector<DicePtr>& actualdice, const CardPtr& e,
                                 const CardPtr& underlyingequipment) {
    if (ScriptRoles::blank(script)) return dyn::Value();
    const ScriptPtr loaded = load(script);
    // Without an interpreter there is nothing to run, and the caller gets null just as for a blank
    // script.
    if (!loaded->interp) return dyn::Value();
    return actionexecute(*loaded, Fighter::of(self), Fighter::of(target), totaldicevalue,
                         actualdice, e, underlyingequipment);
}

// The runner is both input and output: the caller's slot keeps the loaded object between calls,
// which saves loading the same text again.
dyn::Value Script::actionexecute(dyn::InstancePtr& runner, const std::string& script,
                                 const dyn::InstancePtr& self, const dyn::InstancePtr& target,
                                 std::int32_t totaldicevalue,
                                 const std::vector<DicePtr>& actualdice, const CardPtr& e,
                                 const CardPtr& underlyingequipment) {
    if (ScriptRoles::blank(script)) return dyn::Value();
    auto kept = std::dynamic_pointer_cast<RollmireScript>(runner);
    // A null runner or one of another class casts to null and is replaced, as is one loaded from
    // different text.
    if (!kept || kept->script != script) {
        kept = load(script);
        // Stored even when loading failed, so the same text is not loaded again on the next call;
        // the check below then returns null.
        runner = kept;
    }
    if (!kept->interp) return dyn::Value();
    return actionexecute(*kept, Fighter::of(self), Fighter::of(target), totaldicevalue, actualdice,
                         e, underlyingequipment);
}

// Returns true when the script is blank or ran without an error, false when the error flag is set
// after building or after running. The number in d reaches the script unchanged, with no doubles
// rule.
bool Script::rungamescript(const std::string& script, const std::string& kind,
                           const dyn::InstancePtr& fighter, const dyn::InstancePtr& equipment,
                           double d) {
    if (ScriptRoles::blank(script)) return true;
    auto s = std::make_shared<RollmireScript>(script);
    if (state().error) {
        kit::log::Log::error("Script error in " + kind + " script");
        return false;
    }
    loadallconstants(*s);
    loadallfunctions(*s);
    // Roles come after the constants and functions are loaded, and before the owner text and the
    // run.
    setroles(*s, kind, fighter, equipment);
    s->owner = kind + " script of " +
               ownerof(kind, std::dynamic_pointer_cast<Equipment>(equipment).get(),
                       Fighter::of(fighter).get());
    s->set("d", dyn::Value(d));
    s->set("actualdice", dyn::Value::array());
    ScriptFunctions::init(*s);
    state().duringturn = false;
    s->execute();
    // Done after the script, so cards that it has just put in the player's equipment get the count
    // too.
    if (kind == "startgame") rustequipment();
    if (state().error) kit::log::Log::error("Script error in " + kind + " script");
    return !state().error;
}

// Runs the echo scripts of a fighter's ready cards, then the status effect tied to card use. Does
// nothing when the instance is not a fighter.
void Script::callechoscripts(const dyn::InstancePtr& who, const std::string& source) {
    auto f = Fighter::of(who);
    if (!f) return;
    // An echo may change the list it walks.
    const std::vector<CardPtr> cards = f->equipment;
    for (const CardPtr& card : cards)
        if (card && card->ready && !card->scriptonanyequipmentuse.empty())
            rungamescript(card->scriptonanyequipmentuse, "echoscript", who, card, 0);
    // The counter moves only for the source equipment, and the status test comes first because its
    // value is read through the pointer on the next line.
    if (source != "equipment" || !f->hasstatus("cpuvirus")) return;
    Game::adjustrobotcounter(f, f->getstatus("cpuvirus")->value);
}
