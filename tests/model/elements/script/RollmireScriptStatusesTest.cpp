/*
 * Checks the script words that inflict, remove and read statuses and jinxes between a Warrior and
 * a Frog. run() executes a text with a chosen self and target, keeps the script's value in result
 * and reports whether an error was recorded; the tests then read the fighters' statuses, the
 * particles and the screen shake. Particles and shake are shared state, so they are cleared
 * between cases that check them, or an earlier symbol would count for a later one.
 */
#include <tuple>

#include "game/script/Script.h"
#include "game/ui/Screen.h"
#include "support/game/FightFixture.h"
#include "support/game/ShownParticles.h"

namespace {

using elements::Equipment;
using elements::Fighter;

class ScriptStatuses : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        std::tie(player, monster) = matchup("Warrior", "Frog");
        Particles::state().reset();
        Script::state().error.reset();
    }
    void TearDown() override {
        Screen::state().shaketime = 0;
        FightFixture::TearDown();
    }
    // Runs the text as an action of self against target; false when the script failed.
    bool run(const std::string& text, const FighterPtr& self, const FighterPtr& target) {
        result = Script::actionexecute(text, self, target);
        return !Script::state().error;
    }
    static bool showntext(const std::string& text) {
        return shownparticles::has(shownparticles::texts(), text);
    }
    dyn::Value result;
    FighterPtr player, monster;
};

