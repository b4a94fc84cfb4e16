/*
 * Stores the state of four fight classes in the current FightContext, where their state()
 * accessors find it, so that one reset() clears them together.
 */
#include "game/state/FightContext.h"

#include "ai/MonteCarloTreeSearchAI.h"
#include "elements/special/JesterEnemy.h"
#include "elements/statuses/JinxApply.h"
#include "elements/turns/Fight.h"

// A new part needs a member here, a line in reset() and an accessor below; without the reset line
// its values would survive the reset.
struct FightParts {
    elements::JesterEnemy::State jesterenemy;
    elements::JinxApply::State jinxapply;
    elements::Fight::State fight;
    ai::MonteCarloTreeSearchAI::State montecarlotreesearchai;
};

FightContext::FightContext() = default;

void FightContext::reset() {
    FightParts& p = parts();
    p.jesterenemy.reset();
    p.jinxapply.reset();
    p.fight.reset();
    p.montecarlotreesearchai.reset();
}

elements::JesterEnemy::State& elements::JesterEnemy::state() {
    return FightContext::current().parts().jesterenemy;
}
elements::JinxApply::State& elements::JinxApply::state() {
    return FightContext::current().parts().jinxapply;
}
elements::Fight::State& elements::Fight::state() { return FightContext::current().parts().fight; }
ai::MonteCarloTreeSearchAI::State& ai::MonteCarloTreeSearchAI::state() {
    return FightContext::current().parts().montecarlotreesearchai;
}
