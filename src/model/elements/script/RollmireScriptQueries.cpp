/*
 * Answers script queries and small mechanics by converting the arguments and passing them on to
 * Game, Deck or JinxApply. The status operations come in pairs that differ only in the fighter,
 * target or self, and both of a pair end in the same internal operation. Operations with no result
 * to give return null, so a script can call them as plain statements.
 */
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "dyn/Convert.h"
#include "dyn/Error.h"
#include "dyn/Std.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "elements/script/RollmireScript.h"
#include "elements/statuses/JinxApply.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"

namespace elements {

namespace {

// An expired fighter is passed on as a null instance; the test is left to the operation that
// receives it.
dyn::Value fightervalue(const std::weak_ptr<Fighter>& f) { return dyn::Value::instance(f.lock()); }

dyn::Value text(const dyn::Value& v) { return dyn::Value(dyn::Std::string(v)); }

// The text form read as a decimal integer; 0 when it holds none.
std::int32_t parsed(const dyn::Value& v) {
    // parseInt answers null for text with no number, and that becomes 0 here.
    const dyn::Value n = dyn::Std::parseInt(dyn::Std::string(v));
    return n.isNull() ? 0 : n.toInt();
}

} // namespace

dyn::Value RollmireScript::bonus(const dyn::Value&) { return dyn::Value(); }

dyn::Value RollmireScript::donothing(const dyn::Value&) { return dyn::Value(); }

dyn::Value RollmireScript::getstatus(const dyn::Value& status) {
    return internalgetstatus(fightervalue(target), text(status));
}

dyn::Value RollmireScript::getstatusself(const dyn::Value& status) {
    return internalgetstatus(fightervalue(self), text(status));
}

// A left-out amount removes 1, not the whole status; removestatusself follows the same rule.
dyn::Value RollmireScript::removestatus(const dyn::Value& status, const dyn::Value& amount) {
    internalremovestatus(fightervalue(target), text(status),
                         amount.isNull() ? dyn::Value(1) : amount);
    return dyn::Value();
}

dyn::Value RollmireScript::removestatusself(const dyn::Value& status, const dyn::Value& amount) {
    internalremovestatus(fightervalue(self), text(status),
                         amount.isNull() ? dyn::Value(1) : amount);
    return dyn::Value();
}

dyn::Value RollmireScript::boostjinxcountdowns(const dyn::Value& fighter, const dyn::Value& count) {
    const auto who = dyn::Convert<std::shared_ptr<Fighter>>::from(fighter);
    // One full countdown pass for each count, so 3 runs countdownjinxes three times. A null
    // fighter or a count of 0 or less skips the loop, yet midturnjinx below is still set.
    for (std::int32_t n = dyn::Std::toInt(count); n > 0 && who; --n)
        JinxApply::countdownjinxes(*who);
    JinxApply::state().midturnjinx = true;
    return dyn::Value();
}

dyn::Value RollmireScript::rand(const dyn::Value& list) {
    if (!list.isArray()) throw dyn::Error("Error: rand needs a list");
    // When pick has no element to return, the script gets null, not an error.
    return lumenkit::Random::pick(list.asArray()).value_or(dyn::Value());
}

dyn::Value RollmireScript::split(const dyn::Value& value, const dyn::Value& count,
                                 const dyn::Value& fill) {
    // Left-out arguments mean two parts with filling on, so split(7) becomes Game::split(7, 2,
    // true). Only an explicit false value turns filling off.
    const double parts = count.isNull() ? 2 : dyn::Std::toFloat(count);
    const bool filled = fill.isNull() || dyn::Std::truth(fill);
    return dyn::Convert<std::vector<std::int32_t>>::to(Game::split(parsed(value), parts, filled));
}

dyn::Value RollmireScript::getparticularequipment(const dyn::Value& conditions) {
    using Names = std::vector<std::string>;
    return dyn::Convert<Names>::to(Game::getequipmentlist(dyn::Convert<Names>::from(conditions)));
}

dyn::Value RollmireScript::match3() {
    // Deck::match3 takes a reference, so a missing self has to be caught here.
    if (auto me = self.lock()) Deck::match3(*me);
    return dyn::Value();
}

dyn::Value RollmireScript::jestersnapstyle(const dyn::Value& style) {
    Deck::updatejestersnapstyle(dyn::Std::string(style));
    return dyn::Value();
}

dyn::Value RollmireScript::robotjackpot() {
    Game::robotjackpot(self.lock(), 0);
    return dyn::Value();
}

dyn::Value RollmireScript::adjustrobotcounter(const dyn::Value& amount) {
    // The amount is read through its text form, so a number and a string of its digits count the
    // same.
    Game::adjustrobotcounter(self.lock(), parsed(amount));
    return dyn::Value();
}

} // namespace elements
