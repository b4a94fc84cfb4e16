#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dyn {
class Class;
}

namespace displayobjects {
class FillRect;
class LumenkitSprite;
class Print;
} // namespace displayobjects

namespace elements {

class Dice;
class Equipment;
class Fighter;
class Spell;

// The witch's spellbook: six spell slots (1 to 6) that take dice by their face, and four
// equipment slots (indices 0 to 3) beside the book into which cast spells summon cards.
class Spellbook {
public:
    using CardPtr = std::shared_ptr<Equipment>;
    using SpellPtr = std::shared_ptr<Spell>;
    using Point = std::pair<double, double>;
    static constexpr std::size_t spellslots = 6;
    static constexpr std::size_t cardslots = 4;

    struct State {
        std::vector<SpellPtr> spells;
        std::vector<bool> spells_availablethisturn = std::vector<bool>(spellslots, true);
        std::vector<bool> spells_availablenextturn = std::vector<bool>(spellslots, true);
        std::vector<CardPtr> equipmentslots = std::vector<CardPtr>(cardslots);
        std::vector<bool> upgradedslots = std::vector<bool>(cardslots, false);
        std::vector<std::int32_t> precast{0, -1, -1, -1};
        std::vector<bool> showshadow = std::vector<bool>(cardslots, false);
        std::vector<Point> slotposition;
        Point slotpositionoffset{0, 0};
        double xoffset = 0;
        std::string summonedequipment;
        std::string lastrandomspell;
        std::vector<std::shared_ptr<displayobjects::LumenkitSprite>> spellslotimg;
        std::vector<std::shared_ptr<displayobjects::Print>> spellslot_upgradedtext;
        std::shared_ptr<displayobjects::Print> selectaslotprint;
        std::shared_ptr<displayobjects::FillRect> selectaslotrect;
        std::shared_ptr<displayobjects::LumenkitSprite> backingpanel;
        void reset() { *this = State(); }
    };
    static State& state();

    // --- spells and summons (Spellbook.cpp) ---
    static void reset();
    // Slot 1 to 6; a slot outside them stores nothing and is logged.
    static void learnspell(const std::string& name, std::int32_t slot);
    static SpellPtr createspell(const std::string& name);
    static bool matchingspell(std::int32_t value);
    // The spell in that slot (1 to 6), or null.
    static SpellPtr spellat(std::int32_t slot);
    // True when a spell took the die.
    static bool adddice(Dice& die);
    static void startturn();
    static void summon(std::int32_t slot, Fighter& actor, const CardPtr& card);
    static void summon_create(std::int32_t slot, Fighter& actor, const CardPtr& card,
                              double delay = 0);
    // "" picks from every spell, "vanilla" and "pu" from their sets; an unknown set or one
    // without spells summons nothing.
    static void sorceresssummon(const std::string& set, double delay = 0);
    static void cleanupsorceress();
    static void cleanup();
    // The slot click while a cast spell waits for its slot: a "doublecast" stack keeps the
    // choice open for the next click.
    static void chooseslot(std::int32_t slot, Fighter& player);
    static void update() {}

    // --- the equipment slots' display objects (SpellbookDisplay.cpp); their drawing is
    // elements::SpellbookView ---
    static void initdisplay();
    static void dispose();
    // The random-spell rule keeps the fourth slot for itself: not drawn, not chosen.
    static bool hiddenslot(std::int32_t slot);
    static std::int32_t getselectedslot(double px, double py, double x, double y);

    static const dyn::Class& reflection();
};

} // namespace elements
