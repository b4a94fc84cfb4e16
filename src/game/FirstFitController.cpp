#include "game/FirstFitController.h"

#include "elements/Dice.h"
#include "elements/Fighter.h"
#include "game/EnemyAIStandin.h"

void FirstFitController::playerturn(elements::Fighter& player, elements::Fighter& monster) {
    if (player.doendturnnow || EnemyAIStandin::animating(player)) return;
    for (const auto& d : player.dicepool)
        if (d->playinganimation) return;
    auto me = std::static_pointer_cast<elements::Fighter>(player.shared_from_this());
    auto foe = std::static_pointer_cast<elements::Fighter>(monster.shared_from_this());
    const bool placed = EnemyAIStandin::placedice(player);
    if (!EnemyAIStandin::usefilledcards(me, foe) && !placed) player.endturnnow();
}
