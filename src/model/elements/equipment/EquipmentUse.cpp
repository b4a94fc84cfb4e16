/*
 * Plays one use of an equipment card, from its start until its script has run and its counters are
 * settled. doequipmentaction puts power, health and dice into a shared Use record, may stop at a
 * curse, and otherwise sends the card off the stage with a tween; a card that stays for another
 * use sends a copy instead. When the tween completes, deferredstep handles fury, dodging, the
 * script, sounds and hooks, and then calls bookkeeping. The flying card and the used card are
 * passed separately because they differ when a copy flies.
 */
#include <algorithm>

#include "audio/AudioControl.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/mechanics/DeckPublic.h"
#include "elements/special/ZizaRavaCommands.h"
#include "game/config/AnimationPace.h"
#include "elements/turns/Fight.h"
#include "game/config/BuildConfig.h"
#include "game/data/Rules.h"
#include "game/saves/ProgressTracking.h"
#include "game/script/Script.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Random.h"
#include "lumenkit/S.h"
#include "lumenkitaddons/Easing.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using Weak = std::weak_ptr<dyn::Reflected>;

// Time spans are divided by this, so a configured speed of zero or below counts as 1.
double speed() {
    const double s = BuildConfig::state().speed;
    return s > 0 ? s : 1.0;
}

// False for a null instance or one that is no fighter, so after a true result Fighter::of(f) can
// be dereferenced without another check.
bool has(const dyn::InstancePtr& f, const std::string& status) {
    const auto fighter = Fighter::of(f);
    return fighter && fighter->hasstatus(status);
}

std::int32_t hpof(const dyn::InstancePtr& f) {
    const auto fighter = Fighter::of(f);
    return fighter ? fighter->hp : 0;
}

// A side that lost health shows the size of the hit over itself.
void attackparticles(const dyn::InstancePtr& actor, std::int32_t actorhp,
                     const dyn::InstancePtr& target, std::int32_t targethp) {
    for (const auto& [f, before] : {std::pair{actor, actorhp}, std::pair{target, targethp}}) {
        const auto fighter = Fighter::of(f);
        // Health is compared with the value stored when the use began: 20 then and 14 now shows a
        // loss of 6. Healing gives a negative loss and shows nothing.
        const std::int32_t loss = before - hpof(f);
        if (fighter && loss >= 1) fighter->symbolparticle("attack_" + Game::gettag(loss));
    }
}

// Lowers a status by one if the fighter has it; true when it had it.
bool spend(const dyn::InstancePtr& f, const std::string& status) {
    if (!has(f, status)) return false;
    Fighter::of(f)->decrementstatus(status);
    return true;
}

// The reaction or action voice of a fighter, later; nothing once the fighter is gone.
void voicelater(const dyn::InstancePtr& fighter, double seconds) {
    // Held weakly so that the pending call does not keep the fighter alive.
    Weak who = fighter;
    Game::delaycall(
        [who] {
            const auto f = Fighter::of(who.lock());
            if (!f) return;
            if (f == Game::get_player()) {
                Game::sfx("chat_" + lumenkit::S::lowercase(f->name) + "_voice", "action");
                return;
            }
            if (!f->voice.empty()) audio::AudioControl::playvoice(f->voice, "action");
        },
        seconds);
}

} // namespace

// What one use remembers from its start until its card lands.
struct Equipment::Use {
    // Fighters and card are held weakly because the flight takes time and any of them may be gone
    // when it ends; the dice are owned, so they last until the script has received them.
    Weak actor, target;
    std::weak_ptr<Equipment> card;
    std::int32_t actorhp = 0, targethp = 0, power = 0, direction = 1;
    bool cursed = false, reversed = false;
    std::vector<DicePtr> dice;
    double delay = 0;
};

