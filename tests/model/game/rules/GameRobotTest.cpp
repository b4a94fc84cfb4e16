/*
 * Exercises the Robot's counter: reaching the target gives a jackpot, passing it gives an error
 * that disarms cards. Tests set roll_total and related fields by hand, call the Game function
 * under test and read the results from the fighter, its skill card and its equipment. Jackpot
 * skills arrive over several frames, so those tests advance time before they look.
 */
#include "elements/equipment/DiceSlotType.h"
#include "elements/equipment/Skill.h"
#include "game/state/Game.h"
#include "support/game/FightFixture.h"

namespace {

using K = elements::DiceSlotType;

class GameRobot : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        robot = hero("Robot");
        Game::set_player(robot);
        Game::set_monster(elements::Fighter::make("Frog"));
        // A fixed target of 20 is what the totals in the tests below are measured against.
        robot->roll_target = 20;
    }
    std::vector<std::string> skillnames() {
        std::vector<std::string> out;
        for (const auto& v : *robot->getskillcard()->skills)
            out.push_back(dyn::Convert<std::shared_ptr<elements::Skill>>::from(v)->name);
        return out;
    }
    std::shared_ptr<elements::Fighter> robot;
};

TEST_F(GameRobot, TheCounterIsJudgedAgainstTheTargetAndItsWindow) {
    struct Case {
        int total, range;
        bool protect;
        int jackpot, after;
        bool error;
    };
    // With range 3 a total of 17 still wins and 16 does not. A total of 23 is 3 too many:
    // protection turns it into 17, 3 below the target, and without protection it is set back to 20
    // with an error.
    for (Case c : {Case{20, 0, false, 1, 20, false}, Case{17, 3, false, 1, 17, false},
                   Case{16, 3, false, 0, 16, false}, Case{23, 0, true, 0, 17, false},
                   Case{23, 0, false, 0, 20, true}}) {
        SCOPED_TRACE(c.total);
        robot->roll_jackpot = 0;
        robot->roll_error = false;
        robot->roll_total = c.total;
        robot->roll_range = c.range;
        if (c.protect) robot->addstatus("cpuprotect", 1);
        Game::robotcheckresult(robot, 0);
        EXPECT_EQ(robot->roll_jackpot, c.jackpot);
        EXPECT_EQ(robot->roll_total, c.after);
        EXPECT_EQ(robot->roll_error, c.error);
        EXPECT_FALSE(robot->hasstatus("cpuprotect"));
        // Tweens are shared, so whatever one case started is dropped before the next one runs.
        kit::tween::Tweens::shared().clear();
    }
}

TEST_F(GameRobot, AnErrorDisarmsTheCardsButNotTheImmuneOrTheSkillCard) {
    auto sword = robot->getcurrentequipment().at(0);
    auto shield = robot->getcurrentequipment().at(1);
    // Only this flag separates the two cards, so it alone accounts for the shield staying ready
    // when 30 overshoots 20.
    shield->immunetoerrors = true;
    auto d = std::make_shared<elements::Dice>();
    sword->assigneddice = {d};
    robot->roll_total = 30;
    Game::robotcheckresult(robot, 0);
    EXPECT_FALSE(sword->ready);
    EXPECT_TRUE(d->consumed);
    EXPECT_TRUE(shield->ready);
    EXPECT_TRUE(robot->getskillcard()->ready);
    const auto played = soundlog.events();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back(), "roboterror");
}

TEST_F(GameRobot, AJackpotRefillsTheSkillCardInReverseOrder) {
    robot->roll_total = 20;
    Game::robotcheckresult(robot, 0);
    frames(40);
    EXPECT_EQ(robot->roll_jackpot, 2);
    EXPECT_EQ(skillnames(),
              (std::vector<std::string>{"Lucky Shot", "Regenerate", "One More Roll"}));
    // The card lists the skills from last to first, so Regenerate, Lucky Shot comes out as Lucky
    // Shot, Regenerate.
    Rules::state().jackpotskills = {"Regenerate", "Lucky Shot"};
    Game::resetjackpot(robot);
    EXPECT_EQ(robot->roll_jackpot, 2);
    frames(40);
    EXPECT_EQ(skillnames(), (std::vector<std::string>{"Lucky Shot", "Regenerate"}));
}

TEST_F(GameRobot, TheCounterNeverGoesBelowZeroAndIsJudgedEvenForNothing) {
    robot->roll_total = robot->roll_realtotal = 10;
    Game::adjustrobotcounter(robot, -50);
    EXPECT_EQ(robot->roll_total, 0);
    EXPECT_EQ(robot->roll_realtotal, 0);
    robot->roll_total = 20;
    // Even a change of 0 runs the check, so a total already at 20 gives the jackpot.
    Game::adjustrobotcounter(robot, 0);
    EXPECT_EQ(robot->roll_jackpot, 1);
}

TEST_F(GameRobot, IceAndFireOnTheRobotsDie) {
    robot->addstatus("alternate_ice", 1);
    // For a requested 1 the die becomes 2 and the offset -1 makes up the difference; the status is
    // then gone.
    auto d = Game::robotroll(robot, 0, 0, 1);
    EXPECT_EQ(d->basevalue, 2);
    EXPECT_EQ(robot->roll_offset, -1);
    EXPECT_FALSE(robot->hasstatus("alternate_ice"));
    robot->addstatus("ice", 2);
    // Plain ice turns the 5 into a 1, uses one of its two stacks and leaves no offset.
    d = Game::robotroll(robot, 0, 0, 5);
    EXPECT_EQ(d->basevalue, 1);
    EXPECT_EQ(robot->statusvalue("ice"), 1);
    EXPECT_EQ(robot->roll_offset, 0);
}

TEST_F(GameRobot, LockedCardsAreSetUpAgainEachTurn) {
    auto card = elements::Equipment::make("Lockpick");
    ASSERT_EQ(card->locked, 2);
    // The card is made to look unlocked, with two open slots, so that startturn has something to
    // undo.
    card->unlocked = 3;
    card->unlockedthisturn = true;
    card->slots = {K::NORMAL, K::NORMAL};
    robot->equipment.insert(robot->equipment.begin(), card);
    robot->roll_totaldice = 2;
    robot->startturn();
    EXPECT_EQ(card->slots, (std::vector<K>{K::LOCKED2}));
    EXPECT_EQ(card->assigneddice.size(), 1u);
    EXPECT_EQ(card->unlocked, 0);
    EXPECT_FALSE(card->unlockedthisturn);
    // Raising the dice total from 2 to 3 makes this call unlock the card and start its flash.
    robot->roll_totaldice = 3;
    Game::robotactivateequipment(robot);
    EXPECT_EQ(card->unlocked, 3);
    EXPECT_EQ(card->unlockflash, 1.0);
}

} // namespace
