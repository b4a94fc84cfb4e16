#include "displayobjects/cards/RobotRequestPanel.h"
#include "elements/equipment/DiceSlotType.h"
#include "game/state/Game.h"
#include "lumenkit/Random.h"
#include "support/game/FightFixture.h"

namespace {

using K = elements::DiceSlotType;

class RobotCounterCards : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        robot = hero("Robot");
        Game::set_player(robot);
        Game::set_monster(elements::Fighter::make("Frog"));
        robot->roll_target = 20;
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
    // Only the named cards ready, each a plain card of the robot.
    void readyonly(const std::vector<std::shared_ptr<elements::Equipment>>& cards) {
        for (const auto& c : robot->equipment) c->ready = false;
        for (const auto& c : cards) c->ready = true;
    }
    // A refused request: odds 100 after a first request.
    bool refuse(std::int32_t n) {
        Rules::state().robot_requestodds = 100;
        request.clearhistory();
        request.rollhistory.assign(1, true);
        return request.roulettespin(n);
    }
    std::shared_ptr<elements::Fighter> robot;
    displayobjects::RobotRequestPanel request;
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
    EXPECT_TRUE(request.roulettespin(5));
    ASSERT_EQ(robot->dicepool.size(), 1u);
    EXPECT_EQ(robot->dicepool.back()->basevalue, 5);
    EXPECT_EQ(robot->roll_totaldice, 1);
    rules.robot_requestodds = 100;
    // The first request of a turn runs at half the odds: refused at 100 from the second.
    EXPECT_FALSE(request.roulettespin(3));
    EXPECT_FALSE(request.buttonavailable[3]);
    EXPECT_EQ(robot->dicepool.size(), 1u);
    const bool errored =
        std::any_of(robot->equipment.begin(), robot->equipment.end(),
                    [](const auto& c) { return c->skillcard.empty() && !c->ready; });
    EXPECT_TRUE(errored);
    rules.robot_requestodds = 0;
    for (const std::int32_t n : {3, 7, 0, -1}) EXPECT_FALSE(request.roulettespin(n)) << n;
    EXPECT_EQ(request.rollhistory, (std::vector<bool>{true, false}));
    request.clearhistory();
    EXPECT_TRUE(request.rollhistory.empty());
    EXPECT_TRUE(request.buttonavailable[3]);
}

TEST_F(RobotCounterCards, TheFirstRequestOfATurnRunsAtHalfTheOdds) {
    const struct {
        double odds;
        bool first;
        double chance;
    } cases[] = {{50, true, 75},  {50, false, 50}, {0, true, 100},
                 {0, false, 100}, {100, true, 50}, {100, false, 0}};
    for (const auto& c : cases) {
        Rules::state().robot_requestodds = static_cast<std::int32_t>(c.odds);
        request.rollhistory.assign(c.first ? 0 : 1, false);
        EXPECT_DOUBLE_EQ(request.grantchance(), c.chance) << c.odds << " " << c.first;
    }
}

// A refusal errors a ready Fuse before any other card; an immune card only shows it.
TEST_F(RobotCounterCards, ARefusalFallsOnTheFuseAndSparesTheImmune) {
    auto fuse = counter("Lockpick");
    fuse->name = "Fuse";
    auto other = counter("Tally Beam");
    for (int i = 0; i < 5; ++i) {
        readyonly({fuse, other});
        EXPECT_FALSE(refuse(2));
        EXPECT_FALSE(fuse->ready);
        EXPECT_TRUE(other->ready);
    }
    other->immunetoerrors = true;
    readyonly({other});
    EXPECT_FALSE(refuse(4));
    EXPECT_TRUE(other->ready) << "immune to errors";
}

// Without a ready plain card only the button closes, and no card is drawn at random.
TEST_F(RobotCounterCards, ARefusalWithoutACandidateOnlyClosesTheButton) {
    readyonly({});
    lumenkit::Random::set_seed(7);
    EXPECT_FALSE(refuse(6));
    EXPECT_FALSE(request.buttonavailable[6]);
    const auto after = lumenkit::Random::int_(0, 1000000);
    lumenkit::Random::set_seed(7);
    lumenkit::Random::chance(0);
    EXPECT_EQ(lumenkit::Random::int_(0, 1000000), after) << "the chance was the only draw";
}

// The robot's request card carries its own face, whose history each turn clears.
TEST_F(RobotCounterCards, TheRequestCardIsMadeWithItsFace) {
    auto card = robot->createskillcard("Robot Request", {});
    ASSERT_TRUE(card);
    auto* panel = displayobjects::RobotRequestPanel::of(*card);
    ASSERT_TRUE(panel);
    EXPECT_EQ(card->height, 1080);
    panel->rollhistory.assign(3, false);
    panel->buttonavailable[2] = false;
    robot->equipment.insert(robot->equipment.begin(), card);
    robot->startturn();
    EXPECT_TRUE(panel->rollhistory.empty());
    EXPECT_TRUE(panel->buttonavailable[2]);
}

} // namespace
