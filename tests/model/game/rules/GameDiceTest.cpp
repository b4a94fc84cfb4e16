/*
 * Covers the dice rules: which values fit which slot kind, how dice are chosen and recorded, and
 * what happens when a die is thrown at an opponent. The slot tests are driven by a table with one
 * row per kind, which also holds the refusal text. The throwing tests put dice in the player's
 * pool, call Game::throwdice and then advance frames, because damage, sound and consumption come
 * when the die lands and not when it is thrown.
 */
#include "support/game/CardFixture.h"

#include "elements/equipment/DiceSlotType.h"

namespace {

using elements::DiceSlotType;
using elements::DiceSlotTypes;

// Each kind, whether the values 0, 1, 6 and 7 fit it ('1') or not, and what a card whose
// first slot is of that kind says when it refuses a die.
struct FitRow {
    const char* kind;
    const char* fits;
    const char* refusal;
};
// A bound works on one side only: MAX kinds accept 0 and MIN kinds accept 7, although neither is a
// die face. FREE, LOCKED, SPARE and SKILL kinds refuse all four values.
const FitRow fitrows[] = {
    {"NORMAL", "1111", "Dice doesn't fit!"},
    {"FREE1", "0000", "Dice doesn't fit!"},
    {"FREE2", "0000", "Dice doesn't fit!"},
    {"FREE3", "0000", "Dice doesn't fit!"},
    {"FREE4", "0000", "Dice doesn't fit!"},
    {"FREE5", "0000", "Dice doesn't fit!"},
    {"FREE6", "0000", "Dice doesn't fit!"},
    {"REQUIRE1", "0100", "Needs a 1!"},
    {"REQUIRE2", "0000", "Needs a 2!"},
    {"REQUIRE3", "0000", "Needs a 3!"},
    {"REQUIRE4", "0000", "Needs a 4!"},
    {"REQUIRE5", "0000", "Needs a 5!"},
    {"REQUIRE6", "0010", "Needs a 6!"},
    {"MAX1", "1100", "Needs a 1!"},
    {"MAX2", "1100", "Needs a 2 or less!"},
    {"MAX3", "1100", "Needs a 3 or less!"},
    {"MAX4", "1100", "Needs a 4 or less!"},
    {"MAX5", "1100", "Needs a 5 or less!"},
    {"MIN2", "0011", "Needs a 2 or more!"},
    {"MIN3", "0011", "Needs a 3 or more!"},
    {"MIN4", "0011", "Needs a 4 or more!"},
    {"MIN5", "0011", "Needs a 5 or more!"},
    {"EVEN", "1010", "2[;] 4 or 6 only!"},
    {"ODD", "0101", "1[;] 3 or 5 only!"},
    {"COUNTDOWN", "1111", "Dice doesn't fit!"},
    {"WITCH", "1111", "Dice doesn't fit!"},
    {"SKILL", "0000", "Dice doesn't fit!"},
    {"DOUBLES", "1111", "Dice doesn't fit!"},
    {"LOCKED2", "0000", "Dice doesn't fit!"},
    {"LOCKED3", "0000", "Dice doesn't fit!"},
    {"LOCKED4", "0000", "Dice doesn't fit!"},
    {"LOCKED5", "0000", "Dice doesn't fit!"},
    {"LOCKED6", "0000", "Dice doesn't fit!"},
    {"LOCKED7", "0000", "Dice doesn't fit!"},
    {"SPARE1", "0000", "Dice doesn't fit!"},
    {"SPARE2", "0000", "Dice doesn't fit!"},
    {"SPARE3", "0000", "Dice doesn't fit!"},
    {"SPARE4", "0000", "Dice doesn't fit!"},
    {"SPARE5", "0000", "Dice doesn't fit!"},
    {"SPARE6", "0000", "Dice doesn't fit!"},
    {"RANGE23", "0000", "Needs 2 or 3!"},
    {"RANGE24", "0000", "Needs 2[;] 3[;] or 4!"},
    {"RANGE25", "0000", "Needs 2[;] 3[;] 4 or 5!"},
    {"RANGE34", "0000", "Needs 3 or 4!"},
    {"RANGE35", "0000", "Needs 3[;] 4 or 5!"},
    {"RANGE45", "0000", "Needs 4 or 5!"},
};

class GameDice : public CardFixture {};

TEST_F(GameDice, EveryKindAgainstTheEdgeValuesWithItsRefusal) {
    // Ties the table to the enum, so a newly added slot kind fails here until it gets a row.
    ASSERT_EQ(std::size(fitrows), DiceSlotTypes::count);
    const int values[] = {0, 1, 6, 7};
    for (const FitRow& row : fitrows) {
        auto kind = DiceSlotTypes::fromName(row.kind);
        ASSERT_TRUE(kind) << row.kind;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Game::slotcheckvalue(values[i], kind), row.fits[i] == '1')
                << row.kind << " with " << values[i];
        EXPECT_EQ(elements::Equipment::refusaltext(kind), row.refusal) << row.kind;
        // The refusal a card shows is its first slot's, whatever slot refused.
        auto c = std::make_shared<elements::Equipment>();
        // The second slot is NORMAL, whose refusal is the general one. A card that took its text
        // from the last slot would therefore fail for kinds such as REQUIRE1.
        c->addslots(*kind);
        c->addslots(DiceSlotType::NORMAL);
        c->animate("nofit");
        const auto& commands = c->animation.back()->commands;
        // The size must be asserted first, since the next line indexes the second command, which
        // carries the text.
        ASSERT_EQ(commands.size(), 2u);
        EXPECT_EQ(commands[1].text, std::string("[dice] ") + row.refusal + " [dice]");
    }
    EXPECT_EQ(elements::Equipment::refusaltext(std::nullopt), "Dice doesn't fit!");
}

