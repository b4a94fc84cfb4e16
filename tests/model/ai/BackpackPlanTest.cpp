#include "support/game/FightFixture.h"

#include "ai/BackpackPlan.h"
#include "elements/rewards/Collectible.h"
#include "elements/rewards/ItemContainer.h"

namespace {

using BackpackRule = FightFixture;

std::shared_ptr<elements::ItemContainer> grid(std::int32_t kind,
                                              const std::vector<std::string>& cards) {
    auto g = std::make_shared<elements::ItemContainer>(0, 0, 0, 0, kind);
    for (const auto& name : cards) g->addandcreate(name, false, 0, kind == 1);
    return g;
}

// The backpack's best card goes into room on the board, else onto the board's card of its
// size and kind worth least when that is worth less; a card the board has no place for of
// its size and kind stays packed, and a broken card on the board is worth nothing.
TEST_F(BackpackRule, EquipsTheBetterCardWithinTheBoard) {
    const std::vector<std::string> swords(6, "Rusty Sword"), flowers(6, "Trick Flower");
    const struct {
        const char* what;
        std::vector<std::string> board, backpack;
        bool brokenfirst;
        // The card moved, and the board's card it lands on ("" for room, null for no move).
        const char *moved, *onto;
    } cases[] = {
        {"room on the board",
         {"Rusty Sword"},
         {"Rusty Sword", "Trick Flower"},
         false,
         "Trick Flower",
         ""},
        {"a better card of its size",
         swords,
         {"Trick Flower"},
         false,
         "Trick Flower",
         "Rusty Sword"},
        {"no better card", flowers, {"Rusty Sword"}, false, nullptr, nullptr},
        {"a better card of another kind", swords, {"Iron Skin"}, false, nullptr, nullptr},
        {"no place of its size", swords, {"Drill Arm"}, false, nullptr, nullptr},
        {"a broken card held", flowers, {"Rusty Sword"}, true, "Rusty Sword", "Trick Flower"},
    };
    for (const auto& c : cases) {
        const auto board = grid(1, c.board), backpack = grid(0, c.backpack);
        ASSERT_EQ(board->getlist().size(), c.board.size()) << c.what;
        if (c.brokenfirst) board->getlist().front()->totalusesremaining = -1;
        const auto move = BackpackPlan::next(*backpack, *board);
        ASSERT_EQ(move.has_value(), c.moved != nullptr) << c.what;
        if (!move) continue;
        EXPECT_EQ(move->card->get_equipment()->name, c.moved) << c.what;
        const auto there = board->getitem(move->column, move->row);
        EXPECT_EQ(there ? there->get_equipment()->name : "", c.onto) << c.what;
        if (!there) {
            EXPECT_TRUE(board->fitcheck(*move->card, move->column, move->row)) << c.what;
        } else if (c.brokenfirst) {
            EXPECT_EQ(there->get_equipment()->totalusesremaining, -1) << c.what;
        }
    }
}

} // namespace
