/*
 * Applies damage and healing, charges cards and the limit gauge from them, and keeps the per-turn
 * snapshots that undoturn restores.
 */
#include <algorithm>

#include "displayobjects/TooltipManager.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/StatusEffect.h"
#include "elements/turns/CombatCommand.h"
#include "elements/turns/TurnHistory.h"
#include "states/Combat.h"

namespace elements {

// Negative damage heals: 18 of 20 with -5 gives 20, and a fighter already at 25 of 20 stays there.
// Charge and gauge fall by the healed amount, and the death check comes last to see the new hp.
void Fighter::reducehp(std::int32_t damage) {
    // Healing never lifts a fighter above its maximum.
    hp = damage < 0 && hp - damage > maxhp ? std::max(hp, maxhp) : hp - damage;
    for (const CardPtr& c : equipment) c->charge += damage;
    if (limitbreak && (limitvalue += damage) > limitmax) limitvalue = limitmax;
    states::Combat::checktargetdeath();
}

// A gauge of no size is never ready: a fighter under 3 hit points has none.
bool Fighter::limitready() const {
    const auto& queue = states::Combat::state().commandqueue;
    return limitmax > 0 && !queue.empty() && queue.front()->cmd == "playerturn" &&
           queue.front()->contents == "allocatedice" && limitvalue >= limitmax;
}

void Fighter::saveturnhistory(const std::string& tag) {
    auto h = std::make_shared<TurnHistory>();
    h->tag = tag;
    h->hp = hp;
    // Cloned here and again on undo, so live statuses never share objects with a snapshot.
    for (const StatusPtr& s : status) h->status.push_back(s->clone());
    turnhistory.push_back(h);
}

void Fighter::resetturnhistory() {
    turnhistory.clear();
    saveturnhistory("startcombat");
}

// Each call consumes one snapshot, so repeated calls step further back until none is left.
bool Fighter::undoturn() {
    if (turnhistory.empty()) return false;
    auto h = turnhistory.back();
    turnhistory.pop_back();
    hp = h->hp;
    status.clear();
    for (const StatusPtr& s : h->status) status.push_back(s->clone());
    return true;
}

} // namespace elements
