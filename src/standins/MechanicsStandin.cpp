/*
 * Appends each call to the shared log, dropping the colon when detail is empty.
 */
#include "standins/MechanicsStandin.h"

MechanicsStandin::State& MechanicsStandin::state() {
    static State s;
    return s;
}

void MechanicsStandin::record(const std::string& name, const std::string& detail) {
    state().calls.push_back(detail.empty() ? name : name + ": " + detail);
}
