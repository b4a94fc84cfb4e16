#include "elements/equipment/DiceSlotType.h"
#include "game/state/Game.h"
#include "standins/RobotRequestPanelStandin.h"
#include "support/game/FightFixture.h"

namespace {

using K = elements::DiceSlotType;

class RobotCounterCards : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        RobotRequestPanelStandin::state().reset();
        robot = hero("Robot");
        Game::set_player(robot);
        Game::set_monster(elements::Fighter::make("Frog"));
        robot->roll_target = 20;
    }
    void TearDown() override {
        RobotRequestPanelStandin::state().reset();
        FightFixture::TearDown();
    }
    std::shared_ptr<elements::Equipment> counter(const std::string& name) {
        auto card = elements::Equipment::make(name);
        card->equippedby = robot;
        robot->equipment.insert(robot->equipment.begin(), card);
        return card;
    }
    // Frames of the fight's board, past the card's flash.
    void flash() {
        for (int i = 0; i < 90; ++i) {
            clock.advanceFrames(1);
            Game::updatetimer();
            kit::tween::Tweens::shared().update();
            states::Combat::updateboard();
        }
    }
    std::shared_ptr<elements::Fighter> robot;
};

// A counter card opens once its dice are counted, with plain slots (two for the five-lock),
// and locks again at its owner's next turn; one counted short stays shut.
TEST_F(RobotCounterCards, ACardCountedUpOpensForTheTurnOnly) {
    struct Case {
        const char* card;
        int lock, counted;
        bool opens;
        std::size_t slots;
    };
    for (Case c : {Case{"Lockpick", 2, 2, true, 1}, Case{"Tally Beam", 5, 5, true, 2},
                   Case{"Full Register", 7, 7, true, 1}, Case{"Abacus Jab", 4, 3, false, 1}}) {
        SCOPED_TRACE(c.card);
        auto card = counter(c.card);
        ASSERT_EQ(card->locked, c.lock);
        robot->roll_totaldice = c.counted;
        Game::robotactivateequipment(robot);
        flash();
        EXPECT_EQ(card->unlockedthisturn, c.opens);
        ASSERT_EQ(card->slots.size(), c.slots);
        EXPECT_EQ(card->slots.front(),
                  c.opens ? K::NORMAL : static_cast<K>(static_cast<int>(K::LOCKED2) + c.lock - 2));
        EXPECT_EQ(card->assigneddice.size(), c.slots);
        Game::robotrelockequipment(robot);
        EXPECT_EQ(card->locked, c.lock);
        EXPECT_FALSE(card->unlockedthisturn);
        ASSERT_EQ(card->slots.size(), 1u);
        EXPECT_EQ(card->slots.front(), static_cast<K>(static_cast<int>(K::LOCKED2) + c.lock - 2));
    }
}

// The request roll: granted, a die of the value asked joins the counter; refused, the value's
// button closes and a ready card is put in error; a closed button asks nothing.
TEST_F(RobotCounterCards, TheRequestRollGrantsOrRefuses) {
    auto& rules = Rules::state();
    for (const auto& c : robot->equipment) c->ready = true;
    rules.robot_requestodds = 0;
    EXPECT_TRUE(RobotRequestPanelStandin::roulettespin(5));
    ASSERT_EQ(robot->dicepool.size(), 1u);
    EXPECT_EQ(robot->dicepool.back()->basevalue, 5);
    EXPECT_EQ(robot->roll_totaldice, 1);
    rules.robot_requestodds = 100;
    // The first request of a turn runs at half the odds: refused at 100 from the second.
    EXPECT_FALSE(RobotRequestPanelStandin::roulettespin(3));
    EXPECT_FALSE(RobotRequestPanelStandin::state().buttonavailable[3]);
    EXPECT_EQ(robot->dicepool.size(), 1u);
    const bool errored =
        std::any_of(robot->equipment.begin(), robot->equipment.end(),
                    [](const auto& c) { return c->skillcard.empty() && !c->ready; });
    EXPECT_TRUE(errored);
    rules.robot_requestodds = 0;
    EXPECT_FALSE(RobotRequestPanelStandin::roulettespin(3));
    EXPECT_FALSE(RobotRequestPanelStandin::roulettespin(7));
    EXPECT_EQ(RobotRequestPanelStandin::state().rollhistory, (std::vector<bool>{true, false}));
    RobotRequestPanelStandin::clearhistory();
    EXPECT_TRUE(RobotRequestPanelStandin::state().rollhistory.empty());
    EXPECT_TRUE(RobotRequestPanelStandin::state().buttonavailable[3]);
}

} // namespace