TEST_F(GameDice, RangesIncludeBothBoundsAndNegativeOddFitsNothingOdd) {
    const std::pair<const char*, const char*> ranges[] = {
        {"RANGE23", "011000"}, {"RANGE24", "011100"}, {"RANGE25", "011110"},
        {"RANGE34", "001100"}, {"RANGE35", "001110"}, {"RANGE45", "000110"}};
    // The strings cover faces 1 to 6, so face v is at index v - 1: for RANGE24, "011100" accepts
    // 2, 3 and 4.
    for (auto [name, fits] : ranges)
        for (int v = 1; v <= 6; ++v)
            EXPECT_EQ(Game::slotcheckvalue(v, DiceSlotTypes::fromName(name)), fits[v - 1] == '1')
                << name << " " << v;
    // In C++ -1 % 2 is -1 and not 1, which agrees with -1 counting as neither odd nor even here,
    // while -2 is still even.
    EXPECT_FALSE(Game::slotcheckvalue(-1, DiceSlotType::ODD));
    EXPECT_FALSE(Game::slotcheckvalue(-1, DiceSlotType::EVEN));
    EXPECT_TRUE(Game::slotcheckvalue(-2, DiceSlotType::EVEN));
    EXPECT_FALSE(Game::slotcheckvalue(1, std::nullopt));
}

TEST_F(GameDice, SpareKindsAreNumberedAndOthersGiveMinusOne) {
    for (int n = 1; n <= 6; ++n) {
        auto kind = DiceSlotTypes::fromName("SPARE" + std::to_string(n));
        EXPECT_TRUE(Game::diceslotissparedice(kind));
        EXPECT_EQ(Game::diceslotissparedice_getnum(kind), n);
    }
    // LOCKED2 has a number in its name too, but only SPARE kinds give one; an absent kind is
    // handled like any other non-spare.
    for (auto kind : {std::optional(DiceSlotType::NORMAL), std::optional(DiceSlotType::LOCKED2),
                      std::optional<DiceSlotType>()}) {
        EXPECT_FALSE(Game::diceslotissparedice(kind));
        EXPECT_EQ(Game::diceslotissparedice_getnum(kind), -1);
    }
}

TEST_F(GameDice, ReachableByName) {
    const dyn::Class& g = Game::reflection();
    // The same rules must work through reflection, where the slot kind travels as a dyn value and
    // has to be converted back: 4 lies within RANGE45.
    std::array<dyn::Value, 2> args{dyn::Value(4), DiceSlotTypes::toValue(DiceSlotType::RANGE45)};
    EXPECT_TRUE(g.callStatic("slotcheckvalue", args).truth());
    std::array<dyn::Value, 1> spare{DiceSlotTypes::toValue(DiceSlotType::SPARE3)};
    EXPECT_EQ(g.callStatic("diceslotissparedice_getnum", spare).toInt(), 3);
}

