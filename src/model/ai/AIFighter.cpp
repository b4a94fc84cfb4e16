/*
 * Builds the flat simulated fighter from a real one and keeps its statuses, damage and dice up to
 * date during the search. Dice, cards and statuses sit in fixed arrays whose counters mark the
 * used front part, so loops run to the counter and additions check the limit first. Status numbers
 * pass through the arena's stored() before a lookup, which keeps reads, additions and removals on
 * the same entry.
 */
#include "ai/AIFighter.h"

#include <algorithm>

#include "ai/AIArena.h"
#include "elements/dice/Dice.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/statuses/StatusEffect.h"
#include "kit/log/Log.h"

namespace ai {

AIFighter AIFighter::fromfighter(AIArena& arena, const elements::Fighter& f) {
    return fromfighter(arena, f, f.equipment);
}

AIFighter AIFighter::fromfighter(AIArena& arena, const elements::Fighter& f,
                                 const std::vector<std::shared_ptr<elements::Equipment>>& cards) {
    AIFighter a;
    a.info = arena.addfighter(f);
    a.hp = f.hp;
    a.maxhp = f.maxhp;
    // Both rules are plain substrings of the ai text, found wherever they stand in it.
    a.airule_usealldice = f.ai.find("mustusealldice") != std::string::npos;
    a.airule_canthrowdice = f.ai.find("canthrowdice") != std::string::npos;
    // Going through addstatus merges two types that the arena stores under one number.
    for (const auto& s : f.status)
        if (s && s->value >= 1) a.addstatus(arena, s->type, s->value);
    bool left = false; // what does not fit a simulated fighter is left out, and said so
    for (const auto& die : f.dicepool) {
        // Unusable dice are skipped before the limit check, so they neither take a slot nor cause
        // the warning. The simulated pool is packed, hence its indices can differ from the real
        // pool's.
        if (!die || !die->available()) continue;
        if (a.ndice >= kMaxDice) {
            left = true;
            continue;
        }
        a.dicepool[a.ndice++] =
            AIDice::make(arena.adddice(die), die->basevalue, die->burn, die->alternateburn, false);
    }
    for (const auto& card : cards) {
        if (!card || !card->ready) continue;
        if (a.ncards >= kMaxCards) {
            left = true;
            continue;
        }
        a.equipment[a.ncards++] = AIEquipment::fromcard(arena, card);
    }
    if (left)
        kit::log::Log::warning("Enemy AI: " + f.name +
                               " has more dice or cards than it can foresee; the first " +
                               std::to_string(kMaxDice) + " dice and " + std::to_string(kMaxCards) +
                               " cards are simulated");
    return a;
}

AIFighter::Status* AIFighter::find(int id) {
    for (std::size_t i = 0; i < nstatus; ++i)
        if (status[i].id == id) return &status[i];
    return nullptr;
}

const AIFighter::Status* AIFighter::find(int id) const {
    // The cast just lets both versions share one lookup: it writes nothing, and the result is
    // const again.
    return const_cast<AIFighter*>(this)->find(id);
}

void AIFighter::addstatus(const AIArena& arena, int id, std::int32_t value) {
    id = arena.stored(id);
    if (Status* s = find(id)) {
        s->value += value;
        return;
    }
    // A full table drops a new status silently, while one already present can still grow through
    // the branch above.
    if (nstatus >= kMaxStatuses) return;
    status[nstatus++] = {static_cast<std::int16_t>(id), value};
}

std::int32_t AIFighter::getstatus(const AIArena& arena, int id) const {
    const Status* s = find(arena.stored(id));
    return s ? s->value : 0;
}

void AIFighter::clearstatus(const AIArena& arena, int id) {
    Status* s = find(arena.stored(id));
    if (!s) return;
    // Closes the gap so the used part stays packed: clearing index 1 of 4 moves entries 2 and 3
    // down to 1 and 2.
    std::copy(s + 1, status.data() + nstatus, s);
    --nstatus;
}

void AIFighter::addstatus(AIArena& arena, std::string_view type, std::int32_t value) {
    addstatus(arena, arena.status(type), value);
}

std::int32_t AIFighter::getstatus(AIArena& arena, std::string_view type) const {
    return type.empty() ? statustotal() : getstatus(arena, arena.status(type));
}

void AIFighter::clearstatus(AIArena& arena, std::string_view type) {
    if (type.empty())
        nstatus = 0;
    else
        clearstatus(arena, arena.status(type));
}

std::int32_t AIFighter::statustotal() const {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < nstatus; ++i) total += status[i].value;
    return total;
}

bool AIFighter::hasinnate(const AIArena& arena, std::string_view name) const {
    const auto& list = arena.fighter(info).innate;
    return std::find(list.begin(), list.end(), name) != list.end();
}

void AIFighter::reducehp(std::int32_t amount) {
    hp -= amount;
    if (hp < 1) hp = 0;
    // Charge grows by the full amount, even the part hp had no room for: 5 damage at 3 hp leaves 0
    // hp and adds 5 to each card.
    for (std::size_t i = 0; i < ncards; ++i) equipment[i].charge += amount;
}

int AIFighter::rolldice(int n) {
    // The caller compares this with the new ndice to learn how many fitted: with 14 dice, asking
    // for 5 returns 14 and leaves ndice at 16.
    const int first = ndice;
    for (int i = 0; i < n && ndice < kMaxDice; ++i)
        dicepool[ndice++] = AIDice::make(-1, -1, false, false, false);
    return first;
}

int AIFighter::freedice() const {
    int n = 0;
    for (std::size_t i = 0; i < ndice; ++i)
        n += !dicepool[i].burning && !dicepool[i].assigned ? 1 : 0;
    return n;
}

std::string AIFighter::name(const AIArena& arena) const { return arena.fighter(info).name; }

std::string AIFighter::shieldtext(const AIArena& arena) const {
    const std::int32_t shield = getstatus(arena, AIArena::SHIELD);
    return shield >= 1 ? " (+" + std::to_string(shield) + " Shield)" : "";
}

std::string AIFighter::toStringSimple(const AIArena& arena) const {
    std::string out =
        std::to_string(hp) + "/" + std::to_string(maxhp) + shieldtext(arena) + ", Dice: [";
    for (std::size_t i = 0; i < ndice; ++i) {
        if (i) out += ',';
        out += dicepool[i].toString();
    }
    out += "], Equipment: [";
    for (std::size_t i = 0; i < ncards; ++i) {
        if (i) out += ',';
        out += arena.cardtext(equipment[i]);
    }
    out += "]";
    if (endturn) out += " (Turn Ended)";
    return out;
}

std::string AIFighter::toString(const AIArena& arena) const {
    return "HP: " + toStringSimple(arena);
}

} // namespace ai
