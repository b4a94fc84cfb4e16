/*
 * Decides which values a dice slot accepts, records rolled values, and takes loose dice away from
 * a fighter. Throwing a die and losing one share a path: the loose dice are gathered, one is
 * picked at random, and a tween moves it vertically while its inlerp flag keeps it out of later
 * gatherings. The die is consumed only on landing, in a callback that a throw also uses for its
 * attack. The slot checks depend on their arguments alone, while the dice history lives in the
 * shared game state.
 */
#include <algorithm>

#include "dyn/Convert.h"
#include "dyn/Reflect.h"
#include "elements/dice/Dice.h"
#include "elements/fighter/Fighter.h"
#include "game/config/BuildConfig.h"
#include "game/data/Rules.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

using elements::Dice;
using elements::DiceSlotType;

namespace {

// The N of a kind in a run of kinds named by their number, first..last.
bool within(DiceSlotType k, DiceSlotType first, DiceSlotType last) {
    return k >= first && k <= last;
}
// Zero-based place in the run, which holds only while the kinds of a run are declared
// consecutively and in ascending order.
std::int32_t offset(DiceSlotType k, DiceSlotType first) {
    return static_cast<std::int32_t>(k) - static_cast<std::int32_t>(first);
}

struct Range {
    DiceSlotType kind;
    std::int32_t low, high;
};
constexpr Range ranges[] = {
    {DiceSlotType::RANGE23, 2, 3}, {DiceSlotType::RANGE24, 2, 4}, {DiceSlotType::RANGE25, 2, 5},
    {DiceSlotType::RANGE34, 3, 4}, {DiceSlotType::RANGE35, 3, 5}, {DiceSlotType::RANGE45, 4, 5},
};

// Durations are divided by this, so a zero or negative setting falls back to 1.
double speed() {
    const double s = BuildConfig::state().speed;
    return s > 0 ? s : 1.0;
}

// The fighter's dice that are not placed, used, flying or locked, in pool order.
std::vector<std::shared_ptr<Dice>> loosedice(const dyn::InstancePtr& fighter) {
    std::vector<std::shared_ptr<Dice>> out;
    if (!fighter) return out;
    dyn::Value pool = dyn::Value::instance(fighter);
    pool = dyn::Reflect::get(pool, "dicepool", dyn::Access::Host);
    if (!pool.isArray()) return out;
    for (const dyn::Value& v : pool.asArray()) {
        auto d = dyn::Convert<std::shared_ptr<Dice>>::from(v);
        // The inlerp test keeps a die already in flight from being picked by a second throw.
        if (d && d->assigned.expired() && !d->consumed && !d->inlerp && !d->locked)
            out.push_back(d);
    }
    return out;
}

// Flies a die to (its x, y) with the back-in curve, then lands it.
void fly(const std::shared_ptr<Dice>& d, double y, std::function<void(Dice&)> land) {
    // Set before the tween starts, so the die stops being loose at once; the landing callbacks
    // clear it.
    d->inlerp = true;
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.3 / speed();
    spec.curve = &lumenkitaddons::Easing::backIn;
    std::weak_ptr<Dice> die = d;
    spec.complete = [die, land = std::move(land)] {
        if (auto live = die.lock()) land(*live);
    };
    Dice* raw = d.get();
    kit::tween::Tweens::shared().to(
        d, {{"y", [raw] { return raw->y; }, [raw](double v) { raw->y = v; }, y}}, std::move(spec));
}

// A fighter replaced or disposed since the throw is no longer in the fight.
bool infight(const std::weak_ptr<dyn::Reflected>& f) {
    auto live = f.lock();
    return live && (live == Game::get_player() || live == Game::get_monster());
}

} // namespace

// A missing kind, or one matched by none of the groups below, refuses every value.
bool Game::slotcheckvalue(std::int32_t v, std::optional<DiceSlotType> kind) {
    if (!kind) return false;
    const DiceSlotType k = *kind;
    switch (k) {
    case DiceSlotType::NORMAL:
    case DiceSlotType::WITCH:
    case DiceSlotType::COUNTDOWN:
    case DiceSlotType::DOUBLES: return true;
    case DiceSlotType::EVEN: return v % 2 == 0;
    case DiceSlotType::ODD: return v % 2 == 1;
    default: break;
    }
    // REQUIRE4 lies 3 after REQUIRE1 and accepts only 1 + 3 = 4.
    if (within(k, DiceSlotType::REQUIRE1, DiceSlotType::REQUIRE6))
        return v == 1 + offset(k, DiceSlotType::REQUIRE1);
    if (within(k, DiceSlotType::MAX1, DiceSlotType::MAX5))
        return v <= 1 + offset(k, DiceSlotType::MAX1);
    // This run starts at 2, hence the different base: MIN4 has offset 2 and accepts 4 and above.
    if (within(k, DiceSlotType::MIN2, DiceSlotType::MIN5))
        return v >= 2 + offset(k, DiceSlotType::MIN2);
    for (const Range& r : ranges)
        if (r.kind == k) return v >= r.low && v <= r.high;
    return false;
}

