#include "game/FirstFitController.h"

#include <algorithm>

#include "elements/Dice.h"
#include "elements/Equipment.h"
#include "elements/Fighter.h"
#include "game/CombatStandin.h"

namespace {

using FighterPtr = std::shared_ptr<elements::Fighter>;

// The cards on the fighter's board, the card it stole this turn and the spellbook last.
std::vector<std::shared_ptr<elements::Equipment>> playable(const elements::Fighter& f) {
    auto cards = f.boardcards();
    if (f.hasstolencard && f.stolencard) cards.push_back(f.stolencard);
    if (auto book = f.getskillcard(); book && book->skillcard == "witch") cards.push_back(book);
    return cards;
}

bool animating(const elements::Fighter& f) {
    const bool stolen = f.hasstolencard && f.stolencard && f.stolencard->playinganimation;
    const auto cards = f.updatedcards();
    return stolen ||
           std::any_of(cards.begin(), cards.end(),
                       [](const auto& c) { return c->playinganimation; }) ||
           std::any_of(f.dicepool.begin(), f.dicepool.end(),
                       [](const auto& d) { return d->playinganimation; });
}

// Each die, in pool order, into the first card slot that takes it; true when one was placed.
bool placedice(elements::Fighter& f) {
    bool placed = false;
    for (const auto& die : f.dicepool) {
        if (die->playinganimation || !die->available() || !die->assigned.expired()) continue;
        for (const auto& card : playable(f)) {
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

// Every full card, and every countdown card whose count ran out; true when one was used.
bool usefilledcards(const FighterPtr& actor, const FighterPtr& target) {
    bool used = false;
    for (const auto& card : playable(*actor)) {
        const bool due = card->countdown > 0 && card->reducecountdownby == 0;
        used = CombatStandin::useequipmentifready(card, actor, target, due) || used;
    }
    return used;
}

} // namespace

void FirstFitController::playerturn(elements::Fighter& player, elements::Fighter& monster) {
    if (player.doendturnnow || animating(player)) return;
    auto me = std::static_pointer_cast<elements::Fighter>(player.shared_from_this());
    auto foe = std::static_pointer_cast<elements::Fighter>(monster.shared_from_this());
    const bool placed = placedice(player);
    if (!usefilledcards(me, foe) && !placed) player.endturnnow();
}
