#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "ai/AIFighter.h"
#include "ai/AIMoveType.h"

namespace ai {

struct AIBoard;

// One concrete move on one simulated board: its kind, the dice it uses (indices into the
// board's acting fighter's dice) and its card (-1 for none). Flat: the index list is held
// in place, so copying a move allocates nothing.
struct AIMove {
    AIMoveType type = AIMoveType::ENDTURN;
    std::uint8_t ndice = 0;
    std::int16_t equipmentindex = -1;
    std::array<std::int8_t, AIFighter::kMaxDice> dice{};
    const AIBoard* board = nullptr;

    static AIMove make(AIMoveType type, std::span<const int> diceindex, int equipmentindex,
                       const AIBoard* board);
    static AIMove make(AIMoveType type, std::initializer_list<int> diceindex, int equipmentindex,
                       const AIBoard* board) {
        return make(type, std::span<const int>(diceindex.begin(), diceindex.size()), equipmentindex,
                    board);
    }
    // The same move with its own index list and no board.
    AIMove copy() const {
        AIMove m = *this;
        m.board = nullptr;
        return m;
    }
    int diceindex(std::size_t i) const { return dice[i]; }
    // Throws dyn::Error when the move names dice or a card and has no board.
    std::string toString() const;
};

} // namespace ai
