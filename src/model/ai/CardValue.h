#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "elements/equipment/DiceSlotType.h"

namespace elements {
class Equipment;
}

// What a card is worth to a player who reads it: the figures its text promises, a die read
// as the mean of the faces its slots take, times the share of faces they take (never below
// a half: a hand of dice mostly has one that fits) and its uses a turn, less a price for
// each cell it takes beyond one. The simulated players judge
// trades, services and rewards by it; it reads only what the card shows.
class CardValue {
public:
    // A die written on a card with one open slot is read at its mean; a doubled die twice
    // that, and so on.
    static constexpr double DIE = 3.5;
    static constexpr double LEASTFIT = 0.5;
    // Each effect word the text names (burn, freeze, heal, reroll...) is read as this much.
    static constexpr double EFFECT = 2;
    // A card usable with every die it is given is read as this many uses.
    static constexpr std::int32_t UNLIMITED = 3;
    // Each cell a card takes beyond its first costs this much of its worth.
    static constexpr double CELL = 2;

    static double of(const elements::Equipment& card);
    // The same from the parts a player reads: the card's text, its slots, its uses (0 or 1
    // once a turn, -1 every die) and its size in cells.
    static double of(std::string_view text, const std::vector<elements::DiceSlotType>& slots,
                     std::int32_t uses, std::int32_t size);
    // The figures of a text alone, up to a fury line: each die mark at die, numbers as
    // written, "twice" doubling them, each effect word at EFFECT.
    static double figures(std::string_view text, double die = DIE);
    // The faces a slot takes: a bound, a range, a parity or a single face, else all six.
    static std::vector<std::int32_t> faces(elements::DiceSlotType slot);
};
