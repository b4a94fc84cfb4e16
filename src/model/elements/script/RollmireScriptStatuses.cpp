/*
 * Carries out the script words that give, read and remove statuses and jinxes. inflict and
 * inflictself pick the fighter from the script's own target or self, then hand over to
 * internalstatusinflict, which also takes an explicit fighter. Amounts arrive as loose script
 * values: a number, a text that starts with one, or the word "all", which is tested before any
 * number is parsed. A missing fighter raises a dyn::Error that names the operation.
 */
#include <algorithm>

#include "dyn/Error.h"
#include "dyn/Std.h"
#include "elements/fighter/Fighter.h"
#include "elements/script/RollmireScript.h"
#include "elements/statuses/StatusEffect.h"
#include "game/data/Cells.h"
#include "game/data/Rules.h"
#include "game/locale/MyLocale.h"
#include "elements/motion/StageEffects.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

using FighterPtr = std::shared_ptr<Fighter>;

bool isall(const dyn::Value& amount) { return amount.isString() && amount.asString() == "all"; }

// The whole number at the start of the amount's text form; null when there is none.
dyn::Value wholenumber(const dyn::Value& amount) {
    return dyn::Std::parseInt(dyn::Std::string(amount));
}

// Turns "3 turns" into 3, and a text with no leading number into 0 where wholenumber would give
// null.
std::int32_t numberor0(const dyn::Value& amount) {
    const dyn::Value n = wholenumber(amount);
    return n.isNull() ? 0 : n.toInt();
}

Fighter& need(const FighterPtr& f, const std::string& operation) {
    if (!f) throw dyn::Error(operation + ": no fighter to act on");
    return *f;
}

std::string statusname(const dyn::Value& status) { return dyn::Std::string(status); }

// The statuses that land on dice and on cards, by what the whole side has of them.
bool ondice(const std::string& name) {
    return name == "ice" || name == "fire" || name == "lock" || name == "blind";
}
bool oncards(const std::string& name) { return name == "shock" || name == "weaken"; }

// Gives meaning to "all" by what the status lands on. With 3 dice, 1 bonus die and no extra die,
// fire is added 4 times over; with 5 cards, shock is added at 5. Poison takes the fighter's full
// maxhp, and a name in none of these groups is added once.
void inflictall(Fighter& f, const std::string& name) {
    if (ondice(name)) {
        // The Robot gets one status for the whole side instead of a count, so "ice" becomes
        // "ice_all" with value 1.
        if (f.name == "Robot")
            f.addstatus(lumenkit::S::lowercase(name) + "_all", 1);
        else
            f.addstatus(name, f.dice + f.bonusdice + f.extradice);
    } else if (oncards(name)) {
        f.addstatus(name, static_cast<std::int32_t>(f.equipment.size()));
    } else if (name == "poison") {
        f.addstatus("poison", f.maxhp);
    } else {
        f.addstatus(name, 1);
    }
}

// Silence reaches only the player, and not the robot or the jester outside monster mode.
// The script's target decides, whoever is to be silenced; the refusal floats over that one.
bool silencerefused(const FighterPtr& target) {
    // A Robot or Jester in monster mode passes the first test but still meets the second, so he is
    // refused unless he is the player.
    std::string refusal;
    if (target && (target->name == "Robot" || target->name == "Jester") &&
        !Rules::state().monstermode)
        refusal = MyLocale::translate("Immune!");
    else if (!target || !target->isplayer)
        refusal = MyLocale::translate("No effect") + "!";
    if (refusal.empty()) return false;
    if (target) target->textparticle(refusal);
    return true;
}

std::string withnumber(const dyn::Value& text, const std::string& number) {
    return Cells::replaceall(dyn::Std::string(text), "%VAR%", number);
}

} // namespace

