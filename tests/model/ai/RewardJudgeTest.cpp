#include "support/game/FightFixture.h"

#include <optional>

#include "ai/CardValue.h"
#include "ai/RewardJudge.h"
#include "elements/rewards/LevelUpReward.h"

namespace {

using K = elements::DiceSlotType;

// A card is read for its figures, its slots' faces, its uses and its size.
TEST(CardValue, ReadsWhatTheCardShows) {
    const struct {
        const char* text;
        std::vector<K> slots;
        std::int32_t uses, size;
        double worth;
    } cases[] = {
        {"Do [sword]<d6> damage.", {K::NORMAL}, 0, 1, 3.5},
        {"Do [sword]<d6>+2 damage.", {K::NORMAL}, 0, 1, 5.5},
        {"Do [sword]<d6>-2 damage.", {K::NORMAL}, 0, 1, 1.5},
        // A low die that fits half the faces.
        {"Do [sword]<d6> damage.", {K::MAX3}, 0, 1, 1},
        // Two dice summed, a cell more.
        {"Do [sword]<d6> damage.", {K::NORMAL, K::NORMAL}, 0, 2, 5},
        {"Do [sword]<d6> damage twice.", {K::NORMAL}, 0, 1, 7},
        {"Gain [shield]<double> shield.", {K::MIN4}, 0, 1, 5},
        {"Gain [shield]12 shield.", {K::REQUIRE6}, 0, 1, 6},
        {"Inflict <d6> poison.", {K::NORMAL}, 0, 1, 5.5},
        {"Do [sword]<d6> damage.|Fury: weaken the enemy.", {K::NORMAL}, 0, 1, 3.5},
        {"Do [sword]2 damage.", {K::NORMAL}, 3, 1, 6},
        {"Do [sword]2 damage.", {K::NORMAL}, -1, 1, 2.0 * CardValue::UNLIMITED},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CardValue::of(c.text, c.slots, c.uses, c.size), c.worth) << c.text;
}

class RewardJudgement : public FightFixture {
protected:
    static RewardJudge held(const std::vector<std::string>& names) {
        RewardJudge::Cards cards;
        for (const auto& n : names) cards.push_back(elements::Equipment::make(n));
        return RewardJudge(cards);
    }
    using Offer = std::vector<std::pair<const char*, const char*>>;
    static std::vector<RewardJudge::Reward> offer(const Offer& offer, std::int32_t price = 1) {
        std::vector<RewardJudge::Reward> out;
        for (const auto& [type, name] : offer)
            out.push_back(std::make_shared<elements::LevelUpReward>(type, price, name));
        return out;
    }
};

// A trade goes through only for a card worth more than the one taken.
TEST_F(RewardJudgement, TradesForTheBetterCard) {
    const struct {
        const char *yours, *theirs;
        bool deal;
    } cases[] = {
        {"Rusty Sword", "Broadsword", true},
        {"Broadsword", "Rusty Sword", false},
        {"Spear", "Spear", false},
        {"Healing Herb", "Bulwark", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardJudge::trades(*elements::Equipment::make(c.yours),
                                      *elements::Equipment::make(c.theirs)),
                  c.deal)
            << c.yours << " for " << c.theirs;
}

// Of the level-up rewards the one worth most, whatever its place: an extra die, an upgrade
// by what it adds to the held card, a card by its worth.
TEST_F(RewardJudgement, TakesTheRewardWorthMost) {
    const struct {
        Offer rewards;
        std::size_t taken;
    } cases[] = {
        {{{"health", ""}, {"equipment", "Broadsword"}}, 1},
        {{{"equipment", "Rusty Sword"}, {"equipment", "Broadsword"}}, 1},
        {{{"upgrade", ""}, {"equipment", "Broadsword"}}, 1},
        {{{"equipment", "Rusty Sword"}, {"dice", ""}}, 1},
        {{{"equipment", "Broadsword"}, {"equipment", "Broadsword"}}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(held({"Rusty Sword"}).chosenreward(offer(c.rewards)), c.taken)
            << c.rewards.front().first << " " << c.rewards.back().second;
}

// The anvil goes to the card its upgrade adds most to, the copy to the best card.
TEST_F(RewardJudgement, UpgradesAndCopiesTheCardWorthIt) {
    const auto judge = held({"Rusty Sword", "Tower Shield", "Spear"});
    const auto up = judge.toupgrade();
    ASSERT_TRUE(up);
    for (const auto& n : {"Rusty Sword", "Tower Shield", "Spear"})
        EXPECT_GE(RewardJudge::upgradegain(up),
                  RewardJudge::upgradegain(elements::Equipment::make(n)))
            << n;
    ASSERT_TRUE(judge.tocopy());
    EXPECT_EQ(judge.tocopy()->name, "Tower Shield");
    EXPECT_FALSE(held({}).tocopy());
}

// A shop sells the good worth most that the gold pays for, the dearest of equal worth; a
// service by what it does to the cards held; nothing worth nothing.
TEST_F(RewardJudgement, BuysTheGoodWorthMostItCanPayFor) {
    using Goods = std::vector<std::tuple<const char*, const char*, std::int32_t>>;
    const struct {
        std::vector<std::string> heldcards;
        Goods goods;
        std::int32_t gold;
        std::optional<std::size_t> bought;
    } cases[] = {
        {{}, {{"equipment", "Broadsword", 1}, {"equipment", "Broadsword", 3}}, 5, 1},
        {{}, {{"equipment", "Broadsword", 1}, {"equipment", "Broadsword", 3}}, 2, 0},
        {{}, {{"equipment", "Rusty Sword", 3}, {"equipment", "Broadsword", 1}}, 5, 1},
        {{}, {{"upgrade", "", 1}, {"delete", "", 1}, {"copy", "", 1}}, 9, std::nullopt},
        {{"Broadsword"}, {{"upgrade", "", 1}, {"delete", "", 1}, {"copy", "", 1}}, 9, 2},
        {{"Tower Shield"}, {{"copy", "", 4}, {"equipment", "Rusty Sword", 1}}, 9, 0},
        {{}, {{"equipment", "Broadsword", 3}}, 2, std::nullopt},
        {{}, {}, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<RewardJudge::Reward> goods;
        for (const auto& [type, name, price] : c.goods)
            goods.push_back(std::make_shared<elements::LevelUpReward>(type, price, name));
        EXPECT_EQ(held(c.heldcards).chosengood(goods, c.gold), c.bought)
            << goods.size() << " goods, gold " << c.gold;
    }
}

// A rule change is scored by what its rule does to the player: the best is taken wherever
// it stands, the first of equal scores.
TEST_F(RewardJudgement, TakesTheRuleChangeThatHelpsMost) {
    const struct {
        std::vector<std::string> heldcards, offered;
        std::size_t taken;
    } cases[] = {
        {{"Rusty Sword"}, {"Hot Headed", "Thick Skin"}, 1},
        {{"Rusty Sword"}, {"Burning Dice", "No Rares", "Thick Skin"}, 2},
        {{"Rusty Sword"}, {"Big Gear", "Random"}, 1},
        {{"Rusty Sword"}, {"Burning Dice", "Big Gear"}, 1},
        {{"Rusty Sword"}, {"Sharp Edges", "Swap Shop"}, 1},
        {{"Spear"}, {"Sharp Edges", "Swap Shop"}, 0},
        {{}, {"Big Gear"}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(held(c.heldcards).chosenremix(c.offered), c.taken) << c.offered.front();
}

} // namespace
