#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dyn/Reflected.h"

namespace dyn {
class Class;
}

namespace elements {

class Fighter;
class StatusEffect;

// A fighter's hit points and statuses at a turn boundary, for undoing a turn.
class TurnHistory : public dyn::Reflected {
public:
    TurnHistory() = default;
    // Takes the snapshot: the statuses are copies, so later changes do not reach them.
    TurnHistory(const Fighter& fighter, std::string when);

    // Puts the snapshot back on the fighter; copies again, so it can be restored twice.
    void restore(Fighter& fighter) const;
    void dispose() {}

    std::int32_t hp = 0;
    std::vector<std::shared_ptr<StatusEffect>> status;
    // "startcombat" or "startturn".
    std::string when;

    std::string toString() const override { return "TurnHistory " + when; }
    // By name "TurnHistory".
    static const dyn::Class& reflection();
};

} // namespace elements
