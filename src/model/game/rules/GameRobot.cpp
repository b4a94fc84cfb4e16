/*
 * Runs the robot's counter: a roll applies ice, fire and lock statuses to a new die, a check
 * compares the total with the target, and the outcome is a jackpot that refills the skill card or
 * an error that disarms equipment. The state sits on the fighter. roll_jackpot goes from 0 to 1
 * while the card slides out and to 2 once its new skills are granted. robotroll leaves roll_total
 * alone, so the total has to be updated before robotcheckresult is called.
 */
#include <algorithm>
#include <optional>

#include "dyn/Error.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/DiceSlotType.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/StatusEffect.h"
#include "game/config/BuildConfig.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/state/SceneryHooks.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/AlignMarker.h"
#include "lumenkit/Random.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

namespace {

using elements::Fighter;
using lumenkitaddons::Easing;
using FighterPtr = Game::FighterPtr;
constexpr std::int32_t BOTTOM = lumenkit::AlignNames::BOTTOM;

double speed() {
    const double s = BuildConfig::state().speed;
    return s > 0 ? s : 1.0;
}

bool any(const Fighter& f, const char* a, const char* b) {
    return f.hasstatus(a) || f.hasstatus(b);
}

// Takes one from a status the die used; optionally shows it and removes it when spent.
void spendone(Fighter& f, const char* type, bool show, bool removewhenspent) {
    if (!f.hasstatus(type)) return;
    auto s = f.getstatus(type);
    --s->value;
    if (show) s->set_displayvalue(s->value);
    if (removewhenspent && s->value < 1) f.removestatus(type);
}

// Only the half second of movement is scaled by the game speed; the delay is used as given, so
// callers scale it themselves.
void tweeny(const std::shared_ptr<elements::Equipment>& card, double to, double delay,
            kit::tween::Tweens::Curve curve, std::function<void()> done = nullptr) {
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.5 / speed();
    spec.delay = delay;
    spec.curve = curve;
    spec.complete = std::move(done);
    kit::tween::Tweens::shared().to(
        card,
        {{"y", [c = card.get()] { return c->y; }, [c = card.get()](double v) { c->y = v; }, to}},
        std::move(spec));
}

// Gives at most three names. Fewer than four configured skills are returned unchanged; from four
// on, one low-odds skill joins before the shuffle and the cut to three. With six configured skills
// it is one of seven, so it survives in about 3 of 7 jackpots.
std::vector<std::string> jackpotpool() {
    const Rules::State& r = Rules::state();
    if (r.jackpotskills.empty()) return {"One More Roll", "Regenerate", "Lucky Shot"};
    std::vector<std::string> pool = r.jackpotskills;
    if (pool.size() < 4) return pool;
    if (auto low = lumenkit::Random::pick(r.jackpotskills_lowodds.vector())) pool.push_back(*low);
    lumenkit::Random::shuffle(pool);
    pool.resize(3);
    return pool;
}

void grantjackpot(const std::shared_ptr<elements::Equipment>& card, double y, Fighter& f) {
    f.roll_jackpot = 2;
    std::vector<std::string> pool = jackpotpool();
    // The three lists are rebuilt together so that their indexes keep matching; taking names from
    // the back reverses the pool's order.
    card->skills = std::make_shared<dyn::Array>();
    card->skillsavailable.clear();
    card->skills_temporarythisfight.clear();
    for (; !pool.empty(); pool.pop_back()) {
        card->skills->push_back(
            dyn::Value::instance(std::make_shared<elements::Skill>(pool.back())));
        card->skillsavailable.push_back(true);
        card->skills_temporarythisfight.push_back(false);
    }
    tweeny(card, y, 0, Easing::backOut);
}

// Skill cards and once-per-battle cards already used are passed over, and an immune card only
// plays its animation. For the others the assigned dice are lost along with the card's use.
void disarm(elements::Equipment& card) {
    if (!card.skillcard.empty() || (card.onceperbattle && card.usedthisbattle)) return;
    if (card.immunetoerrors) {
        card.animate("immuneerror");
        return;
    }
    card.animate("error");
    for (const auto& d : card.assigneddice)
        if (d) d->consumedice();
    card.ready = card.active = false;
}

void counterror(Fighter& f) {
    // The overshoot is dropped, so the counter stops exactly at the target.
    f.roll_total = f.roll_target;
    f.roll_error = true;
    SceneryHooks::shakefor(0.1);
    if (const std::int32_t penalty = Rules::state().robot_errorpenalty; penalty != 0) {
        Game::sfx("roboterrorpenalty");
        auto player = Game::get_player();
        Script::actionexecute("attack(" + std::to_string(penalty) + ", CURSE);", player, player, 0);
    } else {
        Game::sfx("roboterror");
    }
    // The count is taken beforehand and the size tested again at each step, so cards added
    // meanwhile are not visited and a shrunken list is not overrun.
    const std::size_t count = f.equipment.size();
    for (std::size_t i = 0; i < count && i < f.equipment.size(); ++i) disarm(*f.equipment[i]);
}

} // namespace

