/*
 * Covers the script operations that act on the turn as a whole: fleeing, undoing, rolling the
 * robot's dice, listing card names and shuffling. The roll cases pin the range the player's dice
 * may take, so each total can be worked out by hand, and set the robot's counters directly before
 * calling the script. Results are read from shared state, namely the command queue, the fighters'
 * histories and dice pools, and the screen flash.
 */
#include "support/game/ScriptFixture.h"
#include "game/state/StageSize.h"

namespace {

class ScriptTurns : public ScriptFixture {
protected:
    // The faces in pool order, which is also the order they were rolled in.
    static std::vector<std::int32_t> faces(const FighterPtr& f) {
        std::vector<std::int32_t> out;
        for (const auto& d : f->dicepool) out.push_back(d->basevalue);
        return out;
    }
    static std::vector<std::string> queued() {
        std::vector<std::string> out;
        for (const auto& c : states::Combat::state().commandqueue) out.push_back(c->cmd);
        return out;
    }
    // The robot's counters before a roll: total, limit and the one-shot offset.
    void counters(std::int32_t total, std::int32_t limit, std::int32_t offset = 0) {
        // Both totals start equal, so a gap between them after a roll shows exactly what an offset
        // took off.
        player->roll_total = player->roll_realtotal = total;
        player->roll_target = limit;
        player->roll_offset = offset;
    }
};

TEST_F(ScriptTurns, FleeingDropsTheQueueAndRunsThatSidesFlight) {
    for (bool enemy : {true, false}) {
        SCOPED_TRACE(enemy);
        // Two waiting commands and a delay give the flight something to drop: afterwards one
        // command is left and the delay is 0.
        states::Combat::addcommand("wait", "dice");
        states::Combat::addcommand("playertidyup");
        states::Combat::state().queuedelay = 2;
        ok("flee();", {.self = enemy ? monster : player});
        EXPECT_EQ(queued(),
                  std::vector<std::string>{enemy ? "enemyfleeanytime" : "playerfleeanytime"});
        EXPECT_EQ(states::Combat::state().queuedelay, 0);
        // The queue is shared by both passes of the loop, so the first side's flight must not
        // linger into the second.
        states::Combat::clearqueue();
    }
}

TEST_F(ScriptTurns, EachUndoRestoresOneSnapshotPerFighter) {
    // Two snapshots are saved, at 10 without poison and at 7 with it, and then the live value
    // drops to 3. The first undo gives 7 and poison, the second gives 10 without it and leaves the
    // history empty.
    for (const FighterPtr& f : {player, monster}) {
        f->hp = 10;
        f->saveturnhistory("first");
        f->hp = 7;
        f->addstatus("poison", 2);
        f->saveturnhistory("second");
        f->hp = 3;
    }
    ok("undoturn();");
    EXPECT_EQ(player->hp, 7);
    EXPECT_EQ(monster->hp, 7);
    EXPECT_TRUE(player->hasstatus("poison"));
    ok("undoturn();");
    for (const FighterPtr& f : {player, monster}) {
        EXPECT_EQ(f->hp, 10);
        EXPECT_FALSE(f->hasstatus("poison"));
        EXPECT_TRUE(f->turnhistory.empty());
    }
    // Zeroed so that the flash seen below belongs to the third undo, which has no snapshot left,
    // changes no health and still flashes.
    Screen::state().flashtime = 0;
    ok("undoturn();");
    EXPECT_EQ(player->hp, 10);
    EXPECT_GT(Screen::state().flashtime, 0);
}

TEST_F(ScriptTurns, RollingToTheLimitEndsExactlyOnIt) {
    Rules::playerdicerange({4});
    // From 10 with a limit of 15, the pinned 4 makes 14. Another 4 would overshoot, so the last
    // die is cut to 1 and the total ends on 15.
    counters(10, 15);
    ok("robotroll(true);");
    EXPECT_EQ(faces(player), (std::vector<std::int32_t>{4, 1}));
    EXPECT_EQ(player->roll_total, 15);
    EXPECT_EQ(player->roll_realtotal, 15);
    EXPECT_EQ(player->roll_totaldice, 2);
    ASSERT_EQ(player->dicepool.size(), 2u);
    EXPECT_EQ(player->dicepool[0]->x, 1536);
    EXPECT_EQ(player->dicepool[1]->x, 1836);
    EXPECT_EQ(player->dicepool[0]->y, StageSize::current().height - 360);
}

// The game's roll sets the offset for the die it rolls (alternate ice makes it -1), so an
// offset left from before does not count.
TEST_F(ScriptTurns, TheOffsetIsTheRollsOwn) {
    Rules::playerdicerange({3});
    // The leftover 5 must be ignored: one roll of 3 gives 3, not 8, and the second gives 6.
    counters(0, 20, 5);
    ok("robotroll();");
    EXPECT_EQ(player->roll_total, 3);
    EXPECT_EQ(player->roll_realtotal, 3);
    EXPECT_EQ(player->roll_offset, 0);
    ok("robotroll();");
    EXPECT_EQ(player->roll_total, 6);
}

// Alternate ice raises a 1 to 2 and takes one off what that die counts: once, for that die
// alone; the shield's headroom reckons with it.
TEST_F(ScriptTurns, AlternateIceCountsOneLessForItsOwnDieOnly) {
    Rules::playerdicerange({1});
    counters(0, 20);
    player->addstatus("alternate_ice", 1);
    ok("robotroll();");
    EXPECT_EQ(faces(player), (std::vector<std::int32_t>{2}));
    // The raised die shows 2 but counts 1, so the two totals part by one. The next roll is a plain
    // 1 and moves both by one, to 2 and 3.
    EXPECT_EQ(player->roll_total, 1);
    EXPECT_EQ(player->roll_realtotal, 2);
    EXPECT_EQ(player->roll_offset, 0);
    ok("robotroll();");
    EXPECT_EQ(player->roll_total, 2);
    EXPECT_EQ(player->roll_realtotal, 3);

    Rules::playerdicerange({5});
    // With a limit of 3 and one taken off, a face of up to 4 still fits, since 4 counts as 3. The
    // pinned 5 would count as 4 and go over, so the shield has to lower it.
    counters(0, 3);
    player->dicepool.clear();
    player->addstatus("alternate_ice", 1);
    player->addstatus("cpushield", 1);
    ok("robotroll();");
    ASSERT_EQ(player->dicepool.size(), 1u);
    EXPECT_LE(player->dicepool[0]->basevalue, 4);
    EXPECT_LE(player->roll_total, 3);
    EXPECT_FALSE(player->roll_error);
}

TEST_F(ScriptTurns, AShieldKeepsOneDieUnderTheLimit) {
    Rules::playerdicerange({5});
    // Only 2 is left under the limit, so the shield turns the pinned 5 into a 1 or a 2 and is used
    // up doing so.
    counters(8, 10);
    player->addstatus("cpushield", 1);
    ok("robotroll();");
    EXPECT_FALSE(player->hasstatus("cpushield"));
    ASSERT_EQ(player->dicepool.size(), 1u);
    EXPECT_GE(player->dicepool[0]->basevalue, 1);
    EXPECT_LE(player->dicepool[0]->basevalue, 2);
    EXPECT_LE(player->roll_total, 10);
    // A 2 lands on the limit, a jackpot, which stops later checks this turn.
    player->roll_jackpot = 0;
    // The shield is gone and the total is 9 or 10, so a full 5 makes 14 or 15 and passes the
    // limit.
    ok("robotroll();");
    EXPECT_EQ(player->dicepool[1]->basevalue, 5);
    EXPECT_TRUE(player->roll_error);
}

TEST_F(ScriptTurns, OnlyThePlayerRollsTheRobotsDice) {
    ok("robotroll(); robotroll(true);", {.self = monster});
    EXPECT_TRUE(monster->dicepool.empty());
}

TEST_F(ScriptTurns, CardNamesOfAFighterOrOfTheWholeGame) {
    // The modifier is part of the listed name, hence "Iron Shield+" below. With no fighter given,
    // the call returns the game's whole equipment list, in its order.
    player->equipment[1]->namemodifier = "+";
    EXPECT_EQ(ok("getequipment(self);").toString(), "[Rusty Sword,Iron Shield+,Combat Roll]");
    const dyn::Value all = ok("getequipment();");
    ASSERT_TRUE(all.isArray());
    EXPECT_EQ(dyn::Convert<std::vector<std::string>>::from(all), Gamedata::state().equipmentlist);
}

TEST_F(ScriptTurns, ShufflingKeepsTheListAndItsItems) {
    EXPECT_EQ(ok("shuffle([]);").toString(), "[]");
    EXPECT_EQ(ok("shuffle([7]);").toString(), "[7]");
    EXPECT_TRUE(ok("var l = [1, 2, 3, 4, 5]; shuffle(l) == l;").truth());
    auto items = dyn::Convert<std::vector<std::int32_t>>::from(ok("shuffle([1, 2, 3, 4, 5]);"));
    // The shuffled order is random, so the items are sorted before comparing; this proves that
    // none was lost or doubled.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    // Called through run because this script is meant to fail: without a list the result is null
    // and an error is recorded.
    EXPECT_TRUE(run("shuffle();").isNull());
    EXPECT_TRUE(Script::state().error.has_value());
}

} // namespace