// Cards of direction 2 to 4 turn on their user by the power; others scale the direction.
std::int32_t Equipment::aimedirection(std::int32_t direction, std::int32_t power) const {
    // With direction 1, a card of castdirection 2 and power 3 gives -1, and with power 4 gives 1.
    // Castdirection 3 turns only at power 1, castdirection 4 at every power except 1.
    switch (castdirection) {
    case 4: return power != 1 ? -direction : direction;
    case 3: return power == 1 ? -direction : direction;
    case 2: return power % 2 != 0 ? -direction : direction;
    default: return direction * castdirection;
    }
}

void Equipment::resetcountdownrecords() {
    // A card without a countdown keeps its remaining value as it is.
    if (countdown >= 1) remainingcountdown = countdown;
    Fight::resetstolencardcountdown(*this);
    Fight::resetjesterdeckcountdown(*this);
}

void Equipment::playcharactervoice(const dyn::InstancePtr& fighter) {
    if (castdirection == 1) voicelater(fighter, 0.3);
}

void Equipment::doequipmentaction(const dyn::InstancePtr& actor, const dyn::InstancePtr& target,
                                  std::int32_t direction, std::vector<DicePtr> dice, double delay,
                                  bool ignorecurse, bool, bool keepdamage) {
    auto use = std::make_shared<Use>();
    // Power is read once, before the script below runs, and the same number then decides the
    // direction, the dodge check and the script call after the flight.
    use->power = getpower(true);
    if (!scriptbeforeexecute.empty())
        Script::rungamescript(scriptbeforeexecute, "equipment_beforeexecute", equippedby.lock(),
                              self(), use->power);
    const auto user = Fighter::of(actor);
    if (user && user->equipmenthistory)
        user->equipmenthistory->push_back(dyn::Value::instance(self()));
    if (!keepdamage) damagethisscript = 0;
    if (ZizaRavaCommands::state().active && user && user == Game::get_player())
        ZizaRavaCommands::check("useequipment", {self()}, dice);
    use->actor = actor;
    use->target = target;
    use->card = self();
    // Health is recorded after the before-execute script, so losses caused by that script are not
    // part of the hit shown or of the sound tag.
    use->actorhp = hpof(actor);
    use->targethp = hpof(target);
    use->dice = std::move(dice);
    use->delay = delay;
    const Rules::State& rules = Rules::state();
    // Under the rust rule a card used by anyone but the player has no counted uses left, which
    // keeps reusedecision from reusing it on that ground.
    if (rules.inventor_equipmentrust >= 1 && actor != Game::get_player()) totalusesremaining = 0;
    direction = aimedirection(direction, use->power);
    if (!ignorecurse && skillcard.empty()) {
        const bool curse = has(actor, "curse");
        const char* status = curse ? "curse" : "alternate_curse";
        // An ordinary curse takes precedence over the alternate one, and the odds are rolled only
        // when one of them is held. The status is lowered only when the roll succeeds. That a
        // status was found also means user is not null here.
        if ((curse || has(actor, status)) && lumenkit::Random::chance(rules.curseodds)) {
            use->cursed = true;
            use->reversed = !curse;
            user->decrementstatus(status);
            if (use->reversed) {
                Game::sfx("_curse");
                animate("cursereverse");
                // The card flies the other way, and deferredstep later swaps actor and target for
                // the script.
                direction = -direction;
            }
        }
    }
    use->direction = direction;
    // An ordinary curse ends the use here: the dice are consumed and the countdown restarts, but
    // no tween starts, so neither deferredstep nor bookkeeping runs for it.
    if (use->cursed && !use->reversed) {
        Game::sfx("_curse");
        animate("curse");
        for (auto& d : assigneddice)
            if (d) d->consumedice();
        resetcountdownrecords();
        // Fizzled where it stands: a fury's repeat marked it as playing on its way home.
        ready = playinganimation = false;
        return;
    }
    playinganimation = true;
    // Asked once and kept, because the answer may use up a status; a second call could give a
    // different result.
    const bool reuse = reusedecision(actor);
    if (reuseable != 0 || reuse) return flyreused(use, reuse);
    playcharactervoice(actor);
    fly(use, self());
}