// A position applies only when both x and y are given, and a value of -1 keeps what was rolled.
// The result is null when the fighter's roll yields no die.
Game::DicePtr Game::robotroll(const FighterPtr& f, std::optional<double> x, std::optional<double> y,
                              std::int32_t value) {
    if (!f) throw dyn::Error("robotroll needs a fighter.");
    auto rolled = f->rolldice(1, BOTTOM);
    if (rolled.empty()) return nullptr;
    DicePtr die = rolled.front();
    if (x && y) {
        // The counter's own place: the die is there at once, its arrival counted.
        kit::tween::Tweens::shared().stop(die.get(), true);
        die->x = die->targetx = *x;
        die->y = die->targety = *y;
    }
    if (value != -1) die->basevalue = value;
    bool ice = any(*f, "ice", "ice_all"), fire = any(*f, "fire", "fire_all");
    bool altfire = any(*f, "alternate_fire", "alternate_fire_all");
    bool altice = any(*f, "alternate_ice", "alternate_ice_all");
    const bool altlock = f->hasstatus("alternate_lock");
    // Cold and heat do not both act on one die: a coin flip drops one side entirely, and since its
    // flags are cleared, its status is not spent either.
    if ((ice || altice) && (fire || altfire)) {
        if (lumenkit::Random::bool_())
            ice = altice = false;
        else
            fire = altfire = false;
    }
    // Reset on each roll, so the -1 set by alternate ice does not carry over to the next one.
    f->roll_offset = 0;
    if (altice) {
        sfx("_dicefreeze");
        f->roll_offset = -1;
        // A 1 is raised to 2, so that value and offset together still come to 1 rather than 0.
        if (die->basevalue == 1) die->basevalue = 2;
        const double delay = 0.15 / speed();
        die->animate("robotalternateice", delay);
        for (const DicePtr& d : f->dicepool)
            if (d != die && !d->locked && !d->burn && !d->alternateburn)
                d->animate("robotalternateice", delay);
        spendone(*f, "alternate_ice", true, true);
    } else if (ice) {
        die->basevalue = 1;
        die->animate("robotfrozen");
        spendone(*f, "ice", false, true);
    }
    if (altfire) {
        die->animate("robotalternateburn");
        spendone(*f, "alternate_fire", false, false);
    } else if (fire) {
        die->animate("robotburn");
        spendone(*f, "fire", false, false);
    }
    if (altlock) {
        die->animate("robotalternatelock");
        spendone(*f, "alternate_lock", true, true);
    }
    // Recorded last, so the history holds the value after a forced value or ice has changed it.
    updatedicehistory({die});
    return die;
}

