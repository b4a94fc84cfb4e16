#include "elements/turns/Fight.h"

#include <algorithm>
#include <limits>

#include "elements/fighter/Fighter.h"
#include "elements/statuses/StatusEffect.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/S.h"

namespace elements {

namespace {

// The status of exactly this type that hasstatus sees, also while a rule turns the name
// into its alternate form for getstatus.
std::shared_ptr<StatusEffect> held(const Fighter& f, const char* type) {
    const auto at = std::find_if(f.status.begin(), f.status.end(),
                                 [&](const auto& s) { return s->type == type && s->value > 0; });
    return at == f.status.end() ? nullptr : *at;
}

std::int32_t valueof(const Fighter& f, const char* type) {
    const auto s = held(f, type);
    return s ? s->value : 0;
}

// One side's three parallel lists; a mod may leave them of different lengths.
void giveinnate(Fighter& f, const std::vector<std::string>& names,
                const std::vector<std::int32_t>& amounts, const std::vector<bool>& firstonly,
                bool firstturn) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!firstturn && i < firstonly.size() && firstonly[i]) continue;
        const std::int32_t amount = i < amounts.size() ? amounts[i] : 1;
        const std::string type = lumenkit::S::lowercase(names[i]);
        if (const auto s = held(f, type.c_str())) {
            s->value += amount;
            s->set_displayvalue(s->value);
        } else {
            f.addstatus(names[i], amount);
        }
    }
}

} // namespace

void Fight::applyinnatestats(const std::string& side, bool firstturn) {
    const Rules::State& r = Rules::state();
    const bool player = side == "player";
    if (!player && side != "enemy") return;
    const auto f = player ? Game::player() : Game::monster();
    if (!f) return;
    if (player)
        giveinnate(*f, r.playerinnatestat, r.playerinnatestatamount,
                   r.playerinnatestat_firstturnonly, firstturn);
    else
        giveinnate(*f, r.enemyinnatestat, r.enemyinnatestatamount, r.enemyinnatestat_firstturnonly,
                   firstturn);
}

void Fight::startturn(Fighter& fighter) {
    fighter.startturn();
    const bool player = Game::get_player().get() == &fighter;
    const std::int32_t turns = ++(player ? state().playerturns : state().enemyturns);
    applyinnatestats(player ? "player" : "enemy", turns == 1);
}

std::int32_t Fight::applyphysicalblock(const Fighter* attacker, Fighter& target,
                                       std::int32_t damage) {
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

} // namespace elements