bool Equipment::reusedecision(const dyn::InstancePtr& actor) {
    // Recycle is tested first and is not removed here, so a fighter holding both statuses keeps
    // reequipnext for a later use.
    if (has(actor, "recycle")) return true;
    if (has(actor, "reequipnext")) {
        Fighter::of(actor)->removestatus("reequipnext");
        return true;
    }
    return Rules::state().inventor_equipmentrust >= 1 && totalusesremaining >= 1 &&
           !onceperbattle && !removefromthisbattle;
}

void Equipment::flyreused(const std::shared_ptr<Use>& use, bool reuse) {
    // The copy is made before the uses are counted down and is then set up as a single use: not
    // reuseable, not ready, and with no counted uses of its own.
    auto c = copy();
    c->reuseable = 0;
    c->ready = false;
    c->weakened = weakened;
    c->totalusesremaining = 0;
    // A reuse granted by reusedecision does not cost one of the card's own uses. Otherwise a card
    // with usesleft 3 goes to 2 and a copy flies; one with usesleft 1 goes to 0 and flies itself
    // below.
    if (!reuse && reuseable >= 1 && usesleft >= 1) {
        --usesleft;
        updatereuseabledescription();
    }
    resetcountdownrecords();
    ++timesused;
    ready = false;
    playinganimation = true;
    const dyn::InstancePtr actor = use->actor.lock();
    if (usesleft == 0 && !reuse) {
        playcharactervoice(actor);
        return fly(use, self());
    }
    reuseableanimation = 0.5;
    for (std::size_t i = 0; i < slots.size() && i < assigneddice.size(); ++i) {
        // The die is taken off this card before it goes to the same slot of the copy. The local
        // pointer keeps it alive between the two steps.
        DicePtr d = assigneddice[i];
        if (!d) continue;
        removedice(d);
        c->assigndice(d, static_cast<std::int32_t>(i));
    }
    // Rebuilt from the copy, so the script receives the dice that really sit on the card that
    // flies, in slot order and without empty slots.
    use->dice.clear();
    for (const auto& d : c->assigneddice)
        if (d) use->dice.push_back(d);
    // This list shares ownership of the copy, while the tween's completion refers to it only
    // weakly.
    tempreuseableequipment.push_back(c);
    c->playinganimation = true;
    playcharactervoice(actor);
    fly(use, c);
    // Only a use the rust rule reused counts against the rust: a card past its count (or
    // one never counted) reuses as it always would, its uses already spent above; counting
    // both refilled its uses for ever. Its last counted use breaks it, even mid-turn.
    if (Rules::state().inventor_equipmentrust >= 1 && reuse) {
        // With totalusesremaining at 3, two such uses leave 2 and then 1, and the third breaks the
        // card here. The value -1 also fails the test for at least 1 in reusedecision.
        if (totalusesremaining == 1) {
            animate("error");
            // Only its copy flies: a broken card holding the in-use mark would stall the
            // turn's end on a wait for an animation that never finishes.
            ready = active = playinganimation = false;
            onceperbattle = usedthisbattle = true;
            totalusesremaining = -1;
            Game::updategadget(self());
            return;
        }
        if (reuseable >= 1) {
            // Under the rust rule the card's own count starts over instead of ending: with
            // reuseable 2 and usesleft 1, the count reaches 0 and is set back to 2.
            if (--usesleft == 0) usesleft = reuseable;
            updatereuseabledescription();
        }
        if (totalusesremaining >= 1) --totalusesremaining;
    }
    ready = true;
    playinganimation = false;
}

