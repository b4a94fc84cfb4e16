/*
 * Swaps one card for another during a fight and runs the thrown card and the bear change.
 * replacemewith sends the old card off the screen, and only when that flight lands does transform
 * make the new card and fit it into the deck, the equipment list or the stolen slot;
 * internaltransformequipment calls transform at once. boomerang works the same way, with its hit
 * dealt on landing. Landing code runs after the script has finished, so it captures the fighters
 * and cards it needs and reports failures through landing().
 */
#include <algorithm>
#include <exception>

#include "dyn/Convert.h"
#include "dyn/Error.h"
#include "dyn/Std.h"
#include "elements/equipment/Equipment.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/motion/FieldSlide.h"
#include "elements/fighter/Fighter.h"
#include "elements/script/RollmireScript.h"
#include "game/config/AnimationPace.h"
#include "game/config/BuildConfig.h"
#include "elements/turns/Fight.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "game/state/Game.h"
#include "kit/log/Log.h"
#include "kit/tween/Tweens.h"
#include "lumenkitaddons/Easing.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using FighterPtr = std::shared_ptr<Fighter>;
using CardPtr = std::shared_ptr<Equipment>;
using kit::tween::Tweens;

double speed() { return BuildConfig::state().speed; }
// Durations are divided by this product, so a larger value means a shorter flight: with
// animationspeed 2 and speed 1, a half-second move takes 0.25 seconds.
double paced() { return AnimationPace::current().animationspeed * speed(); }

void tween(const CardPtr& c, std::vector<Tweens::Property> props, double seconds,
           std::function<void()> complete = {}, double delay = 0, Tweens::Curve curve = nullptr) {
    Tweens::Spec spec;
    spec.seconds = seconds;
    spec.delay = delay;
    spec.curve = curve;
    spec.complete = std::move(complete);
    Tweens::shared().to(c, std::move(props), std::move(spec));
}

// Where a card enters: above the screen for 1, below it otherwise.
double entry(const Equipment& c, std::int32_t direction) {
    return direction == 1 ? -c.height : StageSize::current().height + 5;
}

// A fight waiting for its cards to arrive goes on.
std::function<void()> arrival(const CardPtr& c) {
    // The callback holds the card weakly, so it does not keep it alive. Even if the card has gone,
    // the placed count is raised to the number expected, which lets the waiting fight continue.
    std::weak_ptr<Equipment> weak = c;
    return [weak] {
        if (auto card = weak.lock()) card->playinganimation = false;
        Game::state().equipmentplaced = Game::state().equipmenttoplace;
    };
}

// What runs when a flight lands happens outside any script run: a failure is logged
// there, never thrown into the frame loop.
void landing(const char* what, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        kit::log::Log::error(std::string("Error: ") + what + ": " + e.what());
    }
}

bool replacefirst(Fighter& f, const Equipment& old, const CardPtr& fresh) {
    // Cards are matched by name, not by identity, so of two cards with the same name the first in
    // the list gives way. Entries with a skillcard are passed over. The loop variable must be a
    // reference, because the assignment writes the new card into the list itself.
    for (CardPtr& c : f.equipment)
        if (c->skillcard.empty() && c->name == old.name) {
            c = fresh;
            fresh->equippedby = f.shared_from_this();
            return true;
        }
    return false;
}

// Puts the new card into a deck fighter's hand. A card found in the hand is changed there and
// swapped in the equipment list by identity; otherwise the swap is by name. The new card takes the
// old one's home column at once and starts at the old one's present height, so after a flight it
// comes back from where that card left the screen.
CardPtr intodeck(Fighter& f, const CardPtr& old, const CardPtr& fresh) {
    // A card that was never given a final place uses its present position as home.
    const double homex = old->finalpos ? old->finalpos->x : old->x;
    const double homey = old->finalpos ? old->finalpos->y : old->y;
    const double y = old->y;
    fresh->ready = true;
    if (auto card = Deck::handcard(old.get())) {
        card->changeto(fresh);
        std::replace(f.equipment.begin(), f.equipment.end(), old, fresh);
        fresh->equippedby = f.shared_from_this();
    } else {
        replacefirst(f, *old, fresh);
    }
    fresh->x = homex;
    fresh->y = y;
    tween(fresh, {FieldSlide::property("y", fresh->y, homey)}, 0.5 / paced(), {}, 0,
          lumenkitaddons::Easing::backIn);
    return fresh;
}

