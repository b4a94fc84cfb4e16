/*
 * Records hits, heals and symbols as lines of text in one shared list, which grows until the state
 * is reset.
 */
#include "game/FighterDisplayStandin.h"

#include "elements/Fighter.h"

FighterDisplayStandin::State& FighterDisplayStandin::state() {
    static State s;
    return s;
}

namespace {

// Three points lost by a fighter named Rat are kept as "Rat hplossparticle 3".
void show(const elements::Fighter& f, const std::string& what) {
    FighterDisplayStandin::state().shown.push_back(f.name + " " + what);
}

} // namespace

void FighterDisplayStandin::tint(const elements::Fighter& f, std::int32_t col, bool shake) {
    show(f, "tint " + std::to_string(col) + (shake ? " shake" : ""));
}

void FighterDisplayStandin::hplossparticle(const elements::Fighter& f, std::int32_t amount) {
    show(f, "hplossparticle " + std::to_string(amount));
}

void FighterDisplayStandin::symbolparticle(const elements::Fighter& f, const std::string& symbol) {
    show(f, "symbolparticle " + symbol);
}
