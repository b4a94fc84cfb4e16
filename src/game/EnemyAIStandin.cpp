#include "game/EnemyAIStandin.h"

#include <algorithm>

#include "elements/Dice.h"
#include "elements/Equipment.h"
#include "elements/Fighter.h"
#include "game/CombatStandin.h"

bool EnemyAIStandin::placedice(elements::Fighter& f) {
    bool placed = false;
    for (const auto& die : f.dicepool) {
        if (die->playinganimation || !die->available() || !die->assigned.expired()) continue;
        for (const auto& card : f.getcurrentequipment()) {
            if (!card->ready || card->playinganimation || card->get_slotsfree() == 0) continue;
            card->assigndice(die);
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
    for (const auto& card : actor->getcurrentequipment())
        used = CombatStandin::useequipmentifready(card, actor, target) || used;
    return used;
}

bool EnemyAIStandin::animating(const elements::Fighter& f) {
    return std::any_of(f.equipment.begin(), f.equipment.end(),
                       [](const auto& c) { return c->playinganimation; });
}

bool EnemyAIStandin::execute(const std::shared_ptr<elements::Fighter>& monster,
                             const std::shared_ptr<elements::Fighter>& player) {
    if (animating(*monster)) return false;
    const bool placed = placedice(*monster);
    return !usefilledcards(monster, player) && !placed;
}
