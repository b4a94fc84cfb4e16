/*
 * Runs the Inventor's scrap screen without drawing it: reset() makes an offer, pick() chooses a
 * card from it, and the tweens run by slide() carry the choice out. The result is read from the
 * player's equipment, the slots of the skill card and the screen's shared state. Rules and choice
 * counts must be set before reset(), because the offer is laid out from them.
 */
#include "support/game/FightFixture.h"

#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"
#include "states/dungeon/TerribleCurse.h"

namespace {

using states::TerribleCurse;

// The Inventor with its skill card, Wrench (always offered) and three ordinary cards.
class TerribleCurseTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        player = hero("Inventor");
        Game::set_player(player);
        // Clears the hero's own ordinary cards before the known four are added, so that offers and
        // counts depend on this list alone.
        std::erase_if(player->equipment, [](const auto& e) { return e->skillcard.empty(); });
        ASSERT_TRUE(player->getskillcard());
        for (const char* n : {"Rusty Sword", "Iron Shield", "Dagger", "Wrench"})
            player->equipment.push_back(elements::Equipment::make(n));
        TerribleCurse::screeninit();
    }
    void TearDown() override {
        TerribleCurse::decompose();
        FightFixture::TearDown();
    }
    // pick() just starts the movement, so the scrapping and the next offer show up after these
    // frames.
    void slide() {
        for (int i = 0; i < 60; ++i) {
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
        }
    }
    static std::vector<std::string> offered() {
        std::vector<std::string> out;
        for (const auto& c : TerribleCurse::state().crumbleequipment) out.push_back(c->name);
        return out;
    }
    bool holds(const std::string& name) const {
        for (const auto& e : player->equipment)
            if (e->name == name) return true;
        return false;
    }
    // Gives an empty string for a free slot. The player must still hold a skill card when this is
    // called.
    std::string gadget(std::size_t slot) const {
        const auto s = player->getskillcard()->getskill(slot);
        return s ? s->name : "";
    }
    FighterPtr player;
};

TEST_F(TerribleCurseTest, ChoicesStandAtTheirPlaces) {
    struct Case {
        std::size_t n;
        std::vector<double> x;
    };
    // Choices stand 1080 apart around 1920. Two of them lie half a step to each side, at 1920 -
    // 540 = 1380 and 1920 + 540 = 2460.
    const Case cases[] = {{3, {840, 1920, 3000}}, {2, {1380, 2460}}, {1, {1920}}};
    for (const Case& c : cases)
        for (std::size_t i = 0; i < c.n; ++i)
            EXPECT_DOUBLE_EQ(TerribleCurse::choicex(i, c.n), c.x[i]) << c.n << " " << i;
}

TEST_F(TerribleCurseTest, TheOfferHoldsThePartsCardAndNoSkillCard) {
    for (int seed = 1; seed <= 5; ++seed) {
        // The seed goes in before reset() draws the offer. Several seeds show that Wrench comes
        // first whatever the draw.
        lumenkit::Random::set_seed(seed);
        TerribleCurse::reset();
        const auto names = offered();
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(names.front(), "Wrench");
        for (const auto& n : names) EXPECT_NE(n, player->getskillcard()->name);
    }
}

TEST_F(TerribleCurseTest, AnOpenPickScrapsTheCardIntoTheFirstSlotAndAgainIntoTheNext) {
    // Two gadgets mean two passes: the first leaves a count of 1 and a fresh offer, the second
    // ends in "levelup".
    Rules::state()._inventor_gadgets = 2;
    TerribleCurse::reset();
    // Holds its own pointer to the card, since both the offer and the equipment list have let go
    // of it by the time its name is compared.
    const auto first = TerribleCurse::state().crumbleequipment[0];
    const std::string yields = first->gadget;
    ASSERT_TRUE(TerribleCurse::pick(0));
    EXPECT_FALSE(TerribleCurse::pick(1)) << "the first pick counts";
    slide();
    EXPECT_FALSE(holds(first->name)) << "gone for the rest of the run";
    EXPECT_EQ(gadget(0), yields);
    EXPECT_EQ(TerribleCurse::state().gadgetcount, 1) << "another pass";
    EXPECT_TRUE(TerribleCurse::state().gadgetstate.empty());
    const auto second = TerribleCurse::state().crumbleequipment[0];
    ASSERT_TRUE(TerribleCurse::pick(0));
    slide();
    EXPECT_EQ(gadget(1), second->gadget);
    EXPECT_EQ(TerribleCurse::state().gadgetstate, "levelup");
}

TEST_F(TerribleCurseTest, ALaterPassWithNothingLeftEndsTheScreen) {
    // Three passes are asked for but Wrench is the one card to scrap, so the screen must end after
    // the first pass instead of waiting on an empty offer.
    Rules::state()._inventor_gadgets = 3;
    std::erase_if(player->equipment,
                  [](const auto& e) { return e->name != "Wrench" && e->skillcard.empty(); });
    TerribleCurse::reset();
    ASSERT_EQ(offered(), (std::vector<std::string>{"Wrench"}));
    ASSERT_TRUE(TerribleCurse::pick(0));
    slide();
    EXPECT_EQ(TerribleCurse::state().gadgetstate, "levelup");
}

TEST_F(TerribleCurseTest, WithoutASkillCardNothingIsDestroyed) {
    TerribleCurse::reset();
    const auto card = TerribleCurse::state().crumbleequipment[0];
    // The skill card is taken away after the offer is made, and scrap() is called directly, to
    // reach the case where a gadget has nowhere to go. The card must survive it.
    std::erase_if(player->equipment, [](const auto& e) { return !e->skillcard.empty(); });
    TerribleCurse::scrap(card, TerribleCurse::state().newgadget[0]);
    EXPECT_TRUE(holds(card->name));
    EXPECT_TRUE(logged("Picking up an item, but we don't have an item compatible skillcard"));
    EXPECT_EQ(TerribleCurse::state().gadgetstate, "levelup");
}

TEST_F(TerribleCurseTest, TheBlindChoiceIsRevealedBeforeItCanBeScrapped) {
    TerribleCurse::state().openchoices = 2;
    TerribleCurse::state().blindchoices = 1;
    TerribleCurse::reset();
    EXPECT_EQ(TerribleCurse::state().choicevisibility, (std::vector<bool>{true, false}));
    ASSERT_TRUE(TerribleCurse::pick(1));
    EXPECT_EQ(TerribleCurse::state().blindskillanimationstate, "selected");
    // The blind card is the second of two, so it starts from choicex(1, 2), which is 2460.
    EXPECT_DOUBLE_EQ(TerribleCurse::state().blindgadgetposx, 2460);
    slide();
    EXPECT_EQ(TerribleCurse::state().blindskillanimationstate, "reveal");
    EXPECT_TRUE(TerribleCurse::state().choicevisibility[1]);
    // Five is the skill card plus the four cards added in SetUp.
    EXPECT_EQ(player->equipment.size(), 5u) << "nothing scrapped before the reveal is clicked";
}

} // namespace
