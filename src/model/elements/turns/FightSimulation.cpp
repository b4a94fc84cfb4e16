/*
 * Works out what a hit does to the AI's simulated fighters and answers rule questions about
 * statuses on dice and cards. applyphysicalblock_simulation takes damage through bonus,
 * alternate_weaken, reduce and shield in that order, and returns what is left.
 * unshockequipmentifready works on a real card and uses up the dice that paid off its shock.
 */
#include "elements/turns/Fight.h"

#include "ai/AIArena.h"
#include "ai/AIFighter.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "game/config/BuildConfig.h"
#include "game/data/Rules.h"

namespace elements {

std::int32_t Fight::applyphysicalblock_simulation(const ai::AIArena& arena,
                                                  const ai::AIFighter* attacker,
                                                  ai::AIFighter& target, std::int32_t damage) {
    using A = ai::AIArena;
    // Pierce skips the bonus as well as the blocks, and leaves the shield whole.
    if (attacker && attacker->getstatus(arena, A::PIERCE) > 0) return damage;
    if (const std::int32_t bonus = Rules::state().bonusdamage; bonus != 0) {
        damage += bonus;
        if (damage <= 0) return 0;
    }
    damage += target.getstatus(arena, A::ALTERNATE_WEAKEN);
    if (damage < 1) return 0;
    if (const std::int32_t reduce = target.getstatus(arena, A::REDUCE); reduce > 0) {
        damage -= reduce;
        if (damage < 1) return 0;
    }
    const std::int32_t shield = target.getstatus(arena, A::SHIELD);
    if (shield <= 0) return damage;
    // Cleared first, then the rest is put back: shield 5 against damage 3 leaves 2 and returns 0,
    // while damage 7 leaves no shield and returns 2.
    target.clearstatus(arena, A::SHIELD);
    if (damage < shield) {
        target.addstatus(arena, A::SHIELD, shield - damage);
        return 0;
    }
    return damage - shield;
}

bool Fight::statusappliestodice(std::string_view status) {
    return status == "ice" || status == "fire" || status == "lock" || status == "blind";
}

bool Fight::statusappliestoequipment(std::string_view status) {
    return status == "shock" || status == "weaken";
}

bool Fight::unshockequipmentifready(const std::shared_ptr<Equipment>& card) {
    if (!card) return false;
    // Without a shock countdown the free shocked slots must run out, otherwise the remaining
    // countdown must.
    const std::int32_t count = card->shocked_countdown < 1 ? card->get_shockedslotsfree()
                                                           : card->shocked_remainingcountdown;
    if (count >= 1) return false;
    // Loops over a copy, so removedice can change the card's own list meanwhile.
    for (const auto& die : std::vector<Equipment::DicePtr>(card->shocked_assigneddice)) {
        if (!die) continue;
        die->consumedice();
        card->removedice(die);
    }
    card->unshockingtimer = 0.25 / BuildConfig::state().speed;
    return true;
}

} // namespace elements
