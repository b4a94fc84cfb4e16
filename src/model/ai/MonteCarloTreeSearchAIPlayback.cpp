/*
 * Plays a planned AI move on the real fighters, dice and cards, a little further with each call of
 * execute. The progress is a state name shared by the functions here: "ready" starts the move,
 * "nothing" idles while tweens or delayed calls run, "useequipment" uses the card,
 * "waitforequipmenttofinish" watches it settle, and "wait" runs down a delay before "complete".
 * The move names dice and cards by index into the board it was planned on, and the arena turns
 * those entries into the real objects. Delayed callbacks do their part and then set the next
 * state, which a later call of execute acts on.
 */
#include <algorithm>
#include <vector>

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "ai/MonteCarloTreeSearchAI.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/config/AnimationPace.h"
#include "game/config/BuildConfig.h"
#include "game/script/Script.h"
#include "elements/turns/Fight.h"
#include "game/state/Game.h"
#include "game/data/Rules.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

namespace ai {

namespace {

using S = MonteCarloTreeSearchAI;
using T = AIMoveType;
using DicePtr = std::shared_ptr<elements::Dice>;
using CardPtr = std::shared_ptr<elements::Equipment>;

// Durations are divided by this, so a larger value plays faster: 0.45 / anim() is 0.45 s at 1 and
// 0.225 s at 2.
double anim() { return AnimationPace::current().animationspeed * BuildConfig::state().speed; }
double speed() { return BuildConfig::state().speed; }

// Dereferences nextmove unchecked, as arena() does its pointer; execute tests both before it calls
// anything that gets here.
const AIMove& move() { return *S::state().nextmove; }
const AIFighter& snapshotself() { return move().board->self; }
AIArena& arena() { return *S::state().arena; }

// Goes from the move's j-th die to an index in the snapshot's pool, and from there to the real
// die. A j past the move's dice falls back to pool index 0; an index outside the pool gives null,
// so callers have to test the result.
DicePtr realdie(std::size_t j) {
    const AIMove& m = move();
    const int k = j < m.ndice ? m.dice[j] : 0;
    if (k < 0 || k >= snapshotself().ndice) return nullptr;
    return arena().realdice(snapshotself().dicepool[static_cast<std::size_t>(k)].actualdice);
}

CardPtr realcard() {
    const AIMove& m = move();
    if (m.equipmentindex < 0 || m.equipmentindex >= snapshotself().ncards) return nullptr;
    return arena().realcard(
        snapshotself().equipment[static_cast<std::size_t>(m.equipmentindex)].info);
}

// Leaving out the delay clears whatever an earlier state left in executedelay.
void setstate(const char* state, double delay = 0) {
    S::state().executestate = state;
    S::state().executedelay = delay;
}

// The small attacks of the playback run as card scripts on the real fighters.
void runscript(const std::string& script, const dyn::InstancePtr& actor,
               const dyn::InstancePtr& target) {
    Script::actionexecute(script, actor, target, 0);
}

// The accessors hold the die by raw pointer; the callbacks passed in by throwdice and placedice
// capture it by shared pointer. The backIn curve draws the die back slightly before it sets off.
void flyto(const DicePtr& die, double x, double y, double seconds, double delay,
           std::function<void()> done) {
    kit::tween::Tweens::Spec spec;
    spec.seconds = seconds;
    spec.delay = delay;
    spec.curve = lumenkitaddons::Easing::backIn;
    spec.complete = std::move(done);
    elements::Dice* d = die.get();
    kit::tween::Tweens::shared().to(die,
                                    {{"x", [d] { return d->x; }, [d](double v) { d->x = v; }, x},
                                     {"y", [d] { return d->y; }, [d](double v) { d->y = v; }, y}},
                                    std::move(spec));
}

// A slot of -1, one past the list or one without a point gives a default point instead of an
// invalid read.
utils::Point offset(const std::vector<elements::Equipment::PointPtr>& points, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= points.size() || !points[slot]) return {};
    return *points[static_cast<std::size_t>(slot)];
}

} // namespace

// Returns true once the move is over. The order of the checks matters: a state set by useequipment
// or startmove is mostly looked at in the next call, so a card gets a frame to begin its animation
// before settled examines it.
bool S::execute(const std::shared_ptr<elements::Fighter>& self,
                const std::shared_ptr<elements::Fighter>& target) {
    State& s = state();
    // Falls through to the next test, so the call that uses up the delay also reports completion.
    if (s.executestate == "wait") {
        s.executedelay -= Game::state().deltatime;
        if (s.executedelay <= 0) s.executestate = "complete";
    }
    if (s.executestate == "complete") return true;
    s.executetime += Game::state().deltatime;
    if (s.executetime > s.settings.playbacklimit) {
        // Whatever holds the move (a card that never becomes ready, a countdown that never
        // runs down) must not hold the fight: the turn ends.
        kit::log::Log::warning("Warning: AI move did not finish playing. Ending turn.");
        s.endturn = true;
        setstate("complete");
        return true;
    }
    if (!s.nextmove || !s.arena) {
        setstate("complete");
        s.endturn = true;
        return true;
    }
    if (s.executestate == "waitforequipmenttofinish" && settled()) return true;
    if (s.executestate == "useequipment") useequipment(self, target);
    if (s.executestate == "ready") startmove(self, target);
    return s.executestate == "complete";
}

