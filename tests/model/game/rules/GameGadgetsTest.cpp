/*
 * Follows the Inventor's gadgets, which are skills listed on a skill card. Each test starts with
 * the Inventor as player and the card fetched after that; the tests then install a gadget from a
 * used card or remove the one-fight ones, and compare the skill names, the availability flags and
 * the counters kept in Rules.
 */
#include "elements/equipment/Skill.h"
#include "game/state/Game.h"
#include "support/game/FightFixture.h"

namespace {

class GameGadgets : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        inventor = hero("Inventor");
        Game::set_player(inventor);
        card = inventor->getskillcard();
    }
    std::vector<std::string> gadgets() {
        std::vector<std::string> out;
        // The skills are stored as dyn values, so each must be converted back before its name can
        // be read.
        for (const auto& v : *card->skills)
            out.push_back(dyn::Convert<std::shared_ptr<elements::Skill>>::from(v)->name);
        return out;
    }
    std::shared_ptr<elements::Fighter> inventor;
    std::shared_ptr<elements::Equipment> card;
};

TEST_F(GameGadgets, TheSkillCardHoldsTheEpisodesGadgetsOneBelowTheOther) {
    ASSERT_TRUE(card);
    EXPECT_EQ(card->skillcard, "inventor");
    EXPECT_EQ(gadgets(), (std::vector<std::string>{"Spring Coil", "Magnet", "Lens"}));
    auto third = dyn::Convert<std::shared_ptr<elements::Skill>>::from((*card->skills)[2]);
    EXPECT_EQ(third->ypos, 102);
    EXPECT_EQ(card->skillsavailable, (std::vector<bool>{true, true, true}));
}

TEST_F(GameGadgets, AUsedCardInstallsItsGadgetWithFreshUses) {
    Rules::state().inventor_equipmentrust = 3;
    // Marking the first gadget as used shows that installing a new one makes that place available
    // again.
    card->skillsavailable[0] = false;
    Game::updategadget(elements::Equipment::make("Rusty Sword"));
    EXPECT_EQ(gadgets().front(), "Whetstone");
    EXPECT_TRUE(card->skillsavailable[0]);
    EXPECT_EQ(card->totalusesremaining, 3);
    // A player without gadgets gets a logged error instead of a change.
    Game::set_player(hero("Warrior"));
    Game::updategadget(elements::Equipment::make("Rusty Sword"));
    EXPECT_TRUE(logged("Error: Inventor Gadgets not available"));
}

TEST_F(GameGadgets, OneFightGadgetsGoAfterTheFight) {
    Rules::state()._inventor_gadgets = 3;
    // Two of three gadgets are flagged, so the counter drops from 3 to 1 and the flag list shrinks
    // along with the skills.
    card->skills_temporarythisfight = {false, true, true};
    Game::removetemporarygadgets();
    EXPECT_EQ(gadgets(), (std::vector<std::string>{"Spring Coil"}));
    EXPECT_EQ(Rules::state()._inventor_gadgets, 1);
    EXPECT_EQ(card->skillsavailable.size(), 1u);
    EXPECT_EQ(card->height, 468);
    Game::removetemporarygadgets(); // nothing temporary left
    EXPECT_EQ(Rules::state()._inventor_gadgets, 1);
}

} // namespace
