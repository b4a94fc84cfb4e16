/*
 * Picks one move from the backpack to the board and leaves carrying it out to the caller, since
 * both containers are only read. Cards are ranked by worth, and each in turn is tried in free room
 * and then against the weakest equipped card of its kind. The first move found wins, so a better
 * card that can only swap goes ahead of a lesser one that would fit in free room.
 */
#include "ai/BackpackPlan.h"

#include <algorithm>
#include <vector>

#include "ai/CardValue.h"
#include "elements/equipment/Equipment.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"

double BackpackPlan::worth(const elements::Collectible& card) {
    const auto& e = card.get_equipment();
    // A card the rust broke stays broken.
    if (!e || e->totalusesremaining < 0) return 0;
    return CardValue::of(*e);
}

std::optional<BackpackPlan::Move> BackpackPlan::next(const elements::ItemContainer& backpack,
                                                     const elements::ItemContainer& board) {
    auto cards = backpack.cards(false);
    // A card without equipment is worth 0, so whatever survives this filter has equipment, which
    // overweakest relies on when it dereferences it unchecked.
    std::erase_if(cards, [](const CardPtr& c) { return !c || worth(*c) <= 0; });
    // The best first; of equal worth the one met first in the backpack.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CardPtr& a, const CardPtr& b) { return worth(*a) > worth(*b); });
    for (const auto& card : cards) {
        if (auto move = intoroom(card, board)) return move;
        if (auto move = overweakest(card, board)) return move;
    }
    return std::nullopt;
}

std::optional<BackpackPlan::Move> BackpackPlan::intoroom(const CardPtr& card,
                                                         const elements::ItemContainer& board) {
    // Columns are the outer loop: a board 2 wide and 2 high is tried at column 0 row 0, column 0
    // row 1, then column 1.
    for (std::int32_t c = 0; c < board.width; ++c)
        for (std::int32_t r = 0; r < board.height; ++r)
            if (board.fitcheck(*card, c, r)) return Move{card, c, r};
    return std::nullopt;
}

std::optional<BackpackPlan::Move> BackpackPlan::overweakest(const CardPtr& card,
                                                            const elements::ItemContainer& board) {
    const auto& packed = *card->get_equipment();
    CardPtr weakest;
    for (const auto& held : board.cards(true)) {
        const auto& e = held ? held->get_equipment() : nullptr;
        // A shield never takes a weapon's place: worth alone would leave a board that cannot
        // hurt.
        if (!e || e->size != packed.size || e->category != packed.category) continue;
        if (!weakest || worth(*held) < worth(*weakest)) weakest = held;
    }
    // Equal worth is refused too; otherwise two equal cards would trade places again on every
    // later call.
    if (!weakest || worth(*weakest) >= worth(*card)) return std::nullopt;
    const auto& e = weakest->get_equipment();
    return Move{card, e->column, e->row};
}
