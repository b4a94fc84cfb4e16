/*
 * Hands out one shared state, built at the first call.
 */
#include "standins/LevelUpStandin.h"

LevelUpStandin::State& LevelUpStandin::state() {
    static State s;
    return s;
}