// Only the monster's dice are checked for running animations, besides the move's own card. With no
// card there is nothing to wait for.
bool S::settled() {
    const CardPtr e = realcard();
    if (!e) return true;
    if (e->playinganimation || e->reducecountdownby >= 1 || e->unshockingtimer > 0) return false;
    if (auto m = elements::Fight::monster())
        for (const auto& d : m->dicepool)
            if (d && d->playinganimation) return false;
    return true;
}

// Stays in "useequipment" while the start delay runs, while the card isn't ready, or while its
// countdown is still being reduced. Shock is tested before readiness, because a shocked card is to
// be freed rather than used.
void S::useequipment(const std::shared_ptr<elements::Fighter>& self,
                     const std::shared_ptr<elements::Fighter>& target) {
    State& s = state();
    s.executedelay -= Game::state().deltatime;
    if (s.executedelay > 0) return;
    s.executedelay = 0;
    const CardPtr e = realcard();
    if (!e) {
        setstate("waitforequipmenttofinish");
    } else if (e->shockedsetting > 0) {
        elements::Fight::unshockequipmentifready(e);
        setstate("waitforequipmenttofinish");
    } else if (!e->ready) {
        // held until the card is ready
    } else if (e->countdown <= 0) {
        elements::Fight::useequipmentifready(e, self, target);
        setstate("waitforequipmenttofinish");
    } else if (e->remainingcountdown <= 0) {
        // A countdown that has run out triggers the card directly. With 2 still remaining and
        // nothing left to reduce, the branch below ends the move without using the card.
        e->ready = false;
        self->lastequipmentused = e;
        e->doequipmentaction(self, target, -1, {}, 0.0, false, true);
        setstate("waitforequipmenttofinish");
    } else if (e->reducecountdownby <= 0) {
        setstate("waitforequipmenttofinish");
    }
}

void S::startmove(const std::shared_ptr<elements::Fighter>&,
                  const std::shared_ptr<elements::Fighter>&) {
    State& s = state();
    switch (move().type) {
    case T::THROWDICE: throwdice(); return;
    case T::EXTINGUISHDICE: extinguishdice(); return;
    case T::PLACEDICE:
    case T::PLACEMULTIPLEDICE: placedice(); return;
    case T::UNSHOCKEQUIPMENT: unshockequipment(); return;
    case T::UNALTSHOCKEQUIPMENT: unaltshockequipment(); return;
    case T::ENDTURN:
        s.endturn = true;
        setstate("complete");
        return;
    case T::USESKILL: break;
    }
    // A move that cannot be played would hold the turn open for ever: it ends the turn.
    kit::log::Log::trace("I don't know how to execute the move \"" + move().toString() + "\" yet.");
    s.endturn = true;
    setstate("complete");
}

// The die flies past the stage height and strikes the player from the tween's callback. If the
// player is already down, the attack is skipped, but the die is still consumed and the state still
// moves on.
void S::throwdice() {
    const DicePtr die = realdie(0);
    if (!die) return setstate("wait");
    die->inlerp = true;
    setstate("nothing");
    flyto(die, die->x, StageSize::current().height + 360, 0.3 / anim(), 0.4 / speed(), [die] {
        const auto player = elements::Fight::player();
        if (player && player->hp > 0) {
            runscript(die->burn ? "attack(2, FIRE);" : "attack(1);", nullptr, player);
            Game::sfx(die->burn ? "_fire" : "_magic");
        }
        die->inlerp = false;
        die->consumenow();
        setstate("wait");
    });
}

void S::extinguishdice() {
    setstate("nothing");
    const std::size_t n = move().ndice;
    // Dice go out 0.3 s apart at anim() 1, each with its own fire attack on the monster. Two dice
    // act at 0 and 0.3 s, and the state changes at 0.9 s. The real dice are looked up now, so the
    // delayed calls don't depend on the move.
    for (std::size_t i = 0; i < n; ++i) {
        const DicePtr die = realdie(i);
        Game::delaycall(
            [die] {
                if (die) {
                    die->burn = false;
                    die->set_showoverlayimage(false);
                }
                runscript("attack(2, FIRE);", elements::Fight::player(),
                          elements::Fight::monster());
                Game::sfx("_fire");
            },
            static_cast<double>(i) * 0.3 / anim());
    }
    Game::delaycall([] { setstate("wait"); }, static_cast<double>(n + 1) * 0.3 / anim());
}

