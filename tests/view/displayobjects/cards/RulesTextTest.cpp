#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "displayobjects/cards/RulesText.h"
#include "elements/equipment/Equipment.h"
#include "game/locale/Symbol.h"

namespace {

using displayobjects::RulesText;
using elements::DiceSlotType;

// The no-break space the face sets between two symbols.
const std::string gap = "\xC2\xA0";

// A composed rules line as the face shows it: an empty die once a die the card adds up, a
// multiple of their sum bracketed, a gap between two symbols side by side, nothing else
// changed (a value already composed, colours, a symbol beside a word).
TEST(RulesText, TheFaceShowsEveryDieItAddsAndAGapBetweenSymbols) {
    Symbol::init();
    const struct {
        const char* line;
        int dice;
        std::string shown;
    } cases[] = {
        {"Do [sword][d6] damage.", 1, "Do [sword]" + gap + "[d6] damage."},
        {"Do [sword][d6] damage.", 2, "Do [sword]" + gap + "[d6]+[d6] damage."},
        {"Do [sword][d6]+2 damage.", 3, "Do [sword]" + gap + "[d6]+[d6]+[d6]+2 damage."},
        {"Do [sword]2x[d6] damage.", 2, "Do [sword]2x([d6]+[d6]) damage."},
        {"Do [sword]5[] damage.", 2, "Do [sword]5[] damage."},
        {"Heal [d6] health.", 1, "Heal [d6] health."},
        {"[gray](2 uses this turn)", 2, "[gray](2 uses this turn)"},
        {"[yellow][heart]3", 1, "[yellow][heart]3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RulesText::shown(c.line, c.dice), c.shown);
    }
}

// The dice a card's value adds up: one a slot a rolled die is put on, a free slot's fixed
// value aside; a pair of doubles counts once, its value being one die's.
TEST(RulesText, ACardAddsUpTheDiceOfItsRolledSlots) {
    const struct {
        std::vector<DiceSlotType> slots;
        int summed;
    } cases[] = {
        {{DiceSlotType::NORMAL}, 1},
        {{DiceSlotType::NORMAL, DiceSlotType::NORMAL}, 2},
        {{DiceSlotType::MIN3, DiceSlotType::MAX4}, 2},
        {{DiceSlotType::RANGE24, DiceSlotType::RANGE24, DiceSlotType::ODD}, 3},
        {{DiceSlotType::MIN4, DiceSlotType::FREE5}, 1},
        {{DiceSlotType::DOUBLES, DiceSlotType::DOUBLES}, 1},
    };
    for (const auto& c : cases) {
        elements::Equipment card;
        for (const DiceSlotType kind : c.slots) card.addslots(kind);
        card.needsdoubles = c.slots.front() == DiceSlotType::DOUBLES;
        EXPECT_EQ(RulesText::summed(card), c.summed) << c.slots.size() << " slots";
    }
}

} // namespace
