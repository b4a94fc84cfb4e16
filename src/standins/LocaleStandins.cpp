#include "standins/LocaleStandins.h"

LocaleStandins::State& LocaleStandins::state() {
    static State s;
    return s;
}

void LocaleStandins::loadintroductions() {
    if (state().loadintroductions) state().loadintroductions();
}
