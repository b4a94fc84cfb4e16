// Where the hand lies on the board: a row of large cards over faint backings, dealt in
// from the right and slid out downwards.
#include <algorithm>

#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Card.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/DeckPublic.h"
#include "elements/mechanics/DeckViewHooks.h"
#include "game/config/BuildConfig.h"
#include "game/state/Game.h"
#include "kit/tween/Tweens.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

// Divides times, so a speed of 2 turns a 0.5 second slide into 0.25 seconds.
double speed() { return BuildConfig::state().speed; }

// The equipment's x and y slide to its final place.
void slidetofinal(const Deck::EquipmentPtr& e, double delay, std::function<void()> done) {
    // finalpos must be set before this call, as both targets are read from it here.
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.5 / speed();
    spec.delay = delay / speed();
    spec.complete = std::move(done);
    kit::tween::Tweens::shared().to(e,
                                    {FieldSlide::property("x", e->x, e->finalpos->x),
                                     FieldSlide::property("y", e->y, e->finalpos->y)},
                                    std::move(spec));
}

} // namespace

double Deck::offscreenright() { return StageSize::current().width + 60; }

// With a stage middle of 1920 the first card lies at x = 60, and SLOTSTEP puts the next ones at
// 1020 and 1980.
double Deck::getxoffset() { return (StageSize::current().widthmid - 1920) + 60; }

void Deck::rearrangeplaypile(Fighter& fighter) {
    const double x0 = getxoffset();
    const double mid = StageSize::current().heightmid;
    std::int32_t k = 0;
    for (const EquipmentPtr& e : fighter.equipment)
        if (e->ready && e->skillcard.empty())
            e->finalpos = utils::Point::make(x0 + SLOTSTEP * k++, mid - e->height * 0.5);
    Game::RunState& g = Game::state();
    g.equipmentplaced = 0;
    // Starts from the whole list and drops by one for each piece skipped below. Four pieces with
    // one skill card and one used card leave 2 to place, and equipmentplaced climbs to 2 as their
    // slides finish.
    g.equipmenttoplace = static_cast<std::int32_t>(fighter.equipment.size());
    std::int32_t j = 0;
    for (const EquipmentPtr& e : fighter.equipment) {
        e->equippedby = fighter.shared_from_this();
        if (!e->ready || !e->skillcard.empty()) {
            --g.equipmenttoplace;
            continue;
        }
        slidetofinal(e, 0.25 * j++, [] { ++Game::state().equipmentplaced; });
    }
}

void Deck::dropcardslots() {
    State& s = state();
    // The hook runs while the sprites are still in the list, before they are cleared.
    if (const auto& hook = DeckViewHooks::current().disposecardslots) hook();
    s.cardslotimg.clear();
    s.created_cardslots = false;
}

void Deck::slideoff(const CardPtr& card) {
    const EquipmentPtr& e = card->equipment;
    e->finalpos = utils::Point::make(e->x, StageSize::current().height + 60);
    // Cleared at once, so getactiveplaypile stops counting the card while it is still sliding.
    e->ready = false;
    slidetofinal(e, 0, {});
}

// A negative delay starts the flight at once.
void Deck::sendback(const CardPtr& card, double delay) {
    const EquipmentPtr& e = card->equipment;
    e->finalpos = utils::Point::make(offscreenright(), e->y);
    kit::tween::Tweens::Spec spec;
    spec.seconds = 0.5 / speed();
    spec.delay = std::max(0.0, delay) / speed();
    // The tween does not keep the card alive. When it ends the hand is searched again, and a card
    // that is gone or has left the hand is not put on the draw pile. Until then the card stays in
    // the hand.
    std::weak_ptr<Card> weak = card;
    spec.complete = [weak] {
        const CardPtr c = weak.lock();
        Pile& hand = state().inplaypile;
        auto at = std::find(hand.begin(), hand.end(), c);
        if (!c || at == hand.end()) return;
        hand.erase(at);
        state().drawpile.push_back(c);
    };
    kit::tween::Tweens::shared().to(e, {FieldSlide::property("x", e->x, e->finalpos->x)},
                                    std::move(spec));
}

void Deck::slidecardslots(double from, double to, double seconds) {
    // The offsets are statics: their tweens hang on one object of their own.
    static const auto anchor = std::make_shared<int>(0);
    auto& offsets = state().cardslotoffset;
    // Grows to the hand size but never shrinks, so offsets beyond a smaller hand are slid as well.
    offsets.resize(
        std::max(offsets.size(), static_cast<std::size_t>(std::max(0, DeckPublic::gethandsize()))));
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        offsets[i] = from;
        kit::tween::Tweens::Spec spec;
        spec.seconds = seconds;
        // Looks the offset up by index on each call, since the vector can be resized or replaced
        // while the tween runs and a kept reference would dangle. An index past the end reads as 0
        // and is not written.
        const auto get = [i] {
            const auto& o = state().cardslotoffset;
            return i < o.size() ? o[i] : 0.0;
        };
        const auto set = [i](double v) {
            auto& o = state().cardslotoffset;
            if (i < o.size()) o[i] = v;
        };
        // The index in the property name gives each slot a tween property of its own on the shared
        // anchor.
        kit::tween::Tweens::shared().to(
            anchor, {{"cardslotoffset" + std::to_string(i), get, set, to}}, std::move(spec));
    }
}

} // namespace elements