void Equipment::fly(const std::shared_ptr<Use>& use, const std::shared_ptr<Equipment>& acting) {
    // Direction 1 leaves over the top edge, any other value below the bottom one. For a card 100
    // high the target y is -150, or the stage height plus 50.
    const double to = use->direction == 1 ? -1.5 * acting->height
                                          : StageSize::current().height + 0.5 * acting->height;
    kit::tween::Tweens::Spec spec;
    // Both time factors shorten the flight: with animationspeed 1 and speed 2 it takes 0.25
    // seconds. The starting delay is scaled by speed alone.
    spec.seconds = 0.5 / (AnimationPace::current().animationspeed * speed());
    spec.delay = use->delay / speed();
    spec.curve = lumenkitaddons::Easing::backIn;
    std::weak_ptr<Equipment> flying = acting;
    // The closure shares ownership of the record, so it outlives doequipmentaction. If either card
    // is gone by the end of the flight, the rest of the use is dropped.
    spec.complete = [use, flying] {
        auto a = flying.lock();
        auto card = use->card.lock();
        if (a && card) deferredstep(*use, *a, *card, true);
    };
    Equipment* raw = acting.get();
    kit::tween::Tweens::shared().to(
        acting, {{"y", [raw] { return raw->y; }, [raw](double v) { raw->y = v; }, to}},
        std::move(spec));
}

// Answers whether the target avoids the use and spends the status that did it, so it must be
// called only once per use. An ordinary dodge goes first and always works; the alternate one is
// rolled only when held and is spent only when the roll succeeds.
bool Equipment::dodged(const Use& use, const Equipment& acting) {
    const bool aimed =
        acting.castdirection == 1 || (acting.castdirection == 2 && use.power % 2 == 0);
    if (!aimed) return false;
    const dyn::InstancePtr target = use.target.lock();
    const bool dodge =
        spend(target, "dodge") || (has(target, "alternate_dodge") &&
                                   lumenkit::Random::chance(Rules::state().alternatedodgeodds) &&
                                   spend(target, "alternate_dodge"));
    if (dodge) Game::sfx("use_dodge_status_to_avoid");
    return dodge;
}

void Equipment::usesounds(const Use& use, const Equipment& card) {
    if (card.sfxoverride == "none") return;
    const dyn::InstancePtr actor = use.actor.lock();
    const dyn::InstancePtr target = use.target.lock();
    // The tag depends on the health the target lost since the use began, so this has to run after
    // the script.
    const std::string tag = Game::gettag(use.targethp - hpof(target));
    const bool player = actor && actor == Game::get_player();
    std::string sound = card.sfxoverride;
    // A user other than the player falls back to the player's sound when the card has no enemy
    // sound.
    if (sound.empty() && !player) sound = card.enemysound;
    if (sound.empty()) sound = card.playersound;
    if (!sound.empty()) Game::sfx(sound, tag);
    if (card.upgraded)
        Game::sfx("equipmentisupgraded", tag);
    else if (card.weakened)
        Game::sfx("equipmentisdowngraded", tag);
}

