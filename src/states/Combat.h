#pragma once

#include <cstdint>
#include <string>

namespace elements {
class Fighter;
}

namespace states {

// The fight screen's rules that damage and statuses meet: what a fighter's blocks leave of a
// hit, and which statuses sit on dice or cards rather than on the fighter. The rest of the
// fight screen is still CombatStandin's.
class Combat {
public:
    // The damage left after the target's blocks; may wear down or remove its "shield".
    // An attacker with "pierce" deals the damage unchanged.
    static std::int32_t applyphysicalblock(const elements::Fighter* attacker,
                                           elements::Fighter& target, std::int32_t damage);
    static bool statusappliestodice(const std::string& name);
    static bool statusappliestoequipment(const std::string& name);
};

} // namespace states
