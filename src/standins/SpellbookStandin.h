#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace elements {
class Equipment;
class Fighter;
class Spell;
} // namespace elements

// The witch's spellbook as far as a fight needs it (character mechanics: elements.Spellbook,
// SpellbookPublic): six spell slots holding spells (elements.Spell), and three equipment slots
// beside the book. A die placed on the book whose face names a learnt spell summons that spell's
// card into the first free equipment slot, once per spell and turn; summoned cards stay until the
// fight ends.
class SpellbookStandin {
public:
    using CardPtr = std::shared_ptr<elements::Equipment>;
    using SpellPtr = std::shared_ptr<elements::Spell>;
    static constexpr std::size_t spellslots = 6;
    static constexpr std::size_t cardslots = 3;

    struct State {
        // An empty slot holds a spell with an empty name.
        std::vector<SpellPtr> spells = emptyspells();
        std::vector<CardPtr> equipmentslots = std::vector<CardPtr>(cardslots);
        std::vector<std::pair<double, double>> slotposition = {{60, 774}, {870, 774}, {2700, 774}};
        std::pair<double, double> slotpositionoffset{0, 0};
        double xoffset = 0;
        std::vector<bool> upgradedslots = std::vector<bool>(spellslots, false);
        std::vector<std::int32_t> precast{-1};
        std::vector<bool> spells_availablethisturn = std::vector<bool>(spellslots, true);
        std::vector<bool> spells_availablenextturn = std::vector<bool>(spellslots, true);
        bool showspellbookinstructions = true;
        // The sorceress rule's summons asked for, by kind.
        std::vector<std::string> sorceresssummons;
        void reset() { *this = State(); }
    };
    static State& state();

    static void reset();
    // Slot 1 to 6; other slots are ignored. A named spell needs its template.
    static void learnspell(const std::string& spell, std::int32_t slot);
    // The name of the spell in slot index 0 to 5; empty for an empty or unknown slot.
    static std::string spellname(std::size_t index);
    static bool matchingspell(std::int32_t face);
    // The spell of that face summoned for the player; false when it cannot be.
    static bool adddice(std::int32_t face);
    // The card into equipment slot `slot` of the fighter's board, before its skill card.
    static void summon(std::size_t slot, elements::Fighter& f, const CardPtr& card);
    static void startturn();
    // The summoned cards leave the fighter after a fight.
    static void cleanup(elements::Fighter& f);
    static void cleanupsorceress() {}
    static void sorceresssummon(const std::string& kind);

private:
    static std::vector<SpellPtr> emptyspells();
};
