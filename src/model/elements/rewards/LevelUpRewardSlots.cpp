/*
 * Applies the two witch slot rewards to the shared Spellbook state. For each slot precast holds an
 * index into spells, or -1 when free. One method fills from the first slot up, the other upgrades
 * from the last down, and each changes at most one slot per call.
 */
#include "elements/mechanics/Spell.h"
#include "elements/mechanics/Spellbook.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/data/Rules.h"

namespace elements {

namespace {

constexpr std::int32_t LASTSLOT = 3;

// A slot beyond the list's end counts as not upgraded, because upgradeslot grows the list only as
// far as it needs.
bool upgraded(const std::vector<bool>& slots, std::size_t i) {
    return i < slots.size() && slots[i];
}

} // namespace

void LevelUpReward::prepareslot() {
    auto& book = Spellbook::state();
    for (std::size_t i = 0; i < book.precast.size(); ++i) {
        if (book.precast[i] != -1 || upgraded(book.upgradedslots, i)) continue;
        for (std::size_t s = 0; s < book.spells.size(); ++s)
            if (book.spells[s] && !book.spells[s]->name.empty()) {
                book.precast[i] = static_cast<std::int32_t>(s);
                return;
            }
        // Without a named spell no later slot could be filled either.
        return;
    }
}

void LevelUpReward::upgradeslot() {
    auto& book = Spellbook::state();
    // The random-spell slot is never upgraded.
    const std::int32_t start = Rules::state().witch_randomspellslot ? LASTSLOT - 1 : LASTSLOT;
    for (std::int32_t i = start; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        const bool prepared = at < book.precast.size() && book.precast[at] != -1;
        if (upgraded(book.upgradedslots, at) || prepared) continue;
        // Upgrading slot 3 of an empty list makes four entries, the first three false.
        if (book.upgradedslots.size() <= at) book.upgradedslots.resize(at + 1, false);
        book.upgradedslots[at] = true;
        return;
    }
}

} // namespace elements
