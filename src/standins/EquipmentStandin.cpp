/*
 * Card and dice calls are written as text lines into one shared list, which keeps call order and
 * grows until reset.
 */
#include "standins/EquipmentStandin.h"

EquipmentStandin::State& EquipmentStandin::state() {
    static State s;
    return s;
}

void EquipmentStandin::record(const std::string& name, const std::string& detail) {
    // An empty detail drops the colon: "x" alone gives "x", "x" with "y" gives "x: y".
    state().calls.push_back(detail.empty() ? name : name + ": " + detail);
}


void EquipmentStandin::combat(const std::string& operation, const std::string& card) {
    record(operation, card);
}

void EquipmentStandin::display(const std::string& what, const std::string& detail) {
    record(what, detail);
}

std::string EquipmentStandin::partyswitchtext() {
    const int r = state().partyswitchesleft;
    if (r == 0) return "[gray](No switches left)";
    if (r == 1) return "[gray](One use this turn)";
    return "[gray](" + std::to_string(r) + " uses this turn)";
}