TEST_F(GameDice, HighestUnfrozenSkipsFrozenAndAnimatingDiceAndKeepsTheFirstOfATie) {
    auto a = die(3), b = die(5), c = die(5);
    EXPECT_EQ(Game::gethighestunfrozendice({a, b, c}), b);
    // With one 5 frozen and the other animating, the loose 3 wins although it is the lowest.
    b->frozen = true;
    c->animate("flash");
    EXPECT_EQ(Game::gethighestunfrozendice({a, b, c}), a);
    EXPECT_EQ(Game::gethighestunfrozendice({}), nullptr);
}

TEST_F(GameDice, HistoryKeepsTheLastTwelveOnceItReachesFiveHundred) {
    std::vector<Die> roll;
    // The first call leaves 499 entries, one short of the limit, so nothing is cut yet. The single
    // die of the next call makes 500 and triggers the cut.
    for (int i = 0; i < 499; ++i) roll.push_back(die(1 + i % 6));
    Game::updatedicehistory(roll);
    EXPECT_EQ(Game::state().dicehistory->size(), 499u);
    Game::updatedicehistory({die(6)});
    const dyn::Array& h = *Game::state().dicehistory;
    ASSERT_EQ(h.size(), 12u);
    EXPECT_EQ(h.back().toInt(), 6);
    // Of 500 entries the last 12 begin at index 488; 488 % 6 is 2, so the oldest kept die shows 3.
    EXPECT_EQ(h.front().toInt(), 1 + 488 % 6);
}

TEST_F(GameDice, PicknumShufflesACopyAndCutsIt) {
    auto list = std::make_shared<dyn::Array>(dyn::Array{1, 2, 3, 4});
    EXPECT_TRUE(Game::picknum(0, list)->empty());
    EXPECT_EQ(Game::picknum(2, list)->size(), 2u);
    // Asking for more than there is gives the whole list, not an error. The source keeps its four
    // entries after every call.
    EXPECT_EQ(Game::picknum(9, list)->size(), 4u);
    EXPECT_EQ(list->size(), 4u);
}

TEST_F(GameDice, AThrownDieHitsOnLandingAndIsConsumed) {
    auto a = die(4, player), b = die(2, player);
    // A locked die stays in the pool and is not thrown, so the count below is 1 and not 2.
    b->locked = true;
    player->dicepool.push_back(a);
    player->dicepool.push_back(b);
    Game::throwdice(player, monster);
    EXPECT_TRUE(a->inlerp);
    EXPECT_EQ(player->getvar("throwndicecount").toInt(), 1);
    // The die is still in flight after 17 frames and has landed by 19. The hit takes 1 hp,
    // whatever the face, which is 4 here.
    frames(17);
    EXPECT_EQ(monster->hp, 20);
    frames(2);
    EXPECT_EQ(monster->hp, 19);
    EXPECT_EQ(player->hp, 20);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"_magic"}));
    EXPECT_TRUE(a->consumed);
    EXPECT_FALSE(b->consumed);
    // The first die is consumed and the second locked, so another throw finds nothing and leaves
    // the count alone.
    Game::throwdice(player, monster);
    EXPECT_EQ(player->getvar("throwndicecount").toInt(), 1); // no loose die left
}

TEST_F(GameDice, ADieLandingAfterItsTargetLeftTheFightTouchesNoFighter) {
    auto a = die(4, player);
    player->dicepool.push_back(a);
    Game::throwdice(player, monster);
    auto next = fighter("Bat");
    // Changing the opponent in mid-flight disposes the old one. The landing must then hurt neither
    // fighter and play no sound, yet still use up the die.
    Game::set_monster(next);
    EXPECT_EQ(monster->disposed, 1);
    frames(20);
    EXPECT_EQ(monster->hp, 20);
    EXPECT_EQ(next->hp, 20);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(a->consumed);
}

TEST_F(GameDice, ADieGoneBeforeItLandsLeavesNothingRunning) {
    auto a = die(4, player);
    player->dicepool.push_back(a);
    Game::throwdice(player, monster);
    // Clearing the pool and resetting the local pointer drops the test's own references while the
    // throw is running. No hit may follow, and no tween may be left behind.
    player->dicepool.clear();
    a.reset();
    frames(20);
    EXPECT_EQ(monster->hp, 20);
    EXPECT_EQ(kit::tween::Tweens::shared().running(), 0u);
}

} // namespace
