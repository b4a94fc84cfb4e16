#pragma once

#include <cstddef>
#include <cstdint>

// The most a table may give of each count and number: what the fight screen and the
// enemy's look-ahead hold (its fixed arrays), and numbers a fight can end with.
class TableBounds {
public:
    static constexpr std::int32_t kMaxHealth = 9999;
    static constexpr std::int32_t kMaxNumber = 9999; // levels, uses, costs and the like
    static constexpr std::int32_t kMaxDice = 16;
    static constexpr std::size_t kMaxCards = 12;
    static constexpr std::size_t kMaxSlots = 6;
    static constexpr std::size_t kMaxStatuses = 16;
    static constexpr std::size_t kMaxTurns = 16; // of a scripted enemy's cycle
};