TEST_F(ScriptStatuses, InflictAddsByTheAmountOrByWhatAllMeans) {
    struct Case {
        const char* script;
        const char* status;
        std::int32_t value;
    };
    // ALL means something else for different statuses: with the numbers set below, poison takes
    // the maximum health of 40, ice the 3 + 1 + 1 dice and shock the 4 cards, while reduce gets 1.
    // The counts differ, so a mix-up would show. An amount given as text reads its leading number,
    // and text without one gives 0.
    const Case cases[] = {
        {"inflict(POISON, ALL);", "poison", 40},
        {"inflict(ICE, ALL);", "ice", 5},
        {"inflict(SHOCK, ALL);", "shock", 4},
        {"inflict(REDUCE, ALL);", "reduce", 1},
        {"inflict(POISON);", "poison", 1},
        {"inflict(POISON, 2.7);", "poison", 2},
        {"inflict(POISON, \"3 stacks\");", "poison", 3},
        {"inflict(POISON, \"some\");", "poison", 0},
        {"inflict(POISON, 0);", "poison", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        monster->status.clear();
        monster->maxhp = 40;
        monster->dice = 3, monster->bonusdice = 1, monster->extradice = 1;
        monster->equipment.clear();
        for (int i = 0; i < 4; ++i) monster->equipment.push_back(Equipment::make("Rusty Sword"));
        Particles::state().reset();
        for (const auto& f : {player, monster}) {
            // battlevfx may be null, so it is checked; an effect still playing or a tint left over
            // from the last case must not be taken for this one's.
            if (f->battlevfx) f->battlevfx->playing = false;
            f->tinttime = 0;
        }
        Screen::state().shaketime = 0;
        ASSERT_TRUE(run(c.script, player, monster)) << *Script::state().error;
        EXPECT_EQ(monster->statusvalue(c.status), c.value);
        // The symbol and the shake come whether or not anything was added.
        EXPECT_TRUE(shownparticles::shownover(*monster, c.status));
        EXPECT_FALSE(shownparticles::shownover(*player, c.status));
        EXPECT_GT(Screen::state().shaketime, 0);
    }
}

TEST_F(ScriptStatuses, TheRobotFreezesWholeTurnsInsteadOfDice) {
    // The name alone makes the fighter a Robot here; ALL then yields a single ice_all or fire_all
    // instead of a count of dice.
    monster->name = "Robot";
    ASSERT_TRUE(run("inflict(ICE, ALL); inflict(FIRE, ALL);", player, monster));
    EXPECT_EQ(monster->statusvalue("ice_all"), 1);
    EXPECT_EQ(monster->statusvalue("fire_all"), 1);
    EXPECT_FALSE(monster->hasstatus("ice"));
}

TEST_F(ScriptStatuses, InflictSelfActsOnSelfWithoutAShake) {
    ASSERT_TRUE(run("inflictself(SHIELD, 3);", player, monster));
    EXPECT_EQ(player->statusvalue("shield"), 3);
    EXPECT_EQ(Screen::state().shaketime, 0);
    EXPECT_TRUE(shownparticles::shownover(*player, "shield"));
    EXPECT_FALSE(shownparticles::shownover(*monster, "shield"));
}

TEST_F(ScriptStatuses, SilenceReachesOnlyAnOrdinaryPlayer) {
    struct Case {
        const char* name;
        const char* script;
        bool selfisplayer; // else the monster's script
        const char* playername;
        bool monstermode;
        const char* refusal; // null: silenced
    };
    // The outcome depends on who is hit: an enemy struck by the player refuses with one text,
    // Robot and Jester players with another, and monster mode lifts the Robot's refusal. A monster
    // may still silence itself.
    const Case cases[] = {
        {"on an enemy", "inflict(SILENCE);", true, "Warrior", false, "No effect!"},
        {"on the robot", "inflict(SILENCE);", false, "Robot", false, "Immune!"},
        {"on the jester", "inflict(SILENCE);", false, "Jester", false, "Immune!"},
        {"on the robot in monster mode", "inflict(SILENCE);", false, "Robot", true, nullptr},
        {"on the player", "inflict(SILENCE);", false, "Warrior", false, nullptr},
        {"a monster on itself", "inflictself(SILENCE);", false, "Warrior", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->status.clear();
        monster->status.clear();
        player->name = c.playername;
        Rules::state().monstermode = c.monstermode;
        Particles::state().reset();
        const FighterPtr self = c.selfisplayer ? player : monster;
        const FighterPtr target = c.selfisplayer ? monster : player;
        ASSERT_TRUE(run(c.script, self, target));
        // For inflictself the one to check is self, not target. In the last case that is the
        // monster, although the Warrior is the target.
        const bool onself = std::string(c.script).starts_with("inflictself");
        const FighterPtr silenced = onself ? self : target;
        EXPECT_EQ(silenced->hasstatus("silence"), c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_TRUE(showntext(c.refusal));
        }
    }
}

TEST_F(ScriptStatuses, RemovingAndReadingStatuses) {
    struct Case {
        const char* amount;
        std::int32_t left; // 0: removed
    };
    // From a start of 3: taking 2 leaves 1, taking 5 goes past zero and removes the status, and
    // the text "x" counts as 0 and leaves 3.
    for (Case c : {Case{"2", 1}, Case{"5", 0}, Case{"ALL", 0}, Case{"\"x\"", 3}}) {
        SCOPED_TRACE(c.amount);
        monster->status.clear();
        monster->addstatus("poison", 3);
        ASSERT_TRUE(run(std::string("removestatus(POISON, ") + c.amount + ");", player, monster))
            << *Script::state().error;
        EXPECT_EQ(monster->getstatus("poison") != nullptr, c.left > 0);
        if (c.left) {
            EXPECT_EQ(monster->getstatus("poison")->get_displayvalue(), c.left);
        }
    }
    monster->status.clear();
    ASSERT_TRUE(run("removestatus(SHIELD);", player, monster)); // absent
    monster->addstatus("poison", 3);
    monster->addstatus("shield", 2);
    // ALL sums the target's values, 3 + 2 = 5, so the expression gives 5 * 10 + 2 = 52; the player
    // carries none, and both queries read 0 there.
    ASSERT_TRUE(run("getstatus(ALL) * 10 + getstatus(SHIELD);", player, monster));
    EXPECT_EQ(result.toInt(), 52);
    ASSERT_TRUE(run("getstatusself(ALL) + getstatusself(ICE);", player, monster));
    EXPECT_EQ(result.toInt(), 0);
}

TEST_F(ScriptStatuses, JinxFillsInItsNumberAndCountsItselfAmongJinxes) {
    // The last argument replaces %VAR% in all four texts, and the name's space becomes an
    // underscore, so "Doom %VAR%" with 4 ends as Doom_4. The 2 before it becomes the status's
    // value.
    ASSERT_TRUE(run("jinx(\"Doom %VAR%\", \"lose %VAR% health\", \"Lose %VAR%\", "
                    "\"attackself(%VAR%);\", target, self, 2, 4); getjinx(target);",
                    player, monster));
    EXPECT_EQ(result.toInt(), 1);
    auto j = monster->status.back();
    EXPECT_EQ(j->jinxname, "Doom_4");
    EXPECT_EQ(j->jinxtooltipdescription, "lose 4 health");
    EXPECT_EQ(j->jinxcarddescription, "Lose 4");
    EXPECT_EQ(j->jinxscript, "attackself(4);");
    EXPECT_EQ(j->jinxcastby.lock(), player);
    EXPECT_EQ(j->value, 2);
    // A null count gives 0, and an amount that is no number fills %VAR% with the text null.
    ASSERT_TRUE(
        run("jinx(\"Hex\", \"%VAR%\", \"\", \"\", target, self, null, \"x\");", player, monster));
    EXPECT_EQ(monster->status.back()->jinxtooltipdescription, "null");
    EXPECT_EQ(monster->status.back()->value, 0);
    // Doom and Hex make 2; the poison is there to show that other statuses are not counted.
    monster->addstatus("poison", 1);
    ASSERT_TRUE(run("getjinx(target);", player, monster));
    EXPECT_EQ(result.toInt(), 2);
}

TEST_F(ScriptStatuses, AMissingFighterEndsTheRunAsAScriptError) {
    for (const char* script : {"inflict(POISON, 1);", "getstatus(POISON);", "removestatus(ICE);",
                               "jinx(\"Doom\", \"\", \"\", \"\", null, self, 1, 1);"}) {
        SCOPED_TRACE(script);
        EXPECT_FALSE(run(script, player, nullptr));
    }
    // Here the missing fighter is self, which inflictself needs even though a target is present.
    EXPECT_FALSE(run("inflictself(POISON, 1); x = 1;", nullptr, monster));
}

} // namespace
