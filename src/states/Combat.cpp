#include "states/Combat.h"

#include <algorithm>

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
    damage += Rules::state().bonusdamage + valueof(target, "alternate_weaken");
    if (held(target, "reduce")) {
        damage -= valueof(target, "reduce");
        if (damage < 1) return 0;
    }
    const auto shield = held(target, "shield");
    // Nothing to absorb: a hit of no strength must not feed the shield.
    if (!shield || damage < 1) return damage;
    if (damage < shield->value) {
        shield->value -= damage;
        shield->displayvalue = shield->value;
        return 0;
    }
    damage -= shield->value;
    target.removestatus("shield");
    return damage;
}

bool Combat::statusappliestodice(const std::string& name) {
    return name == "ice" || name == "fire" || name == "lock" || name == "blind";
}

bool Combat::statusappliestoequipment(const std::string& name) {
    return name == "shock" || name == "weaken";
}

} // namespace states