CardPtr intostolen(Fighter& f, const CardPtr& fresh, std::int32_t direction) {
    // The old card's x is read before it is disposed of and the slot is overwritten, so the new
    // card arrives in the same column.
    const double x = f.stolencard->x;
    f.stolencard->dispose();
    f.stolencard = fresh;
    fresh->x = x;
    fresh->y = entry(*fresh, direction);
    // Centres the card on the middle of the screen: a height of 301 puts its top 150 above
    // heightmid, since the half is cut to a whole number.
    const double y = StageSize::current().heightmid - static_cast<std::int32_t>(fresh->height / 2);
    tween(fresh, {FieldSlide::property("y", fresh->y, y)}, 0.5 / speed(), arrival(fresh));
    return fresh;
}

// Every ready card goes home; the one leaving waits for the new one to come.
void slidehome(Fighter& f, const CardPtr& old) {
    const bool closing = Fight::state().state == "endfight";
    for (auto it = f.equipment.rbegin(); it != f.equipment.rend(); ++it) {
        const CardPtr& c = *it;
        // Cards that are not ready or have no final place stay where they are.
        if (!c->ready || !c->finalpos) continue;
        // When the fight is ending the cards jump straight home, with no tween and no animation
        // flag left waiting for a callback.
        if (closing) {
            c->x = c->finalpos->x, c->y = c->finalpos->y;
            continue;
        }
        c->playinganimation = true;
        tween(c,
              {FieldSlide::property("x", c->x, c->finalpos->x),
               FieldSlide::property("y", c->y, c->finalpos->y)},
              0.5 / speed(), arrival(c), c == old ? 0.5 / speed() : 0);
    }
}

// Makes the new card and finds its place, trying in order: the deck, the first equipment entry of
// the same name, the stolen slot, and last the end of the equipment list. The deck and stolen
// paths return early because they place and move the card themselves.
CardPtr transform(const FighterPtr& f, const CardPtr& old, const std::string& name,
                  std::int32_t direction) {
    if (!f) throw dyn::Error("internaltransformequipment needs a fighter.");
    if (!old) throw dyn::Error("internaltransformequipment needs a card to transform.");
    // Deck cards are always size 2; elsewhere the new card takes on the size of the one it
    // replaces, whatever size it was made with.
    const std::int32_t size = f->layout == EquipmentLayout::DECK ? 2 : old->size;
    CardPtr fresh = Equipment::make(name);
    if (fresh->size != size) fresh->resize(size);
    if (f->layout == EquipmentLayout::DECK) return intodeck(*f, old, fresh);
    if (!replacefirst(*f, *old, fresh)) {
        if (f->hasstolencard && f->stolencard && f->stolencard->name == old->name)
            return intostolen(*f, fresh, direction);
        fresh->equippedby = f;
        f->equipment.push_back(fresh);
    }
    fresh->ready = true;
    // The replaced card is marked as temporary and not ready, and since slidehome skips cards that
    // are not ready, it is not pulled back.
    old->temporary_thisturnonly = true;
    old->ready = false;
    // Positions are worked out after the swap, so the new card is counted, and before finalpos is
    // read for its column.
    f->getequipmentposition();
    if (fresh->finalpos) fresh->x = fresh->finalpos->x;
    // The direction is mirrored for anyone but the player: with 1, the player's new card enters
    // from above and another fighter's from below. The stolen path has already returned and uses
    // the direction as given.
    if (f != Game::get_player()) direction = -direction;
    fresh->y = entry(*fresh, direction);
    slidehome(*f, old);
    return fresh;
}

// The flight of a card off the screen, the new card coming in where it lands.
void flyaway(const CardPtr& card, const FighterPtr& f, const std::string& name,
             std::int32_t direction, bool thisturnonly) {
    card->preventdefault = true;
    card->initialpos = utils::Point::make(card->x, card->y);
    // The target lies fully outside the screen: a card 200 high ends at -300 for direction 1, and
    // otherwise 100 past the bottom edge.
    const double to =
        direction == 1 ? -1.5 * card->height : StageSize::current().height + 0.5 * card->height;
    // Everything is captured by value, so the card and fighter stay alive until the flight lands.
    // The one-turn flag is set after transform returns and thus covers all of its paths.
    auto land = [card, f, name, direction, thisturnonly] {
        landing("replacemewith", [&] {
            transform(f, card, name, direction)->temporary_thisturnonly = thisturnonly;
        });
    };
    tween(card, {FieldSlide::property("y", card->y, to)}, 0.5 / paced(), land, 0,
          lumenkitaddons::Easing::backIn);
}

// An omitted direction counts as 1, which is upwards for the card that leaves.
std::int32_t directionof(const dyn::Value& v) { return v.isNull() ? 1 : dyn::Std::toInt(v); }

} // namespace

