#pragma once

#include <cstdint>
#include <string>

namespace elements {
class Fighter;
}

namespace states {

// The fight screen's block rule, what a fighter's defensive statuses leave of a hit, and the
// run rules' innate statuses. The rest of the fight screen is still CombatStandin's.
class Combat {
public:
    struct State {
        // Turns each side has started in this fight.
        std::int32_t playerturns = 0, enemyturns = 0;
        void reset() { *this = State(); }
    };
    static State& state();

    // The damage left after the target's blocks; may wear down or remove its "shield".
    // An attacker with "pierce" deals the damage unchanged.
    static std::int32_t applyphysicalblock(const elements::Fighter* attacker,
                                           elements::Fighter& target, std::int32_t damage);
    // Gives the side ("player" or "enemy") the rules' innate statuses: a status it holds
    // grows by the amount. Those marked first-turn-only come only when firstturn is set.
    static void applyinnatestats(const std::string& side, bool firstturn = false);
    // Starts the fighter's turn and gives it its innate statuses, with the first-turn-only
    // ones on its first turn of the fight (counted from the last reset).
    static void startturn(elements::Fighter& fighter);
};

} // namespace states