// Does nothing once a jackpot is under way or granted, so a later change of the total cannot win
// twice. With target 10 and range 2, totals 8 to 10 win, 11 and above overshoot, and below 8
// nothing happens.
void Game::robotcheckresult(const FighterPtr& f, double delay) {
    if (!f || f->roll_jackpot != 0) return;
    if (f->roll_total >= f->roll_target - f->roll_range && f->roll_total <= f->roll_target) {
        robotjackpot(f, delay);
    } else if (f->roll_total > f->roll_target) {
        if (f->hasstatus("cpuprotect")) {
            // The overshoot is mirrored below the target: with target 10, a total of 13 becomes 20
            // - 13 = 7. The protection is used up by this.
            f->roll_total = 2 * f->roll_target - f->roll_total;
            SceneryHooks::shakefor(0.1);
            f->removestatus("cpuprotect");
        } else {
            counterror(*f);
        }
    }
}

void Game::robotjackpot(const FighterPtr& f, double delay) {
    if (!f) return;
    if (f->roll_jackpot == 0) sfx("jackpot_autoroll");
    if (f->hasstatus("robotblinded")) f->removestatus("robotblinded");
    f->roll_jackpot = 1;
    auto card = f->getskillcard();
    // Without a skill card the jackpot has nothing to refill; it counts as granted.
    if (!card) {
        f->roll_jackpot = 2;
        return;
    }
    // Noted before the card leaves, so that grantjackpot can bring it back to the same height.
    const double y = static_cast<std::int32_t>(card->y);
    std::weak_ptr<Fighter> who = f;
    std::weak_ptr<elements::Equipment> held = card;
    // The new skills are put in only when the card has left the stage; if the fighter or the card
    // is gone by then, nothing is granted.
    tweeny(card, StageSize::current().height, delay, Easing::backIn, [who, held, y] {
        auto f = who.lock();
        auto c = held.lock();
        if (f && c) grantjackpot(c, y, *f);
    });
}

// Only a granted jackpot can be drawn again. Putting 2 back right after robotjackpot has set 1
// keeps it counted as granted while the card moves, and the jackpot sound stays silent because the
// state was not 0.
dyn::Value Game::resetjackpot(const FighterPtr& f) {
    if (f && f->roll_jackpot == 2) {
        robotjackpot(f, 0);
        f->roll_jackpot = 2;
    } else if (f) {
        f->textparticle("No effect!");
    }
    return {};
}

void Game::robotactivateequipment(const FighterPtr& f) {
    if (!f) return;
    for (const auto& c : f->equipment)
        if (c->locked > 0 && !c->unlockedthisturn) {
            c->unlocked = f->roll_totaldice;
            c->unlockflash = 1.0;
        }
}

void Game::robotrelockequipment(const FighterPtr& f) {
    if (!f) return;
    using K = elements::DiceSlotType;
    for (const auto& c : f->equipment) {
        if (c->locked < 1) continue;
        c->unlocked = 0;
        c->unlockedthisturn = false;
        c->slots.clear();
        // Locks of 2 to 7 map onto the run starting at LOCKED2, so a lock of 5 takes the kind 3
        // places further on. Other lock values leave the card without slots.
        if (c->locked >= 2 && c->locked <= 7)
            c->addslots(static_cast<K>(static_cast<std::int32_t>(K::LOCKED2) + c->locked - 2), 1);
        // One empty entry per slot, so this has to follow the rebuilding of the slots.
        c->assigneddice.assign(c->slots.size(), nullptr);
        c->arrangeslots();
        SceneryHooks::removepanel(*c);
    }
}

// Only the player's totals are changed, and neither drops below zero: a total of 2 with -5 becomes
// 0. The check still runs for an amount of 0 or another fighter.
void Game::adjustrobotcounter(const FighterPtr& f, std::int32_t amount) {
    if (!f) return;
    if (amount != 0 && f == player()) {
        f->roll_total = std::max(0, f->roll_total + amount);
        f->roll_realtotal = std::max(0, f->roll_realtotal + amount);
    }
    robotcheckresult(f, 0.2 / speed());
}
