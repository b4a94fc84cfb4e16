/*
 * These tests cover the search helpers that Game offers for choosing dice and cards: combinations
 * of free dice, the best value for a slot and the order in which cards are used. They are called
 * first directly from C++ and then by name through reflection, with plain lists and with views of
 * a simulated fighter. The combination search keeps its working lists in the shared Game state, so
 * what one call leaves there can be used by the next.
 */
#include <gtest/gtest.h>

#include "ai/AIDice.h"
#include "ai/AIDiceView.h"
#include "ai/AIEquipment.h"
#include "ai/AIEquipmentView.h"
#include "ai/AIFighter.h"
#include "ai/AIFighterView.h"
#include "dyn/Reflect.h"
#include "dyn/Std.h"
#include "game/state/Game.h"

namespace {

using Combos = std::vector<std::vector<std::int32_t>>;

TEST(GameCombinations, FreeDiceInDepthFirstOrderBySize) {
    // Die 1 burns and die 4 is assigned, which leaves 0, 2 and 3. The results hold positions in
    // the full list, not in the list of free dice.
    std::vector<ai::AIDice> dice(5);
    dice[1].burning = true;
    dice[4].assigned = true;
    // Size -1 asks for every size, and each combination comes right before those that extend it:
    // {0}, {0, 2}, {0, 2, 3}, {0, 3}. A size above the number of free dice gives nothing, and
    // neither does 0.
    struct Case {
        std::int32_t size;
        Combos want;
    } cases[] = {{-1, {{0}, {0, 2}, {0, 2, 3}, {0, 3}, {2}, {2, 3}, {3}}},
                 {2, {{0, 2}, {0, 3}, {2, 3}}},
                 {3, {{0, 2, 3}}},
                 {4, {}},
                 {0, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(Game::findcombinationsfromAIdicelist(dice, c.size), c.want) << c.size;
    // Unlike the search over dice, the search over indices answers size 0 with one empty
    // combination.
    EXPECT_EQ(Game::findcombinationsfromAIdiceindexlist({}, 0), Combos{{}});
    EXPECT_EQ(Game::findcombinationsfromAIdiceindexlist({7, 9}, -1), (Combos{{7}, {7, 9}, {9}}));
    // The state the search leaves behind, by name.
    EXPECT_EQ(Game::state().combodicelist->size(), 2u);
    EXPECT_EQ(Game::state().comboreturnlist->size(), 3u);
    // Only the result list is renewed; the two indices 7 and 9 of the last search remain. Two of
    // two can be chosen in one way, hence a single result.
    Game::state().comboreturnlist = std::make_shared<dyn::Array>();
    Game::findcombos({}, 0, 2);
    EXPECT_EQ(Game::state().comboreturnlist->size(), 1u);
}

TEST(GameCombinations, TheBestValueForASlot) {
    using K = elements::DiceSlotType;
    // The answer is the highest die value the slot accepts: 5 for an odd one, 3 for a maximum of 3
    // or a range of 2 to 3. Without a slot type it is 6.
    EXPECT_EQ(Game::findoptimaldicevalueforequipment({}, K::ODD), 5);
    EXPECT_EQ(Game::findoptimaldicevalueforequipment({}, K::MAX3), 3);
    EXPECT_EQ(Game::findoptimaldicevalueforequipment({}, K::MIN4), 6);
    EXPECT_EQ(Game::findoptimaldicevalueforequipment({}, K::FREE2), 6);
    EXPECT_EQ(Game::findoptimaldicevalueforequipment({}, K::RANGE23), 3);
    EXPECT_EQ(Game::findoptimaldicevalueforequipment({}, std::nullopt), 6);
}

// Scores count down from the number of ready cards, here four. Plain cards come first in list
// order, then countdown cards from the last to the first; a card that is not ready and a null card
// both score 0.
TEST(GameCombinations, PriorityPutsCountdownsLastInReverseOrder) {
    std::vector<ai::AIEquipment> cards(5);
    for (auto& c : cards) c.ready = true;
    cards[1].maxcountdown = cards[3].maxcountdown = 4;
    cards[4].ready = false;
    // A, B (countdown), C, D (countdown): A C D B
    EXPECT_EQ(Game::getaiequipmentpriorityscore(cards, &cards[0]), 4);
    EXPECT_EQ(Game::getaiequipmentpriorityscore(cards, &cards[2]), 3);
    EXPECT_EQ(Game::getaiequipmentpriorityscore(cards, &cards[3]), 2);
    EXPECT_EQ(Game::getaiequipmentpriorityscore(cards, &cards[1]), 1);
    EXPECT_EQ(Game::getaiequipmentpriorityscore(cards, &cards[4]), 0);
    EXPECT_EQ(Game::getaiequipmentpriorityscore(cards, nullptr), 0);
}

TEST(GameCombinations, ScriptsReachTheSearchHelpersByName) {
    const dyn::Value game = dyn::Value::ofClass(&Game::reflection());
    const std::vector<dyn::Value> list = {dyn::Value::array({dyn::Value(1), dyn::Value(2)}),
                                          dyn::Value(-1)};
    const dyn::Value combos =
        dyn::Reflect::callMethod(game, "findcombinationsfromAIdiceindexlist", list);
    EXPECT_EQ(dyn::Std::string(combos), "[[1],[1,2],[2]]");
    const dyn::Value kind = elements::DiceSlotTypes::toValue(elements::DiceSlotType::ODD);
    // The dice list is passed as a null value, which the call by name has to accept.
    EXPECT_EQ(dyn::Reflect::callMethod(game, "findoptimaldicevalueforequipment",
                                       std::vector<dyn::Value>{dyn::Value(), kind})
                  .toInt(),
              5);
}

// Scripts of the look-ahead hand the helpers the simulated dice and cards they see.
TEST(GameCombinations, TheSearchHelpersTakeSimulatedDiceAndCardsByName) {
    ai::AIFighter f;
    f.ndice = 3;
    f.dicepool[1].burning = true;
    f.ncards = 2;
    // Two ready cards give the scores 2 and 1. Card 0 comes first in the list, but its countdown
    // puts it behind card 1.
    f.equipment[0].ready = f.equipment[1].ready = true;
    f.equipment[0].maxcountdown = 3;
    auto owner = std::make_shared<ai::AIFighterView>();
    // The owner is given the address of f, and the dice and card views reach the fighter through
    // that owner, so f has to outlive them.
    owner->point(nullptr, &f);
    dyn::Array dice, cards;
    for (int i = 0; i < 3; ++i)
        dice.push_back(dyn::Value::instance(std::make_shared<ai::AIDiceView>(owner, -1, i)));
    for (int i = 0; i < 2; ++i)
        cards.push_back(dyn::Value::instance(std::make_shared<ai::AIEquipmentView>(owner, i)));
    const dyn::Value game = dyn::Value::ofClass(&Game::reflection());
    const auto call = [&](const char* name, std::vector<dyn::Value> args) {
        return dyn::Reflect::callMethod(game, name, args);
    };
    // Die 1 burns, so the views must yield the same kind of result as plain dice: positions 0 and
    // 2, alone and together.
    EXPECT_EQ(dyn::Std::string(call("findcombinationsfromAIdicelist",
                                    {dyn::Value::array(dice), dyn::Value(-1)})),
              "[[0],[0,2],[2]]");
    const dyn::Value list = dyn::Value::array(cards);
    // The countdown card comes last.
    EXPECT_EQ(call("getaiequipmentpriorityscore", {list, cards[0]}).toInt(), 1);
    EXPECT_EQ(call("getaiequipmentpriorityscore", {list, cards[1]}).toInt(), 2);
    EXPECT_EQ(call("getaiequipmentpriorityscore", {list, dyn::Value()}).toInt(), 0);
}

} // namespace
