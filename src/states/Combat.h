#pragma once

#include <cstdint>

namespace elements {
class Fighter;
}

namespace states {

// The fight screen's block rule: what a fighter's defensive statuses leave of a hit. The
// rest of the fight screen is still CombatStandin's.
class Combat {
public:
    // The damage left after the target's blocks; may wear down or remove its "shield".
    // An attacker with "pierce" deals the damage unchanged.
    static std::int32_t applyphysicalblock(const elements::Fighter* attacker,
                                           elements::Fighter& target, std::int32_t damage);
};

} // namespace states