dyn::Value RollmireScript::jinx(const dyn::Value& name, const dyn::Value& tooltip,
                                const dyn::Value& cardtext, const dyn::Value& jinxscript,
                                const dyn::Value& fighter, const dyn::Value& caster,
                                const dyn::Value& countdown, const dyn::Value& number) {
    // Each %VAR% in the name, tooltip, card text and script is replaced by the same number. A
    // number of "4 dice" shows as 4, and one that does not parse shows as the word null.
    const dyn::Value n = wholenumber(number);
    const std::string shown = n.isNull() ? "null" : dyn::Std::string(n);
    const std::string tip = withnumber(tooltip, shown);
    const std::string card = withnumber(cardtext, shown);
    const std::string called = withnumber(name, shown);
    const std::string run = withnumber(jinxscript, shown);
    need(Fighter::of(fighter), "jinx")
        .addjinx(called, tip, card, run, caster, numberor0(countdown));
    return {};
}

dyn::Value RollmireScript::getjinx(const dyn::Value& fighter) {
    const Fighter& f = need(Fighter::of(fighter), "getjinx");
    // Counts status entries, not their values: a jinx with 3 turns left adds one. An entry
    // qualifies by its flag or by having "jinx" anywhere in its type.
    return dyn::Value(static_cast<std::int32_t>(
        std::count_if(f.status.begin(), f.status.end(), [](const auto& s) {
            return s->jinx || s->type.find("jinx") != std::string::npos;
        })));
}

dyn::Value RollmireScript::internalgetstatus(const dyn::Value& fighter, const dyn::Value& status) {
    const Fighter& f = need(Fighter::of(fighter), "getstatus");
    // Here "all" is the status name, and the answer is the sum of every status value: poison 3 and
    // shock 2 give 5. A status the fighter lacks reads as 0.
    if (isall(status)) {
        std::int32_t sum = 0;
        for (const auto& s : f.status) sum += s->value;
        return dyn::Value(sum);
    }
    const auto s = f.getstatus(statusname(status));
    return dyn::Value(s ? s->value : 0);
}

dyn::Value RollmireScript::internalstatusinflict(const dyn::Value& fighter,
                                                 const dyn::Value& status,
                                                 const dyn::Value& amount) {
    Fighter& f = need(Fighter::of(fighter), "inflict");
    const std::string name = statusname(status);
    if (isall(amount)) {
        inflictall(f, name);
        return {};
    }
    const dyn::Value n = wholenumber(amount);
    // A parsed zero adds nothing and ends before the silence test, so no refusal floats up for it.
    // An amount that does not parse goes on and reaches addstatus as 0.
    if (!n.isNull() && n.toInt() == 0) return {};
    if ((name == "silence" || name == "alternate_silence") && silencerefused(target.lock()))
        return {};
    f.addstatus(name, numberor0(amount));
    return {};
}

dyn::Value RollmireScript::inflict(const dyn::Value& status, const dyn::Value& amount) {
    const FighterPtr t = target.lock();
    need(t, "inflict");
    // An omitted amount means 1. The symbol and the shake follow whatever the inner call did, so
    // they also show for an amount of 0 or a refused silence.
    internalstatusinflict(dyn::Value::instance(t), status,
                          amount.isNull() ? dyn::Value(1) : amount);
    t->symbolparticle(statusname(status));
    StageEffects::shake();
    return {};
}

dyn::Value RollmireScript::inflictself(const dyn::Value& status, const dyn::Value& amount) {
    const FighterPtr me = self.lock();
    need(me, "inflictself");
    internalstatusinflict(dyn::Value::instance(me), status,
                          amount.isNull() ? dyn::Value(1) : amount);
    me->symbolparticle(statusname(status));
    return {};
}

dyn::Value RollmireScript::internalremovestatus(const dyn::Value& fighter, const dyn::Value& status,
                                                const dyn::Value& amount) {
    const auto s = need(Fighter::of(fighter), "removestatus").getstatus(statusname(status));
    if (!s) return {};
    // From a value of 3, an amount of 2 leaves 1 and "all" leaves 0. The displayed value is set to
    // match before the status is removed for falling below 1.
    s->value = isall(amount) ? 0 : s->value - numberor0(amount);
    s->set_displayvalue(s->value);
    if (s->value < 1) s->removenow();
    return {};
}

} // namespace elements
