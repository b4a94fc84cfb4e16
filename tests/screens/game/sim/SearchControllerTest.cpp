#include "support/game/FightFixture.h"

#include "ai/AIArena.h"
#include "ai/AIBoard.h"
#include "ai/MonteCarloTreeSearchAI.h"
#include "game/sim/PlayerChoice.h"
#include "game/sim/SearchController.h"
#include "lumenkit/Random.h"

namespace {

using SearchSight = FightFixture;

// The search's board holds what the screen shows: blind dice as guesses, not their faces,
// and a covered health bar as it last showed; seen dice and a shown bar as they are.
TEST_F(SearchSight, BlindDiceAndACoveredBarAreNotPeekedAt) {
    auto [player, monster] = matchup("Warrior", "Frog");
    script->idle = true;
    begin(player, monster);
    for (int i = 0; i < 3600 && !states::Combat::playerallocating(); ++i) frames(1);
    ASSERT_TRUE(states::Combat::playerallocating()) << tracetext();
    ASSERT_GE(player->dicepool.size(), 2u);
    for (const auto& d : player->dicepool) d->basevalue = 6, d->blind = true;
    player->dicepool.front()->blind = false;
    auto& ai = ai::MonteCarloTreeSearchAI::state();
    ai.arena = std::make_unique<ai::AIArena>();
    lumenkit::Random::set_seed(1);
    for (const bool hidden : {false, true}) {
        ai::AIBoard board;
        board.takesnapshot(*ai.arena, *player, player->equipment, *monster);
        SearchController::asseen(board, 7, hidden);
        EXPECT_EQ(board.self.dicepool[0].basevalue, 6) << "a seen die as it shows";
        int guessed = 0;
        for (std::size_t i = 1; i < static_cast<std::size_t>(board.self.ndice); ++i)
            guessed += board.self.dicepool[i].basevalue != 6;
        EXPECT_GE(guessed, 1) << "every blind die read as its face";
        EXPECT_EQ(board.target.hp, hidden ? 7 : monster->hp);
    }
    ai.arena.reset();
}

// Burning dice cost their owner health to pick up, so both players put them out at that cost
// and play them: the search's best line starting with the fire put out is no end of the turn,
// and the first fit places no burning die for free. The parameter: the search player.
class BurningDice : public FightFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(BurningDice, ArePutOutAtTheirCostAndPlayed) {
    PlayerChoice choice;
    choice.search = GetParam();
    const auto controller = choice.make();
    auto [player, monster] = matchup("Warrior", "Frog");
    monster->maxhp = monster->hp = 999;
    Rules::state().burningdicecost = 2;
    script->idle = true;
    begin(player, monster);
    for (int i = 0; i < 3600 && !states::Combat::playerallocating(); ++i) frames(1);
    ASSERT_TRUE(states::Combat::playerallocating()) << tracetext();
    for (const auto& d : player->dicepool) d->burn = true;
    const std::int32_t hp = player->hp;
    const auto dice = static_cast<std::int32_t>(player->dicepool.size());
    for (int i = 0; i < 3600 && states::Combat::state().turn == "player"; ++i) {
        controller->frame();
        frames(1);
    }
    ASSERT_NE(states::Combat::state().turn, "player") << tracetext();
    std::int32_t used = 0;
    for (const auto& card : player->equipment) used += card->timesused;
    EXPECT_GE(used, 1) << "the burning dice were left unused";
    const std::int32_t paid = hp - player->hp;
    EXPECT_GE(paid, 2) << "a burning die was played for free";
    EXPECT_LE(paid, 2 * dice);
    EXPECT_EQ(paid % 2, 0);
}

INSTANTIATE_TEST_SUITE_P(Players, BurningDice, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "search" : "firstfit"; });

// Under the rust each counted use wears a card, and a use made again while its copy still
// flies lands on an enemy the first hit may have beaten: both players wait for the hit, so
// an enemy one hit beats costs the card one use. The parameter: the search player.
class RustedUses : public FightFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RustedUses, NoneIsSpentOnABeatenEnemy) {
    PlayerChoice choice;
    choice.search = GetParam();
    const auto controller = choice.make();
    Rules::state().inventor_equipmentrust = 3;
    auto [player, monster] = matchup("Warrior", "Frog");
    // The sword alone can hurt the enemy: no skill wins the fight for it.
    player->equipment.clear();
    Game::giveequipment(player, {"Rusty Sword"}, 1, false);
    script->idle = true;
    begin(player, monster);
    for (int i = 0; i < 3600 && !states::Combat::playerallocating(); ++i) frames(1);
    ASSERT_TRUE(states::Combat::playerallocating()) << tracetext();
    ASSERT_GE(player->dicepool.size(), 2u);
    const auto sword = *std::find_if(player->equipment.begin(), player->equipment.end(),
                                     [](const auto& c) { return c->name == "Rusty Sword"; });
    for (const auto& d : player->dicepool) d->basevalue = 6;
    monster->hp = 1;
    for (int i = 0; i < 3600 && states::Combat::state().scene.empty(); ++i) {
        controller->frame();
        frames(1);
    }
    EXPECT_EQ(monster->hp, 0) << "a hit landed after the enemy was beaten\n" << tracetext();
    EXPECT_EQ(sword->totalusesremaining, 2) << "uses spent after the enemy was beaten";
}

INSTANTIATE_TEST_SUITE_P(Players, RustedUses, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "search" : "firstfit"; });

} // namespace