bool Game::diceslotissparedice(std::optional<DiceSlotType> kind) {
    return diceslotissparedice_getnum(kind) > 0;
}

// SPARE3 gives 3; the -1 for a missing or other kind is what makes diceslotissparedice false.
std::int32_t Game::diceslotissparedice_getnum(std::optional<DiceSlotType> kind) {
    if (!kind || !within(*kind, DiceSlotType::SPARE1, DiceSlotType::SPARE6)) return -1;
    return 1 + offset(*kind, DiceSlotType::SPARE1);
}

// The strict comparison keeps the earliest of equal dice: of 4, 6, 6 the first 6 wins. Null when
// no die qualifies.
Game::DicePtr Game::gethighestunfrozendice(const std::vector<DicePtr>& dice) {
    DicePtr best;
    std::int32_t value = -1;
    for (const DicePtr& d : dice) {
        if (!d || d->frozen || !d->animation.empty() || d->basevalue <= value) continue;
        best = d;
        value = d->basevalue;
    }
    return best;
}

void Game::updatedicehistory(const std::vector<DicePtr>& dice) {
    dyn::Array& h = *state().dicehistory;
    for (const DicePtr& d : dice)
        if (d) h.push_back(dyn::Value(d->basevalue));
    // Trimming waits for 500 entries and then keeps the newest 12, so 499 entries plus two dice
    // shrink from 501 to 12. Those 12 are copied out before the clear, which would otherwise lose
    // them.
    if (h.size() < 500) return;
    dyn::Array last(h.end() - 12, h.end());
    cleardicehistory();
    *state().dicehistory = std::move(last);
}

// Shuffles a copy, so the caller's list keeps its order. A null list gives an empty result, a
// negative count acts as zero, and a count above the size returns the whole list shuffled.
dyn::ArrayPtr Game::picknum(std::int32_t count, const dyn::ArrayPtr& list) {
    std::vector<dyn::Value> copy = list ? *list : dyn::Array();
    lumenkit::Random::shuffle(copy);
    while (copy.size() > static_cast<std::size_t>(std::max(0, count))) copy.pop_back();
    return std::make_shared<dyn::Array>(std::move(copy));
}

void Game::throwdice(const dyn::InstancePtr& thrower, const dyn::InstancePtr& target) {
    auto dice = loosedice(thrower);
    if (dice.empty()) return;
    if (const auto f = elements::Fighter::of(thrower))
        f->setvar("throwndicecount", dyn::Value(f->getvar("throwndicecount").toInt() + 1));
    auto d = *lumenkit::Random::pick(dice);
    // Held weakly, so a flight does not keep the fighters alive; both are looked up again on
    // landing.
    std::weak_ptr<dyn::Reflected> from = thrower, to = target;
    fly(d, -600, [from, to](Dice& die) {
        const auto monster = Game::monster();
        const bool alive = monster && monster->hp > 0;
        // The attack needs a monster with hp left and both fighters still present; the die is
        // consumed either way.
        if (alive && infight(from) && infight(to)) {
            const bool fire = die.burn;
            const std::string script =
                fire ? "attack(" + std::to_string(Rules::state().burningdicecost) + ", FIRE);"
                     : "attack(1);";
            Script::actionexecute(script, from.lock(), to.lock(), 0);
            Game::sfx(fire ? "_fire" : "_magic");
        }
        die.inlerp = false;
        die.consumedice();
    });
}

// Same pick and flight as a throw, but downwards to 100 past the stage's bottom edge and without
// an attack.
void Game::loserandomdice() {
    auto dice = loosedice(get_player());
    if (dice.empty()) return;
    fly(*lumenkit::Random::pick(dice), StageSize::current().height + 100, [](Dice& die) {
        die.inlerp = false;
        die.consumedice();
    });
}
