/*
 * Plays fights through the combat queue to check the order of commands and how the queue waits.
 * Whole fights run until fighttoend reports the end, and their trace is compared with a stored
 * text. Shorter tests call begin, clear the queue it filled, add commands of their own and step
 * frames. A trace command placed behind a wait shows in the log when the queue got past it, and
 * the lock-up warning tells whether it was forced on or moved on by itself.
 */
#include "elements/equipment/Equipment.h"
#include "states/fight/Combat.h"
#include "support/game/FightFixture.h"

namespace {

using elements::Fighter;

class CombatQueue : public FightFixture {};

TEST_F(CombatQueue, AScriptedPlayerWinsAgainstAMonsterOfOurData) {
    auto player = hero("Warrior");
    auto monster = Fighter::make("Frog");
    // The recorded trace's length, whatever health the table gives the Frog.
    monster->maxhp = monster->hp = 10;
    begin(player, monster);
    ASSERT_TRUE(fighttoend());
    EXPECT_EQ(states::Combat::state().scene, "levelup");
    EXPECT_LT(monster->hp, 1);
    EXPECT_GE(player->hp, 1);
    EXPECT_EQ(player->gold, 1); // the monster's gold plus one
    EXPECT_EQ(tracetext(), fixture("win.txt"));
}

TEST_F(CombatQueue, AFeebleHeroLosesAndTheFightGoesToTheTitle) {
    auto player = hero("Warrior");
    player->hp = 1;
    auto monster = Fighter::make("Jester");
    begin(player, monster);
    ASSERT_TRUE(fighttoend());
    EXPECT_EQ(states::Combat::state().scene, "title");
    EXPECT_LT(player->hp, 1);
    EXPECT_EQ(states::Combat::state().message, "Warrior was defeated...");
    EXPECT_EQ(tracetext(), fixture("loss.txt"));
}

TEST_F(CombatQueue, FleeingEndsTheTurnTheMonsterPlaysOnceThenTheHeroLeaves) {
    auto player = hero("Warrior");
    // Gives the hero a status to lose: the list must be empty once he has left the fight.
    player->addstatus("shield", 2);
    auto monster = Fighter::make("Frog");
    script->fleeonturn = 1;
    begin(player, monster);
    ASSERT_TRUE(fighttoend());
    EXPECT_EQ(states::Combat::state().scene, "dungeon");
    EXPECT_EQ(player->fightsfled, 1);
    EXPECT_TRUE(player->status.empty());
    EXPECT_EQ(Game::get_monster(), nullptr);
    EXPECT_EQ(tracetext(), fixture("flee.txt"));
}

TEST_F(CombatQueue, UnknownCommandsAndPhasesAreReportedAndSkipped) {
    auto player = hero("Warrior");
    begin(player, Fighter::make("Frog"));
    // Removes what begin queued, so the four frames below are spent on the four commands added
    // here.
    states::Combat::clearqueue();
    states::Combat::addcommand("nosuchcommand", "x");
    states::Combat::addcommand("monsterturn", "nosuchphase");
    states::Combat::addcommand("playerturn", "nosuchphase");
    states::Combat::addcommand("trace", "after");
    frames(4);
    EXPECT_TRUE(states::Combat::state().commandqueue.empty());
    // The command is printed with its delay in brackets, 0 when none was given.
    EXPECT_TRUE(logged("Unknown combat command skipped: nosuchcommand: x (0)"));
    EXPECT_TRUE(logged("Unknown combat phase skipped: monsterturn nosuchphase"));
    EXPECT_TRUE(logged("Unknown combat phase skipped: playerturn nosuchphase"));
    EXPECT_TRUE(logged("after"));
}

TEST_F(CombatQueue, DelaysPauseTheQueueAndWaitsGiveUpOnLostTweens) {
    auto player = hero("Warrior");
    begin(player, Fighter::make("Frog"));
    states::Combat::clearqueue();
    states::Combat::addcommand("wait", "", 0.5);
    states::Combat::addcommand("trace", "paused");
    // 1 and 29 frames make 30, exactly the half second at 60 frames a second, and the queue still
    // waits. Two more frames take it past the delay.
    frames(1);
    frames(29);
    EXPECT_FALSE(logged("paused"));
    frames(2);
    EXPECT_TRUE(logged("paused"));
    Game::state().dicetoplace = 3; // tweens that never report back
    Game::state().diceplaced = 0;
    states::Combat::addcommand("wait", "cleanupfinished");
    states::Combat::addcommand("trace", "moved on");
    // The wait holds for 100 frames and has given up by 130, so its limit lies between the two,
    // around two seconds.
    frames(100);
    EXPECT_FALSE(logged("moved on"));
    frames(30);
    EXPECT_TRUE(logged("warning: Game locked up in endcombat phase. Forcing next phase!"));
    EXPECT_TRUE(logged("moved on"));
    // The wait is looked at again frame after frame but enters the trace only once.
    EXPECT_EQ(std::count(states::Combat::state().trace.begin(), states::Combat::state().trace.end(),
                         "wait: cleanupfinished"),
              1);
}

// The monster's cards waited on one after another, each for a second: no wait is lost, so
// none may be pushed on, however long the turn's waits add up to.
TEST_F(CombatQueue, EachWaitOnCardsHasALimitOfItsOwn) {
    auto player = hero("Warrior");
    auto monster = Fighter::make("Frog");
    begin(player, monster);
    states::Combat::clearqueue();
    // front() below needs at least one card.
    ASSERT_FALSE(monster->equipment.empty());
    const auto card = monster->equipment.front();
    // Three rounds of 62 frames come to 186. A limit counted over the turn as a whole would run
    // out on the way, while each single wait stays short.
    for (int i = 0; i < 3; ++i) {
        card->playinganimation = true;
        states::Combat::addcommand("wait", "monsterequipmentanimating");
        // The round's number keeps an earlier round's log line from satisfying a later check.
        states::Combat::addcommand("trace", "card " + std::to_string(i) + " home");
        frames(60);
        EXPECT_FALSE(logged("card " + std::to_string(i) + " home"));
        card->playinganimation = false;
        frames(2);
        EXPECT_TRUE(logged("card " + std::to_string(i) + " home"));
    }
    EXPECT_FALSE(
        logged("warning: Game locked up in equipment animation phase. Forcing next phase!"));
}

// The end of the player's turn waits while a countdown counts its dice down, a tick at a
// time: twelve ticks take longer than the watchdog's limit, yet every tick is a step on.
TEST_F(CombatQueue, ALongCountdownCountedDownIsNoLockUp) {
    auto player = hero("Robot");
    begin(player, Fighter::make("Frog"));
    states::Combat::clearqueue();
    const auto cannon = elements::Equipment::make("Particle Cannon");
    // The number of ticks below rests on this table value, so a changed table stops the test here.
    ASSERT_EQ(cannon->countdown, 12);
    player->equipment.push_back(cannon);
    cannon->equippedby = player;
    // All twelve counts are due, so the countdown runs from 12 down to 0.
    cannon->remainingcountdown = cannon->reducecountdownby = 12;
    cannon->ready = false; // counted down only: nothing fires at the end
    states::Combat::addcommand("wait", "playerequipmentanimating");
    states::Combat::addcommand("trace", "counted");
    frames(100);
    EXPECT_FALSE(logged("counted"));
    // Stops at the first frame that shows the trace, with 200 frames as the upper bound.
    for (int i = 0; i < 200 && !logged("counted"); ++i) frames(1);
    EXPECT_TRUE(logged("counted"));
    EXPECT_EQ(cannon->remainingcountdown, 0);
    EXPECT_FALSE(
        logged("warning: Game locked up in equipment animation phase. Forcing next phase!"));
}

// A card freed while the tidy-up slides it away (a spell cast leaves the book) has arrived:
// the end of the turn does not wait for it.
TEST_F(CombatQueue, ACardFreedOnItsWayOutIsNoLockUp) {
    auto player = hero("Warrior");
    begin(player, Fighter::make("Frog"));
    states::Combat::clearqueue();
    player->equipment.push_back(elements::Equipment::make("Rusty Sword"));
    // Held weakly so that the test does not keep the card alive itself.
    const std::weak_ptr<elements::Equipment> leaving = player->equipment.back();
    for (const char* c : {"tidydice", "tidyequipment"}) states::Combat::addcommand(c);
    states::Combat::addcommand("wait", "cleanupfinished");
    states::Combat::addcommand("trace", "tidied");
    // Enough frames for the tidy-up to begin, so the card is freed in the middle of its slide.
    frames(3);
    player->equipment.pop_back();
    // Shows that the player's list was the last owner. If the tidy-up still held the card, the
    // case under test would not arise.
    ASSERT_TRUE(leaving.expired());
    // With the 3 frames above this makes 93, fewer than the 100 for which the same wait holds out
    // in the lost tweens test, so the queue must have moved on by itself.
    frames(90);
    EXPECT_TRUE(logged("tidied"));
    EXPECT_FALSE(logged("warning: Game locked up in endcombat phase. Forcing next phase!"));
}

TEST_F(CombatQueue, ACommandPrintsItsNameContentsAndDelay) {
    elements::CombatCommand c("wait", "keypress", 0.5);
    EXPECT_EQ(c.toString(), "wait: keypress (0.5)");
    auto made = dyn::Registry::global().find("elements.CombatCommand", dyn::Access::Host);
    ASSERT_NE(made, nullptr);
}

TEST_F(CombatQueue, AnExtraTurnDropsTheMonstersTurnAndStartsTheHerosAgain) {
    auto player = hero("Warrior");
    begin(player, Fighter::make("Frog"));
    player->addstatus("extraturn", 1);
    states::Combat::clearqueue();
    states::Combat::addcommand("playerturn", "endturn");
    states::Combat::addcommand("monsterturn", "startturn");
    // One frame handles the end of the turn and leaves the newly queued start of turn waiting to
    // be read.
    frames(1);
    EXPECT_FALSE(player->hasstatus("extraturn"));
    ASSERT_EQ(states::Combat::state().commandqueue.size(), 2u);
    // The second entry starts the player's turn again. With only two entries left, the monster's
    // queued start of turn has gone.
    EXPECT_EQ(states::Combat::state().commandqueue[1]->contents, "startturn");
    EXPECT_EQ(states::Combat::state().commandqueue[1]->cmd, "playerturn");
}

} // namespace