void S::placedice() {
    setstate("nothing");
    const CardPtr e = realcard();
    const AIMove& m = move();
    if (!e || m.ndice == 0)
        return setstate("useequipment", 1.0 - AnimationPace::current().animationspeed + 0.15);
    // The index is in range here, since realcard gave a card only after checking it.
    const AIEquipment& sim = snapshotself().equipment[static_cast<std::size_t>(m.equipmentindex)];
    auto used = std::make_shared<std::vector<int>>();
    for (std::size_t j = 0; j < m.ndice; ++j) {
        const DicePtr die = realdie(j);
        if (!die) continue;
        // A blind die gets a random value among those the simulated card accepts: if it fits 1 to
        // 3, one of these is picked. If none fits, the value stays as it is.
        if (die->blind && !e->needsdoubles) {
            std::vector<std::int32_t> values;
            for (std::int32_t v = 1; v <= 6; ++v)
                if (sim.fitsnum(v)) values.push_back(v);
            if (auto v = lumenkit::Random::pick(values)) die->basevalue = *v;
        }
        const bool shocked = e->shockedsetting > 0 && e->unshockingtimer <= 0;
        int slot = 0;
        if (!shocked && e->countdown <= 0) {
            slot = -1;
            // Dice are assigned only when they land, so assigneddice still shows a slot as empty
            // while this loop runs. The used list closes that gap: on a card with two empty slots
            // the first die takes 0 and the second takes 1. Shocked and countdown cards skip the
            // search and take slot 0 for each die.
            for (std::size_t i = 0; i < e->assigneddice.size() && slot < 0; ++i)
                if (!e->assigneddice[i] && std::find(used->begin(), used->end(), i) == used->end())
                    slot = static_cast<int>(i);
            if (slot >= 0) used->push_back(slot);
        }
        const utils::Point at = offset(shocked ? e->shocked_slotpositions : e->slotpositions, slot);
        const bool last = j + 1 >= m.ndice;
        // At anim() 1 the first die leaves at 0.475 s and lands at 0.925 s, just before the second
        // leaves at 0.95 s.
        flyto(die, at.x + e->x, at.y + e->y, 0.45 / anim(),
              static_cast<double>(j + 1) * 0.475 / anim(), [die, e, slot, shocked, last] {
                  if (shocked)
                      e->assigndicetoshockedslot(die, slot);
                  else
                      e->assigndice(die, slot);
                  Game::sfx("placedice");
                  if (last)
                      setstate("useequipment",
                               1.0 - AnimationPace::current().animationspeed + 0.15);
              });
    }
}

// Plays nothing itself: it rewrites the move into PLACEDICE with one die and leaves the state at
// "ready", so the next call of execute starts placedice. The die is drawn from those left unburnt
// and unassigned on the best board, then matched to a die of the snapshot.
void S::unshockequipment() {
    AIMove& m = *state().nextmove;
    const AIBoard& end = bestboard();
    std::vector<AIDice> candidates;
    for (std::size_t i = 0; i < end.self.ndice; ++i)
        if (!end.self.dicepool[i].burning && !end.self.dicepool[i].assigned)
            candidates.push_back(end.self.dicepool[i]);
    const auto chosen = lumenkit::Random::pick(candidates);
    const AIFighter& f = snapshotself();
    int index = -1;
    for (std::size_t j = 0; chosen && j < f.ndice && index < 0; ++j)
        if (f.dicepool[j].matches(*chosen)) index = static_cast<int>(j);
    if (index < 0 && f.ndice > 0) {
        kit::log::Log::trace("Error in enemy AI: Cannot allocate a dice to unshock equipment. "
                             "Picking one at random");
        index = lumenkit::Random::int_(0, f.ndice - 1);
    }
    // Without any die in the snapshot the move is dropped, and the turn isn't ended by it.
    if (index < 0) return setstate("complete");
    m.ndice = 1;
    m.dice[0] = static_cast<std::int8_t>(index);
    m.type = T::PLACEDICE;
}

void S::unaltshockequipment() {
    setstate("nothing");
    // The cost becomes the attack's amount: a cost of 3 runs "attack(3, SHOCK);" on the monster.
    runscript("attack(" + std::to_string(Rules::state().alternateshockcost) + ", SHOCK);",
              elements::Fight::player(), elements::Fight::monster());
    Game::sfx("_shock");
    if (const CardPtr e = realcard()) e->unshockingtimer = 0.25 / speed();
    Game::delaycall([] { setstate("wait"); }, 0.5 / anim());
}

} // namespace ai
