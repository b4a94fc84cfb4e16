#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/turns/CombatCommand.h"
#include "elements/turns/Fight.h"
#include "elements/turns/TurnHistory.h"

namespace elements {

void Fighter::reducehp(std::int32_t damage) {
    // No bounds here: a negative amount heals past the maximum, and callers cap what they heal.
    hp -= damage;
    for (const CardPtr& c : equipment) c->charge += damage;
    if (limitbreak && (limitvalue += damage) > limitmax) limitvalue = limitmax;
    Fight::checktargetdeath();
}

// A gauge of no size is never ready: a fighter under 3 hit points has none.
bool Fighter::limitready() const {
    const auto& queue = Fight::state().commandqueue;
    return limitmax > 0 && !queue.empty() && queue.front()->cmd == "playerturn" &&
           queue.front()->contents == "allocatedice" && limitvalue >= limitmax;
}

void Fighter::saveturnhistory(const std::string& when) {
    turnhistory.push_back(std::make_shared<TurnHistory>(*this, when));
}

void Fighter::resetturnhistory() {
    for (const auto& h : turnhistory) h->dispose();
    turnhistory.clear();
    saveturnhistory("startcombat");
}

bool Fighter::undoturn() {
    if (turnhistory.empty()) return false;
    auto h = turnhistory.back();
    turnhistory.pop_back();
    h->restore(*this);
    return true;
}

} // namespace elements
