#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace elements {
class Collectible;
class ItemContainer;
} // namespace elements

// The careful player's rule for its backpack, by CardValue: the backpack's card of the most
// worth goes onto the board, into room that fits it, else onto the equipped card of its own
// size and kind (weapon, shield, item, magic) worth least when that one is worth less (the
// two trade places, as the backpack screen swaps a card dropped on another). A worn-out card is
// worth nothing. One move at a time; none once no card would gain the board anything.
class BackpackPlan {
public:
    using CardPtr = std::shared_ptr<elements::Collectible>;
    struct Move {
        CardPtr card;
        // The board's cell the card is dropped on.
        std::int32_t column = 0, row = 0;
    };
    static std::optional<Move> next(const elements::ItemContainer& backpack,
                                    const elements::ItemContainer& board);
    static double worth(const elements::Collectible& card);

private:
    static std::optional<Move> intoroom(const CardPtr& card, const elements::ItemContainer& board);
    static std::optional<Move> overweakest(const CardPtr& card,
                                           const elements::ItemContainer& board);
};
