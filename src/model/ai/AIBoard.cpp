/*
 * Fills a board from two real fighters and renders it as text. The shorter takesnapshot passes the
 * fighter's own equipment to the longer one, which stores the arena, converts both fighters and
 * clears the turn state, so a board object can be used again for a new position. Both text methods
 * dereference the stored arena, so a snapshot has to come first.
 */
#include "ai/AIBoard.h"

#include "ai/AIArena.h"
#include "elements/fighter/Fighter.h"
#include "kit/sys/StringFalsePositive.h"

namespace ai {

void AIBoard::takesnapshot(AIArena& a, const elements::Fighter& selffighter,
                           const elements::Fighter& targetfighter) {
    takesnapshot(a, selffighter, selffighter.equipment, targetfighter);
}

void AIBoard::takesnapshot(AIArena& a, const elements::Fighter& selffighter,
                           const std::vector<std::shared_ptr<elements::Equipment>>& selfcards,
                           const elements::Fighter& targetfighter) {
    arena = &a;
    self = AIFighter::fromfighter(a, selffighter, selfcards);
    target = AIFighter::fromfighter(a, targetfighter);
    // Reset by hand, since the default member values apply only to a newly built board.
    shockdicedebt = 0;
    playphase = 0;
    score = 0;
    nummoves = 0;
}

std::string AIBoard::toString() const {
    KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
    return "[" + self.name(*arena) + ": " + self.toString(*arena) + ", " + target.name(*arena) +
           ": " + std::to_string(target.hp) + "/" + std::to_string(target.maxhp) +
           target.shieldtext(*arena) + "] (shock debt: " + std::to_string(shockdicedebt) + ")";
    KIT_STRING_FALSE_POSITIVE_END
}

std::string AIBoard::toStringSimple() const {
    auto side = [&](const AIFighter& f) {
        return f.name(*arena) + ": " + std::to_string(f.hp) + "/" + std::to_string(f.maxhp) +
               f.shieldtext(*arena);
    };
    std::string out = side(self) + ", " + side(target);
    // Mentioned only when dice are owed, whereas toString prints the debt even at 0.
    if (shockdicedebt > 0) out += " (shock debt: " + std::to_string(shockdicedebt) + ")";
    return out + "\n" + self.toStringSimple(*arena);
}

} // namespace ai
