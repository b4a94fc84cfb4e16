/*
 * Holds the script words that act on the turn: shuffling a list, listing equipment, rolling the
 * robot's dice, fleeing and undoing. robotroll either rolls until roll_target is reached or rolls
 * a single die; both ways add to the counters kept on the fighter, activate the equipment, and
 * return the delay after which the result is checked.
 */
#include "dyn/Convert.h"
#include "dyn/Error.h"
#include "dyn/Std.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/script/RollmireScript.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/turns/Fight.h"
#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "elements/motion/StageEffects.h"
#include "lumenkit/Random.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using FighterPtr = std::shared_ptr<Fighter>;

// A counter stuck below its limit (dice of no value) must not roll for ever.
constexpr std::int32_t kMaxRobotDice = 100;

// One die's share of the robot's counters; the one-shot offset is spent.
void count(Fighter& f, const Dice& die) {
    ++f.roll_totaldice;
    // The offset enters roll_total but not roll_realtotal: a die of 4 with an offset of 2 adds 6
    // to the first and 4 to the second.
    f.roll_total += die.basevalue + f.roll_offset;
    f.roll_realtotal += die.basevalue;
    f.roll_offset = 0;
}

// Rolls up to the limit, row by row from the left; the last die is cut to end on it.
double rolltolimit(const FighterPtr& f) {
    double x = 1536, y = StageSize::current().height - 360;
    for (std::int32_t n = 0; f->roll_total < f->roll_target && n < kMaxRobotDice; ++n) {
        auto die = Game::robotroll(f, x, y);
        // Six dice fit in a row, at x 1536 to 3036; the next step would reach 3336, so x starts
        // again and y moves up by 300.
        if ((x += 300) >= 3300) x = 1536, y -= 300;
        count(*f, *die);
        if (f->roll_total > f->roll_target) {
            // With a target of 12 and a total of 10, a die of 5 makes 15, so it is cut by 3 to 2
            // and both totals are set to 12.
            die->basevalue -= f->roll_total - f->roll_target;
            f->roll_total = f->roll_realtotal = f->roll_target;
        }
    }
    Game::robotactivateequipment(f);
    // The wait is 0.2 seconds per die at speed 1 and counts all dice in roll_totaldice, including
    // those rolled before this call.
    return f->roll_totaldice * 0.2 / BuildConfig::state().speed;
}

// One die; a shield keeps it under the limit while the shield lasts.
double rollone(const FighterPtr& f) {
    auto die = Game::robotroll(f);
    if (auto shield = f->getstatus("cpushield")) {
        --shield->value;
        shield->set_displayvalue(shield->get_displayvalue() - 1);
        if (shield->value <= 0) f->removestatus("cpushield");
        // With a target of 10, a total of 7 and no offset, the headroom is 3, so a die of 5 is
        // drawn again between 1 and 3. With no more than 1 left the die becomes 1. The shield
        // loses a point even when the die already fitted.
        const std::int32_t headroom = f->roll_target - f->roll_offset - f->roll_total;
        if (die->basevalue > headroom)
            die->basevalue = headroom <= 1 ? 1 : lumenkit::Random::int_(1, headroom);
        if (die->basevalue < 1) die->basevalue = 1;
    }
    count(*f, *die);
    Game::robotactivateequipment(f);
    return 0.2 / BuildConfig::state().speed;
}

} // namespace

dyn::Value RollmireScript::shuffle(const dyn::Value& list) {
    const dyn::ArrayPtr items = list.arrayPtr();
    if (!list.isArray() || !items) throw dyn::Error("shuffle needs a list.");
    // The shuffle works on the shared array, so the caller's own list changes and the same list is
    // returned.
    lumenkit::Random::shuffle(*items);
    return list;
}

dyn::Value RollmireScript::getequipment(const dyn::Value& fighter) {
    auto names = std::make_shared<dyn::Array>();
    FighterPtr f = dyn::Convert<FighterPtr>::from(fighter);
    // Without a fighter the answer is every equipment name in the game data; with one, it is his
    // cards' names with their modifiers, leaving out those with a skillcard.
    if (!f) {
        for (const std::string& n : Gamedata::state().equipmentlist)
            names->push_back(dyn::Value(n));
        return dyn::Value::array(names);
    }
    for (const auto& c : f->equipment)
        if (c->skillcard.empty()) names->push_back(dyn::Value(c->name + c->namemodifier));
    return dyn::Value::array(names);
}

dyn::Value RollmireScript::robotroll(const dyn::Value& tolimit) {
    FighterPtr me = self.lock();
    if (!me) throw dyn::Error("robotroll has no fighter to act on.");
    // For anyone but the player this does nothing and raises no error.
    if (me != Game::get_player()) return {};
    const double delay = dyn::Std::truth(tolimit) ? rolltolimit(me) : rollone(me);
    Game::robotcheckresult(me, delay);
    return {};
}

dyn::Value RollmireScript::flee() {
    FighterPtr me = self.lock();
    if (!me) throw dyn::Error("flee has no fighter to act on.");
    // Waiting commands and the delay are cleared first, so the flight does not queue behind them.
    Fight::clearqueue();
    Fight::state().queuedelay = 0;
    Fight::addcommand(me == Game::get_player() ? "playerfleeanytime" : "enemyfleeanytime");
    return {};
}

dyn::Value RollmireScript::undoturn() {
    StageEffects::flash();
    for (const FighterPtr& fighter : {Game::monster(), Game::player()})
        if (fighter) fighter->undoturn();
    return {};
}

} // namespace elements
