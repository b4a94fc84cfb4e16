/*
 * Passes script text to Script::rungamescript with the fighter and, where wanted, the card;
 * runcards feeds the cards' scripts through run, which drops empty ones.
 */
#include "states/FightScripts.h"

#include <vector>

#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "game/script/Script.h"

namespace states {

void FightScripts::run(const std::string& script, const std::string& kind, const FighterPtr& f,
                       const CardPtr& card) {
    if (!script.empty()) Script::rungamescript(script, kind, f, card);
}

// Each card's string is read when its turn comes, so an earlier script's change to it counts.
void FightScripts::runcards(const FighterPtr& f, CardScript script, const std::string& kind,
                            bool withcard, bool skiptemporary) {
    // A script may change the fighter's cards.
    for (const CardPtr& c : std::vector(f->equipment))
        if (!skiptemporary || !c->temporary_thisturnonly)
            run((*c).*script, kind, f, withcard ? c : nullptr);
}

} // namespace states
