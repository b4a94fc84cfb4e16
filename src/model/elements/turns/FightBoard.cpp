/*
 * Answers questions about the dice and cards on the fight's board and puts cards back to their
 * unused state. dicematchesslot turns a slot kind into a number by its place in its enum run, so
 * it depends on the order of DiceSlotType. canpreviewmoves looks for running tweens on both sides,
 * and the two countdown methods write into countdownmemory in the fight's shared state.
 */
#include "elements/turns/Fight.h"

#include <algorithm>

#include "elements/dice/Dice.h"
#include "elements/equipment/DiceSlotType.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Deck.h"
#include "game/data/Rules.h"
#include "kit/tween/Tweens.h"

namespace elements {

namespace {

// The slot kinds in enum order: each kind's place in its run gives the number it names.
int after(DiceSlotType kind, DiceSlotType first) { return int(kind) - int(first); }
// Both ends count as inside.
bool within(DiceSlotType kind, DiceSlotType first, DiceSlotType last) {
    return kind >= first && kind <= last;
}

// Ranges by their two ends, in the order the slot kinds list them.
constexpr int RANGES[][2] = {{2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};

using CardPtr = std::shared_ptr<Equipment>;

// The player's cards as the board shows them: every card and the stolen one.
std::vector<CardPtr> playercards(const Fighter& p) {
    std::vector<CardPtr> cards = p.equipment;
    if (p.hasstolencard && p.stolencard) cards.push_back(p.stolencard);
    return cards;
}

template <class T>
bool moving(const std::vector<std::shared_ptr<T>>& things) {
    for (const auto& t : things)
        if (t && kit::tween::Tweens::shared().tweening(t.get())) return true;
    return false;
}

// Keyed by card name, so cards of the same name share one entry and the latest write wins.
void remembercountdown(const Equipment& card) {
    Fight::state().countdownmemory[card.name] = card.remainingcountdown;
}

} // namespace

bool Fight::dicematchesslot(const Dice& die, DiceSlotType kind) {
    const int v = die.basevalue;
    using K = DiceSlotType;
    if (kind == K::NORMAL || kind == K::COUNTDOWN || kind == K::WITCH || kind == K::DOUBLES)
        return true;
    // REQUIRE3 stands two places after REQUIRE1, so it asks for exactly 1 + 2 = 3.
    if (within(kind, K::REQUIRE1, K::REQUIRE6)) return v == 1 + after(kind, K::REQUIRE1);
    if (within(kind, K::MAX1, K::MAX5)) return v <= 1 + after(kind, K::MAX1);
    // This run begins at 2, hence the different base: MIN4 gives 2 + 2 and takes 4 and up.
    if (within(kind, K::MIN2, K::MIN5)) return v >= 2 + after(kind, K::MIN2);
    if (kind == K::EVEN) return v % 2 == 0;
    // Compared with 0 because the remainder of a negative odd number is -1, not 1.
    if (kind == K::ODD) return v % 2 != 0;
    if (within(kind, K::SPARE1, K::SPARE6)) return v == 1 + after(kind, K::SPARE1);
    if (within(kind, K::RANGE23, K::RANGE45)) {
        // RANGES must keep the enum's order: RANGE34 is at index 3, which gives {3, 4}.
        const auto& r = RANGES[after(kind, K::RANGE23)];
        return v >= r[0] && v <= r[1];
    }
    return false;
}

std::vector<CardPtr> Fight::droptargets() {
    std::vector<CardPtr> cards;
    const auto p = player();
    if (!p) return cards;
    cards = p->equipment;
    if (p->hasstolencard) cards.push_back(p->stolencard);
    if (p->layout == EquipmentLayout::DECK) cards.push_back(Deck::state().skillcard);
    return cards;
}

bool Fight::canpreviewmoves() {
    const auto p = player();
    const auto m = monster();
    if (p && (moving(p->dicepool) || moving(playercards(*p)))) return false;
    // A missing fighter counts as standing still, so it never holds the preview back.
    return !(m && (moving(m->dicepool) || moving(m->equipment)));
}

std::int32_t Fight::nextlimitcost(std::int32_t maxhp) {
    // A rule cost of 0 falls back to a third of maxhp, rounded down: 40 gives 13, while 2 gives 0,
    // which becomes 1 below.
    const std::int32_t cost = Rules::state().limitbreakcost;
    // A tiny fighter still charges a gauge it can fill.
    return std::max(1, cost != 0 ? cost : maxhp / 3);
}

void Fight::freshcards(Fighter& f) {
    for (const auto& c : f.equipment) {
        // Cards without a countdown keep their remainingcountdown as it is.
        if (c->countdown > 0) c->remainingcountdown = c->countdown;
        c->usedthisbattle = false;
        c->charge = 0;
        c->timesused = 0;
    }
}

void Fight::resetjesterdeckcountdown(const Equipment& card) {
    const auto p = player();
    // Compares the object itself, so another card of the same name does not count.
    if (p && p->layout == EquipmentLayout::DECK && Deck::state().skillcard.get() == &card)
        remembercountdown(card);
}

void Fight::resetstolencardcountdown(const Equipment& card) {
    const auto p = player();
    if (p && p->hasstolencard && p->stolencard.get() == &card) remembercountdown(card);
}

} // namespace elements
