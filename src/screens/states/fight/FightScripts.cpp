/*
 * Runs one stage's scripts for both fighters in a fixed order: the fighters' own, the rules' extra
 * scripts on the player's behalf, then the cards, player before enemy.
 */
#include "states/fight/FightScripts.h"

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/script/Script.h"

namespace states {

void FightScripts::run(const std::string& script, const std::string& kind, const FighterPtr& f,
                       const CardPtr& card) {
    if (!script.empty()) Script::rungamescript(script, kind, f, card);
}

void FightScripts::runstage(const FighterPtr& player, const FighterPtr& enemy, const Stage& stage) {
    run((*player).*stage.fighterscript, stage.player, player);
    run((*enemy).*stage.fighterscript, stage.enemy, enemy);
    for (const std::string& s : stage.rulescripts) run(s, stage.player, player);
    runcards(player, stage, stage.playercards);
    runcards(enemy, stage, stage.enemycards);
}

// Looping over a copy keeps the iteration valid and the cards alive. After combat, single-turn
// cards are skipped, and only then does a script receive its card.
void FightScripts::runcards(const FighterPtr& f, const Stage& stage, const std::string& kind) {
    // A script may change the fighter's cards.
    for (const CardPtr& c : std::vector(f->equipment))
        if (!stage.aftercombat || !c->temporary_thisturnonly)
            run((*c).*stage.cardscript, kind, f, stage.aftercombat ? c : nullptr);
}

} // namespace states
