/*
 * Fires a card again, either the one passed in or the actor's lastequipmentused. repeatlastaction
 * first tweens the card to its home height and fires when the tween completes, while
 * repeatlastaction_fromanyposition fires at once from where the card stands. Both set
 * playinganimation first and reuse the dice still assigned to the card.
 */
#include "elements/turns/Fight.h"

#include "dyn/Error.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/config/BuildConfig.h"
#include "kit/tween/Tweens.h"
#include "lumenkitaddons/Easing.h"
#include "utils/Point.h"

namespace elements {

namespace {

using CardPtr = std::shared_ptr<Equipment>;

constexpr double BACKSECONDS = 0.25;

CardPtr lastused(const dyn::InstancePtr& actor, const CardPtr& card) {
    if (card) return card;
    const auto f = Fighter::of(actor);
    if (!f || !f->lastequipmentused)
        throw dyn::Error("repeatlastaction function can't find the last equipped thingy");
    return f->lastequipmentused;
}

void fire(const CardPtr& card, const dyn::InstancePtr& actor, const dyn::InstancePtr& target) {
    card->doequipmentaction(actor, target, 1, card->assigneddice);
}

} // namespace

void Fight::repeatlastaction(const dyn::InstancePtr& actor, const dyn::InstancePtr& target,
                             const CardPtr& card) {
    const CardPtr c = lastused(actor, card);
    c->playinganimation = true;
    kit::tween::Tweens::Spec spec;
    spec.seconds = BACKSECONDS / BuildConfig::state().speed;
    spec.curve = &lumenkitaddons::Easing::backIn;
    // Captured by value, so the card and both fighters stay alive until the tween has ended.
    spec.complete = [c, actor, target] { fire(c, actor, target); };
    Equipment* e = c.get();
    // Without an initialpos the target is the present height, and the tween serves only as a delay
    // before firing.
    const double home = c->initialpos ? c->initialpos->y : c->y;
    kit::tween::Tweens::shared().to(
        c, {{"y", [e] { return e->y; }, [e](double v) { e->y = v; }, home}}, spec);
}

void Fight::repeatlastaction_fromanyposition(const dyn::InstancePtr& actor,
                                             const dyn::InstancePtr& target) {
    const CardPtr c = lastused(actor, nullptr);
    c->playinganimation = true;
    fire(c, actor, target);
}

} // namespace elements
