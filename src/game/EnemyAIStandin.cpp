/*
 * Plays a fighter's turn in small steps: execute waits for card animations, places dice, then uses
 * the cards that are ready. It is meant to be called again until it returns true, which happens
 * once a pass neither places a die nor uses a card.
 */
#include "game/EnemyAIStandin.h"

#include <algorithm>

#include "elements/Dice.h"
#include "elements/Equipment.h"
#include "elements/Fighter.h"
#include "game/CombatStandin.h"

namespace {

// The cards on the fighter's board, the card it stole this turn last.
std::vector<std::shared_ptr<elements::Equipment>> playable(const elements::Fighter& f) {
    // A copy, so adding the stolen card leaves the fighter's own list unchanged.
    auto cards = f.getcurrentequipment();
    if (f.hasstolencard && f.stolencard) cards.push_back(f.stolencard);
    return cards;
}

} // namespace

bool EnemyAIStandin::placedice(elements::Fighter& f) {
    bool placed = false;
    for (const auto& die : f.dicepool) {
        if (die->playinganimation || !die->available() || !die->assigned.expired()) continue;
        for (const auto& card : playable(f)) {
            if (!card->ready || card->playinganimation || card->get_slotsfree() == 0) continue;
            card->assigndice(die);
            // Whether the card took the die is read from the die itself. Once it is assigned the
            // search stops, so one die never goes to two cards.
            if (!die->assigned.expired()) {
                placed = true;
                break;
            }
        }
    }
    return placed;
}

bool EnemyAIStandin::usefilledcards(const std::shared_ptr<elements::Fighter>& actor,
                                    const std::shared_ptr<elements::Fighter>& target) {
    bool used = false;
    for (const auto& card : playable(*actor)) {
        const bool due = card->countdown > 0 && card->reducecountdownby == 0;
        // The call stands left of the "or" so that it runs for each card; the other way round, the
        // first used card would keep the rest from being tried.
        used = CombatStandin::useequipmentifready(card, actor, target, due) || used;
    }
    return used;
}

bool EnemyAIStandin::animating(const elements::Fighter& f) {
    const bool stolen = f.hasstolencard && f.stolencard && f.stolencard->playinganimation;
    return stolen || std::any_of(f.equipment.begin(), f.equipment.end(),
                                 [](const auto& c) { return c->playinganimation; });
}

bool EnemyAIStandin::execute(const std::shared_ptr<elements::Fighter>& monster,
                             const std::shared_ptr<elements::Fighter>& player) {
    if (animating(*monster)) return false;
    const bool placed = placedice(*monster);
    // The cards must be tried even when a die was just placed, so their call comes first; testing
    // placed first would skip it.
    return !usefilledcards(monster, player) && !placed;
}
