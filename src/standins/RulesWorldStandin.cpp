/*
 * Holds the single shared set of rule hooks, created on first use.
 */
#include "standins/RulesWorldStandin.h"

RulesWorldStandin::State& RulesWorldStandin::state() {
    static State s;
    return s;
}
