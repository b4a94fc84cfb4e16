/*
 * Clears the board at the end of a side's turn by sliding both fighters' dice and cards off the
 * stage. Each tidy step first sets a target and a zeroed counter in the game's run state, then
 * starts one staggered slide per object, and each slide adds one to the counter when it ends. The
 * command itself returns at once while the slides go on, so whoever queues it must also queue a
 * wait before using the board again.
 */
#include "elements/dice/Dice.h"
#include "elements/motion/FieldSlide.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/InnateAnnouncement.h"
#include "elements/turns/CombatCommand.h"
#include "elements/turns/Fight.h"
#include "game/state/Game.h"
#include "kit/tween/Tweens.h"
#include "elements/mechanics/Deck.h"
#include "elements/mechanics/Spellbook.h"
#include "game/state/StageSize.h"

namespace elements {

namespace {

using CS = Fight;

// Slides one field of each object to its place, staggered, counting each arrival.
template <class T>
void slideall(const std::vector<std::shared_ptr<T>>& all, double T::*field,
              const std::function<double(const T&)>& to, double seconds, double stagger,
              std::int32_t Game::RunState::*counter, const std::function<void(T&)>& then = {}) {
    // With a stagger of 0.05 and a duration of 0.5, the fifth object starts after 0.2 seconds and
    // arrives after 0.7.
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto obj = all[i];
        FieldSlide::Spec spec;
        spec.seconds = seconds;
        spec.delay = static_cast<double>(i) * stagger;
        // A weak pointer keeps the slide's callback from holding the object alive. The count goes
        // up first and without condition; only the extra step needs the object to exist still.
        std::weak_ptr<T> weak = obj;
        spec.complete = [weak, counter, then] {
            ++(Game::state().*counter);
            if (auto o = weak.lock(); o && then) then(*o);
        };
        // One freed on its way (a spell that left the book) has arrived: nothing waits on it.
        spec.orphaned = [counter] { ++(Game::state().*counter); };
        FieldSlide::to(*obj, "slide", field, to(*obj), std::move(spec));
    }
}

void tidydice(Fighter& p, Fighter& m) {
    Game::RunState& g = Game::state();
    // The counter and the target are set before any slide starts, so no arrival is lost. Two empty
    // pools give zero of zero.
    g.diceplaced = 0;
    g.dicetoplace = static_cast<std::int32_t>(p.dicepool.size() + m.dicepool.size());
    const double s = CS::scaled(1);
    auto hide = [](Dice& d) { d.set_showoverlayimage(false); };
    // The player's dice leave past the bottom edge and the monster's past the top. Each die drops
    // its overlay image only on arrival, out of sight.
    slideall<Dice>(
        p.dicepool, &Dice::y, [](const Dice&) { return StageSize::current().height + 40.0; },
        0.5 * s, 0.05 * s, &Game::RunState::diceplaced, hide);
    slideall<Dice>(
        m.dicepool, &Dice::y, [](const Dice&) { return -400.0; }, 0.5 * s, 0.05 * s,
        &Game::RunState::diceplaced, hide);
}

// The spellbook's slots and the deck's hand and skill card leave with the cards.
void tidylayout(Fighter& p, double seconds) {
    const double W = StageSize::current().width;
    kit::tween::Tweens::Spec spec;
    spec.seconds = seconds;
    auto target = p.shared_from_this();
    if (p.layout == EquipmentLayout::SPELLBOOK) {
        auto& offset = Spellbook::state().slotpositionoffset;
        // The offset starts from zero on each tidy-up, so the slots leave from their normal place
        // whatever an earlier slide left behind.
        offset = {0, 0};
        kit::tween::Tweens::shared().to(target,
                                        {{"slotpositionoffset", [&offset] { return offset.first; },
                                          [&offset](double v) { offset.first = v; }, -W}},
                                        std::move(spec));
    } else if (p.layout == EquipmentLayout::DECK) {
        // The skill card goes out on the right while the hand's slots are sent the other way.
        // Without a skill card only the slots move.
        if (auto skill = Deck::state().skillcard) {
            Equipment* raw = skill.get();
            kit::tween::Tweens::shared().to(
                skill, {{"x", [raw] { return raw->x; }, [raw](double v) { raw->x = v; }, W + 60}},
                spec);
        }
        Deck::slidecardslots(0, 60 - W, seconds);
    }
}

void tidyequipment(Fighter& p, Fighter& m) {
    tidylayout(p, CS::animscaled(0.5));
    Game::RunState& g = Game::state();
    g.equipmentplaced = 0;
    // Counts only the cards in the two equipment lists; what tidylayout moves is not part of the
    // total.
    g.equipmenttoplace = static_cast<std::int32_t>(p.equipment.size() + m.equipment.size());
    const double a = CS::animscaled(1);
    // The player's cards leave on the left and the monster's on the right. A card 600 wide ends at
    // -900, or at 300 beyond the stage width.
    slideall<Equipment>(
        p.equipment, &Equipment::x, [](const Equipment& c) { return -(c.width * 1.5); }, 0.5 * a,
        0.05 * a, &Game::RunState::equipmentplaced);
    slideall<Equipment>(
        m.equipment, &Equipment::x,
        [](const Equipment& c) { return c.width * 0.5 + StageSize::current().width; }, 0.5 * a,
        0.05 * a, &Game::RunState::equipmentplaced);
}

} // namespace

bool CombatCommand::tidy(const std::string& cmd) {
    auto p = CS::player();
    auto m = CS::monster();
    // With a fighter gone there is nothing to slide, and the step counts as done.
    if (!p || !m) return true;
    if (cmd == "tidydice")
        tidydice(*p, *m);
    else if (cmd == "tidyequipment")
        tidyequipment(*p, *m);
    else
        InnateAnnouncement::tidy();
    return true;
}

} // namespace elements