dyn::Value RollmireScript::replacemewith(const dyn::Value& name, const dyn::Value& direction,
                                         const dyn::Value& card, const dyn::Value& fighter,
                                         const dyn::Value& thisturnonly) {
    // An explicit card or fighter wins over the script's own e and self. Having no card is only
    // logged and ends the call, while having no fighter throws.
    CardPtr c = dyn::Convert<CardPtr>::from(card);
    if (!c) c = e.lock();
    if (!c) {
        kit::log::Log::error("Error: replacemewith cannot find equipment to replace with.");
        return {};
    }
    FighterPtr f = dyn::Convert<FighterPtr>::from(fighter);
    if (!f) f = self.lock();
    if (!f) throw dyn::Error("replacemewith has no fighter to act on.");
    const std::string newname = name.toString();
    kit::log::Log::trace("called replacemewith to replace " + c->name + c->namemodifier + " with " +
                         newname + " on fighter " + f->name);
    flyaway(c, f, newname, directionof(direction), dyn::Std::truth(thisturnonly));
    return {};
}

dyn::Value RollmireScript::internaltransformequipment(const dyn::Value& fighter,
                                                      const dyn::Value& card,
                                                      const dyn::Value& name,
                                                      const dyn::Value& direction) {
    return dyn::Value::instance(transform(dyn::Convert<FighterPtr>::from(fighter),
                                          dyn::Convert<CardPtr>::from(card), name.toString(),
                                          directionof(direction)));
}

namespace {

// What a thrown card does when it lands: one hit (a heal below zero), then another throw
// for each fury the thrower holds.
void boomeranglands(const std::shared_ptr<RollmireScript>& script, const FighterPtr& me,
                    const FighterPtr& foe, const CardPtr& card, std::int32_t damage,
                    const std::string& type) {
    card->show = false;
    card->playinganimation = false;
    const dyn::Value self = dyn::Value::instance(me);
    // The sign selects the effect: -5 heals the thrower by 5, while 0 or more attacks the foe and
    // plays the damage sound.
    if (damage < 0) {
        script->internalheal(self, dyn::Value(-damage));
    } else {
        script->internalattack(self, dyn::Value::instance(foe), dyn::Value(false),
                               dyn::Value(damage), dyn::Value(type), dyn::Value());
        Game::sfxdamage(me, damage);
    }
    // Each of the two kinds of fury gives at most one more throw per landing, and only for a card
    // without a skillcard. The status is removed before the repeat, so it is spent even when the
    // repeat throws an error.
    for (const char* fury : {"fury", "alternate_fury"})
        if (me->hasstatus(fury) && card->skillcard.empty()) {
            card->show = true;
            me->removestatus(fury);
            // It lands outside any script: a fury with no card used yet is logged there.
            try {
                Fight::repeatlastaction_fromanyposition(me, foe);
            } catch (const dyn::Error& e) {
                kit::log::Log::trace(e.what());
            }
        }
}

} // namespace

dyn::Value RollmireScript::boomerang(const dyn::Value& damage, const dyn::Value& type) {
    FighterPtr me = self.lock();
    CardPtr card = e.lock();
    if (!me || !card) throw dyn::Error("boomerang needs its fighter and its card.");
    // The monster's card leaves over the top edge, and anyone else's under the bottom one.
    const double to = me == Game::get_monster() ? -1.5 * card->height
                                                : StageSize::current().height + 0.5 * card->height;
    // The script's fury flag is stored as a status on the thrower, because the landing code looks
    // there for it.
    if (hasfury) me->addstatus("fury", 1);
    card->show = true;
    card->showassigneddice();
    card->playinganimation = true;
    // The hit lands after this run: the object is kept for it.
    auto script = std::dynamic_pointer_cast<RollmireScript>(weak_from_this().lock());
    if (!script) throw dyn::Error("boomerang needs a script object the host holds.");
    const std::int32_t amount = dyn::Std::toInt(damage);
    const std::string kind = type.isNull() ? "none" : type.toString();
    // The foe is fixed at the moment of the throw, so a later change of the script's target does
    // not redirect the hit. At speed 1 the card waits 0.25 seconds and flies for 0.75, so the hit
    // comes after one second.
    auto land = [script, me, foe = target.lock(), card, amount, kind] {
        landing("boomerang", [&] { boomeranglands(script, me, foe, card, amount, kind); });
    };
    tween(card, {FieldSlide::property("y", card->y, to)}, 0.75 / speed(), land, 0.25 / speed(),
          lumenkitaddons::Easing::backIn);
    return {};
}

dyn::Value RollmireScript::beartransform() {
    FighterPtr me = self.lock();
    if (!me) throw dyn::Error("beartransform has no fighter to act on.");
    me->symbolparticle("beartransform");
    // The change itself comes a moment after the symbol appears, and the lambda's copy of the
    // pointer keeps the fighter alive until then.
    Game::delaycall([me] { Game::actualbeartransform(me); }, 0.05);
    return {};
}

} // namespace elements