// Here a is the card that flew and t the one that was used; they are the same object unless a copy
// flew. Fury is settled before the dodge check, so a dodged use can still be repeated, and a dodge
// skips the script, hooks and sounds but not the bookkeeping.
void Equipment::deferredstep(const Use& use, Equipment& a, Equipment& t, bool allowfury) {
    const dyn::InstancePtr actor = use.actor.lock();
    const dyn::InstancePtr target = use.target.lock();
    TutorialSwitches::reportevent("equipmentused");
    const auto user = Fighter::of(actor);
    if (user) ++user->equipmentused;
    a.playinganimation = false;
    a.show = false;
    a.equipmentpanel.reset();
    bool hide = true, fury = false;
    const bool alternate = has(actor, "alternate_fury");
    if (allowfury && (alternate || has(actor, "fury")) && t.skillcard.empty()) {
        // Runs before preventdefault, maintainfury and alreadyfuryed are read, so values the
        // script sets there take effect in this same step.
        if (!a.scriptiffury.empty() && !a.alreadyfuryed)
            Script::rungamescript(a.scriptiffury, "fury", a.equippedby.lock(), a.self());
        a.show = true;
        hide = false;
        if (alternate) t.availablenextturn = false;
        const char* kind = alternate ? "alternate_fury" : "fury";
        const auto held = user->getstatus(kind);
        // Read before the status is lowered, so the count includes the charge spent on this
        // repeat.
        const std::int32_t furyheld = held ? held->value : 0;
        if (!a.maintainfury) user->decrementstatus(kind);
        // Each of these marks is cleared as it is used, so it holds back one repeat and not later
        // ones.
        if (a.preventdefault) {
            a.preventdefault = false;
        } else if (a.alreadyfuryed) {
            a.alreadyfuryed = a.maintainfury = false;
        } else if (furyrepeats(a, furyheld)) {
            if (a.maintainfury) a.alreadyfuryed = true;
            Game::sfx("equipmentisfury");
            Fight::repeatlastaction(actor, target, a.self());
            fury = true;
        }
    }
    // A negative chain means none is running; the next fury then starts from the amount held at
    // that time.
    if (!fury) a.furychain = -1;
    a.ready = false;
    if (!dodged(use, a)) {
        if (std::any_of(use.dice.begin(), use.dice.end(),
                        [](const DicePtr& d) { return d && d->alternateburn; })) {
            t.availablenextturn = t.availablethisturn = false;
            if (&a != &t) t.animate("flash");
        }
        const bool swap = use.cursed && use.reversed;
        Script::actionexecute(t.scriptrunner, t.script, swap ? target : actor,
                              swap ? actor : target, use.power, use.dice, a.self(), t.self());
        Script::callechoscripts(actor, "equipment");
        ProgressTracking::equipmentusechecks(t);
        const Rules::State& rules = Rules::state();
        // The hook list follows the owner of the card, not the fighter who used it.
        const bool enemy = !t.equippedby.expired() && t.equippedby.lock() == Game::get_monster();
        const std::string kind = swap ? "reversetargetequipment_onexecute" : "equipment_onexecute";
        const dyn::InstancePtr hooked = enemy ? Game::get_monster() : Game::get_player();
        for (const std::string& s :
             enemy ? rules.extrascript_enemyequipmentuse : rules.extrascript_playerequipmentuse)
            Script::rungamescript(s, kind, hooked, t.self());
        attackparticles(actor, use.actorhp, target, use.targethp);
        usesounds(use, t);
        if (a.castdirection == 1) voicelater(target, 0.1);
        for (const auto& d : use.dice)
            if (d) d->set_showoverlayimage(false);
    }
    bookkeeping(use, a, t, hide, fury);
}

bool Equipment::furyrepeats(Equipment& a, std::int32_t furyheld) {
    // The held amount counts only when a chain starts. Holding 2 sets the chain to 2; two calls
    // return true and leave 1 and then 0, and the third returns false.
    if (a.furychain < 0) a.furychain = std::max(furyheld, 1);
    if (a.furychain == 0) return false;
    --a.furychain;
    return true;
}

void Equipment::bookkeeping(const Use& use, Equipment& a, const Equipment& t, bool hide,
                            bool fury) {
    const dyn::InstancePtr actor = use.actor.lock();
    const auto user = Fighter::of(actor);
    // The used card's size is given back to its user as free slots, whether or not the use was
    // dodged.
    if (user) user->equipmentslotsleft += t.size;
    a.usedthisbattle = true;
    ++a.timesused;
    // A card held back by fury keeps its dice and its alternate lock.
    if (hide) {
        a.hideassigneddice();
        a.clearalternatelock();
    }
    a.resetcountdownrecords();
    if (!user || user->layout != EquipmentLayout::DECK) return;
    Weak who = actor;
    Game::delaycall(
        [who] {
            // Only a deck layout advances, and only while the user still exists. At speed 2 the
            // wait is 0.35 seconds after a repeat and 0.1 otherwise.
            if (!who.expired()) DeckPublic::advance(0);
        },
        (fury ? 0.7 : 0.2) / speed());
}

} // namespace elements
