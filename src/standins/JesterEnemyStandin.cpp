/*
 * Writes turn starts and combat ends into one shared list; a null monster is recorded as "nobody".
 */
#include "standins/JesterEnemyStandin.h"

#include "dyn/Reflected.h"

JesterEnemyStandin::State& JesterEnemyStandin::state() {
    static State s;
    return s;
}

void JesterEnemyStandin::startturn(const dyn::InstancePtr& monster) {
    state().calls.push_back("startturn " + (monster ? monster->toString() : std::string("nobody")));
}

void JesterEnemyStandin::endcombat() { state().calls.push_back("endcombat"); }
