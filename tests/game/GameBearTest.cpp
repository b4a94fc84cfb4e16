#include "game/LevelUpStandin.h"
#include "game/MechanicsStandin.h"
#include "support/game/FightFixture.h"

namespace {

class BearForm : public FightFixture {
protected:
    void TearDown() override {
        MechanicsStandin::state().reset();
        LevelUpStandin::state().reset();
        FightFixture::TearDown();
    }
    // Flattens a fighter's cards to their names, in order, so a whole hand can be compared at
    // once.
    static std::vector<std::string> names(const FighterPtr& f) {
        std::vector<std::string> out;
        for (const auto& c : f->equipment) out.push_back(c->name);
        return out;
    }
};

TEST_F(BearForm, ThePlayersBearTakesItsLevelsCardsDiceAndCappedHealth) {
    struct Case {
        int level;
        bool applystats;
        int dice, maxhp;
        std::size_t cards;
    };
    // The hero starts with 7 dice and, above level 1, 995 health. With stats applied, levels 5 and
    // 6 raise that to the cap of 999; without them dice and health stay as they were. Level 9
    // changes neither and leaves no cards.
    for (Case c : {Case{1, true, 2, 100, 2}, Case{5, true, 4, 999, 3}, Case{5, false, 7, 995, 3},
                   Case{6, true, 5, 999, 3}, Case{9, true, 7, 995, 0}}) {
        SCOPED_TRACE(c.level);
        auto p = hero("Inventor");
        Game::set_player(p);
        Rules::state().inventor_equipmentrust = 3;
        p->level = c.level;
        p->dice = 7;
        p->maxhp = p->hp = c.level == 1 ? 100 : 995;
        p->hasstolencard = true;
        Game::changeplayertobear(p, c.applystats);
        EXPECT_EQ(p->name, "Bear");
        EXPECT_EQ(p->dice, c.dice);
        EXPECT_EQ(p->maxhp, c.maxhp);
        EXPECT_EQ(p->hp, c.maxhp);
        ASSERT_EQ(p->equipment.size(), c.cards);
        if (c.cards >= 2) EXPECT_EQ(names(p)[1], "Bear Maul");
        for (const auto& card : p->equipment) EXPECT_FALSE(card->temporary_thisturnonly);
        EXPECT_FALSE(p->hasstolencard);
        EXPECT_EQ(Rules::state().inventor_equipmentrust, 0);
        EXPECT_EQ(p->limitbreak, "Bear Smash");
        const auto& rewards = LevelUpStandin::state().leveluprewards;
        // The rewards are not reset inside this loop, yet each round must find exactly 7, so they
        // may not pile up from one change to the next.
        ASSERT_EQ(rewards.size(), 7u);
        EXPECT_EQ(rewards[0], (LevelUpStandin::Reward{"Dice", 2, "", true}));
        EXPECT_EQ(rewards[5], (LevelUpStandin::Reward{"Upgrade", 5, "", false}));
    }
}

TEST_F(BearForm, TheJesterLeavesItsDeckAndAnEnemyBearOnlySwapsItsCards) {
    auto jester = hero("Jester");
    Game::set_player(jester);
    Game::actualbeartransform(jester);
    EXPECT_EQ(jester->layout, elements::EquipmentLayout::EQUIPMENT);
    EXPECT_TRUE(DeckStandin::state().discardpile.empty());
    EXPECT_EQ(names(jester), (std::vector<std::string>{"Bear Maul", "Bear Maul"}));

    auto frog = elements::Fighter::make("Frog");
    // Remembered beforehand, because an enemy keeps its own health when it changes.
    const int hp = frog->hp;
    Rules::state().upgradeenemyequipment = true;
    Game::actualbeartransform(frog);
    EXPECT_EQ(frog->name, "Bear");
    EXPECT_EQ(frog->hp, hp);
    ASSERT_EQ(frog->equipment.size(), 2u);
    EXPECT_TRUE(frog->equipment[0]->upgraded);
    EXPECT_TRUE(frog->limitbreak.empty());
}

// The unmatched mood must record no calls, so the later list holds just those for "hurt": the
// other faces are hidden first, then the front and back layers of the chosen one are shown.
TEST_F(BearForm, TheFinalBossMoodShowsOneFaceAndHidesTheOthers) {
    Game::changezizarava("Happy"); // the mood is compared exactly
    EXPECT_TRUE(MechanicsStandin::state().calls.empty());
    Game::changezizarava("hurt");
    EXPECT_EQ(
        MechanicsStandin::state().calls,
        (std::vector<std::string>{"hidelayer: zizarava", "hidelayer: zizarava_back",
                                  "hidelayer: zizarava_happy", "hidelayer: zizarava_happy_back",
                                  "showlayer: zizarava_hurt", "showlayer: zizarava_hurt_back"}));
}

} // namespace
