#include "states/Combat.h"

#include <algorithm>
#include <limits>

#include "elements/Fighter.h"
#include "elements/StatusEffect.h"
#include "game/Rules.h"

namespace states {

namespace {

// The status of exactly this type that hasstatus sees, also while a rule turns the name
// into its alternate form for getstatus.
std::shared_ptr<elements::StatusEffect> held(const elements::Fighter& f, const char* type) {
    const auto at = std::find_if(f.status.begin(), f.status.end(),
                                 [&](const auto& s) { return s->type == type && s->value > 0; });
    return at == f.status.end() ? nullptr : *at;
}

std::int32_t valueof(const elements::Fighter& f, const char* type) {
    const auto s = held(f, type);
    return s ? s->value : 0;
}

} // namespace

std::int32_t Combat::applyphysicalblock(const elements::Fighter* attacker,
                                        elements::Fighter& target, std::int32_t damage) {
    if (attacker && held(*attacker, "pierce")) return damage;
    // Wide enough that a script's huge hit plus the bonus cannot wrap around.
    std::int64_t left =
        std::int64_t(damage) + Rules::state().bonusdamage + valueof(target, "alternate_weaken");
    if (held(target, "reduce")) {
        left -= valueof(target, "reduce");
        if (left < 1) return 0;
    }
    const auto shield = held(target, "shield");
    // Nothing to absorb: a hit of no strength must not feed the shield.
    if (shield && left >= 1) {
        if (left < shield->value) {
            shield->value -= static_cast<std::int32_t>(left);
            shield->set_displayvalue(shield->value);
            return 0;
        }
        left -= shield->value;
        target.removestatus("shield");
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace states
