/*
 * Runs the spellbook on one shared state. Learning fills a spell slot; placing a die looks up the
 * spell by face, makes its card and hands it to summon, which puts the card both in an equipment
 * slot and on the fighter's board. Starting a turn makes spells available again but frees no
 * equipment slot, so with all three filled further dice are refused until cleanup.
 */
#include "standins/SpellbookStandin.h"

#include <algorithm>

#include "dyn/Error.h"
#include "elements/equipment/Equipment.h"
#include "elements/fighter/Fighter.h"
#include "elements/mechanics/Spell.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "lumenkit/Debug.h"

SpellbookStandin::State& SpellbookStandin::state() {
    static State s;
    return s;
}

void SpellbookStandin::reset() { state().reset(); }

std::vector<SpellbookStandin::SpellPtr> SpellbookStandin::emptyspells() {
    std::vector<SpellPtr> out;
    for (std::size_t i = 1; i <= spellslots; ++i)
        out.push_back(std::make_shared<elements::Spell>("", static_cast<std::int32_t>(i)));
    return out;
}

void SpellbookStandin::learnspell(const std::string& spell, std::int32_t slot) {
    if (slot < 1 || slot > static_cast<std::int32_t>(spellslots)) return;
    SpellPtr learnt;
    try {
        // An empty name skips the template lookup, so learning "" clears the slot without raising
        // an error.
        const bool isdouble =
            !spell.empty() && Gamedata::getspelltemplate(spell)->requirements == 2;
        learnt = std::make_shared<elements::Spell>(spell, slot, isdouble);
    } catch (const dyn::Error& e) {
        // A fighter's table naming no spell must not stop the run: the slot stays empty.
        lumenkit::Debug::log(e.what());
        learnt = std::make_shared<elements::Spell>("", slot);
    }
    // Slots count from 1 and the vector from 0, so slot 3 is entry 2. The old spell is disposed
    // before it is replaced.
    auto& entry = state().spells[static_cast<std::size_t>(slot - 1)];
    if (entry) entry->dispose();
    entry = learnt;
    state().showspellbookinstructions = false;
}

std::string SpellbookStandin::spellname(std::size_t index) {
    const auto& spells = state().spells;
    return index < spells.size() && spells[index] ? spells[index]->name : "";
}

bool SpellbookStandin::matchingspell(std::int32_t face) {
    return face >= 1 && face <= static_cast<std::int32_t>(spellslots) &&
           !spellname(static_cast<std::size_t>(face - 1)).empty();
}

bool SpellbookStandin::adddice(std::int32_t face) {
    State& s = state();
    auto player = std::dynamic_pointer_cast<elements::Fighter>(Game::get_player());
    // matchingspell has to run before the availability lookup, since it proves that face - 1 is a
    // valid index.
    if (!player || !matchingspell(face) || !s.spells_availablethisturn[face - 1]) return false;
    auto free = std::find(s.equipmentslots.begin(), s.equipmentslots.end(), nullptr);
    if (free == s.equipmentslots.end()) return false;
    auto card = elements::Equipment::makeorreport(spellname(static_cast<std::size_t>(face - 1)),
                                                  s.upgradedslots[face - 1]);
    if (!card) return false;
    // Marked as used only once the card exists, so a failed summon does not cost the spell its
    // turn.
    s.spells_availablethisturn[face - 1] = false;
    summon(static_cast<std::size_t>(free - s.equipmentslots.begin()), *player, card);
    return true;
}

void SpellbookStandin::summon(std::size_t slot, elements::Fighter& f, const CardPtr& card) {
    State& s = state();
    if (!card || slot >= s.equipmentslots.size()) return;
    // The local pointer keeps the old card alive while it leaves the board and is disposed.
    // adddice passes only free slots, so this matters to direct callers.
    if (CardPtr old = s.equipmentslots[slot]) {
        std::erase(f.equipment, old);
        old->dispose();
    }
    s.equipmentslots[slot] = card;
    // Requires the fighter to be owned by a shared_ptr already.
    card->equippedby = f.shared_from_this();
    card->ready = true;
    card->x = s.slotposition[slot].first + s.xoffset;
    card->y = s.slotposition[slot].second;
    card->finalpos = utils::Point::make(card->x, card->y);
    // Without a skill card the search returns the end, and the card is appended.
    auto skill = std::find_if(f.equipment.begin(), f.equipment.end(),
                              [](const CardPtr& c) { return !c->skillcard.empty(); });
    f.equipment.insert(skill, card);
}

void SpellbookStandin::startturn() {
    state().spells_availablethisturn = state().spells_availablenextturn;
}

void SpellbookStandin::cleanup(elements::Fighter& f) {
    // Slots are set to null rather than erased, because adddice and summon rely on the vector
    // keeping its size.
    for (CardPtr& c : state().equipmentslots) {
        if (!c) continue;
        std::erase(f.equipment, c);
        c->dispose();
        c = nullptr;
    }
}

void SpellbookStandin::sorceresssummon(const std::string& kind) {
    state().sorceresssummons.push_back(kind);
}
