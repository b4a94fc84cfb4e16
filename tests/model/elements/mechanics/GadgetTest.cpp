/*
 * Runs Gadget scripts against an inventor's skill card and checks what they leave on the card and
 * in the run's gadget count. SetUp empties the card but leaves the count, so tests compare the
 * count with the value stored in granted. The card's skills, skillsavailable and
 * skills_temporarythisfight are parallel lists, matched by index.
 */
#include "elements/equipment/Equipment.h"
#include "elements/equipment/Skill.h"
#include "elements/mechanics/GadgetPublic.h"
#include "support/game/MechanicsFixture.h"

namespace {

using Names = std::vector<std::string>;

class Gadgets : public MechanicsFixture {
protected:
    void SetUp() override {
        MechanicsFixture::SetUp();
        inventor = hero("Inventor");
        Game::set_player(inventor);
        card = inventor->getskillcard();
        card->skills->clear();
        card->skillsavailable.clear();
        card->skills_temporarythisfight.clear();
        granted = Rules::state()._inventor_gadgets;
    }
    Names gadgets() const {
        Names out;
        for (const auto& v : *card->skills)
            out.push_back(std::dynamic_pointer_cast<elements::Skill>(v.instancePtr())->name);
        return out;
    }
    std::int32_t ypos(std::size_t i) const {
        return std::dynamic_pointer_cast<elements::Skill>((*card->skills)[i].instancePtr())->ypos;
    }
    FighterPtr inventor;
    std::shared_ptr<elements::Equipment> card;
    std::int32_t granted = 0; // the run's count before the test's gadgets
};

TEST_F(Gadgets, GivenGadgetsStackDownTheCardAndGrowIt) {
    struct Case {
        std::int32_t height, ypos;
    };
    // Gadget i sits at 22 + 40 * i. Up to three gadgets fit in a height of 738; the fourth and
    // fifth add 260 apiece, giving 998 and 1258.
    const std::vector<Case> cases = {{738, 22}, {738, 62}, {738, 102}, {998, 142}, {1258, 182}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        bound("Gadget.givegadget(self, \"Lens\", false);", inventor);
        EXPECT_EQ(errors, "");
        EXPECT_EQ(card->height, cases[i].height) << i;
        EXPECT_EQ(ypos(i), cases[i].ypos) << i;
    }
    EXPECT_EQ(Rules::state()._inventor_gadgets, granted + 5);
    frames(20);
    // With the full height of 1258 this is 451, so the card's middle lies at 1080.
    EXPECT_EQ(card->y, 1080 - 1258 * 0.5) << "the card stays centred";
}

TEST_F(Gadgets, OnlyThePlayersInventorCardTakesGadgets) {
    // Two refusals: first the receiver is the target instead of the inventor, then it is a player
    // who is no inventor. Neither may change the card or the count.
    bound("Gadget.givegadget(target, \"Lens\", true);", inventor);
    auto warrior = hero("Warrior");
    Game::set_player(warrior);
    bound("Gadget.givegadget(self, \"Lens\", true);", warrior);
    EXPECT_TRUE(gadgets().empty());
    EXPECT_EQ(Rules::state()._inventor_gadgets, granted);
}

TEST_F(Gadgets, GadgetsAreSwappedAndRechargedByName) {
    bound("Gadget.givegadget(self, \"Lens\", false); Gadget.givegadget(self, \"Magnet\", true); "
          "Gadget.givegadget(self, \"Lens\", false);",
          inventor);
    EXPECT_EQ(card->skills_temporarythisfight, (std::vector<bool>{false, true, false}));
    // The swap reaches both Lens entries, 0 and 2, and leaves them in place; a name that is not on
    // the card changes nothing.
    bound("Gadget.changegadget(self, \"Lens\", \"Spring Coil\"); "
          "Gadget.changegadget(self, \"Nothing\", \"Lens\");",
          inventor);
    EXPECT_EQ(gadgets(), (Names{"Spring Coil", "Magnet", "Spring Coil"}));
    EXPECT_EQ(ypos(2), 102);
    card->skillsavailable = {false, false, true};
    bound("Gadget.reactivate(self, \"Magnet\");", inventor);
    EXPECT_EQ(card->skillsavailable, (std::vector<bool>{false, true, true}));
    bound("Gadget.reactivate(self, \"all\");", inventor);
    EXPECT_EQ(card->skillsavailable, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Rules::state()._inventor_gadgets, granted + 3);
    Rules::inventor_setgadgets(granted);
    EXPECT_EQ(card->height, 738);
}

} // namespace
