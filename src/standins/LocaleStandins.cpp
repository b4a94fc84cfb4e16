/*
 * Passes a logo change to the installed hook; without one, nothing happens.
 */
#include "standins/LocaleStandins.h"

LocaleStandins::State& LocaleStandins::state() {
    static State s;
    return s;
}

void LocaleStandins::changelogo(const std::string& logoname) {
    if (state().changelogo) state().changelogo(logoname);
}
