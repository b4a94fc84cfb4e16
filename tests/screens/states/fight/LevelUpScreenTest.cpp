/*
 * Checks the level-up screen's rules by setting its shared state directly, stepping a clock frame
 * by frame and reading the state back, with no pixels compared. The tests follow a won fight into
 * the screen, the counting of points into levels, the choice of rewards and the fade back to the
 * dungeon. The screen, the level progress, the rules and the fade keep their state in shared
 * objects, so each test sets the fields it depends on before it calls update() or ok(). Time
 * passes only when a test advances the clock, which makes the expected frame counts exact to
 * within one frame.
 */
#include <set>

#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/ui/FadeControl.h"
#include "states/fight/Combat.h"
#include "states/fight/LevelUpScreen.h"
#include "support/game/FightFixture.h"

namespace {

using elements::Fighter;
using states::LevelUpScreen;
using Reward = LevelUpScreen::Reward;

// The two helpers drive separate halves of the screen: count() runs its update but not the fade,
// fadeaway() runs the fade but not its update.
class LevelUpScreenTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        LevelUpScreen::screeninit();
        // The game's fade, a quarter of a second: the screen leaves by it.
        FadeControl::init();
    }
    // The screen is taken down before the fight fixture it was set up on, the reverse of SetUp.
    void TearDown() override {
        LevelUpScreen::decompose();
        FightFixture::TearDown();
    }
    // Screen frames of 1/60 s until every point is counted; each frame reads the clock.
    void count(int maxframes = 60 * 30) {
        // Stops at the frame that gives the last point, or after 1800 frames (30 s) without
        // failing, so the caller must check what was reached.
        for (int i = 0; i < maxframes && LevelUpScreen::state().giveexp > 0; ++i) {
            clock.advanceFrames(1);
            LevelUpScreen::update();
        }
    }
    // Frames of the fade out (nothing here draws it); true once the screen has left.
    bool fadeaway(int maxframes = 60 * 5) {
        // An empty scene means the screen has not left. The timer is updated before the fade in
        // each frame, and a scene already set ends the loop before any frame runs.
        for (int i = 0; i < maxframes && LevelUpScreen::state().scene.empty(); ++i) {
            clock.advanceFrames(1);
            Game::updatetimer();
            FadeControl::update();
        }
        return !LevelUpScreen::state().scene.empty();
    }
};

TEST_F(LevelUpScreenTest, AWonFightClosesWithItsScriptsAndGivesTheMonstersExperience) {
    auto [player, monster] = matchup("Warrior", "Frog");
    monster->hassuper = true;
    // Amounts of 1, 2 and 4: the sum tells which ran, after the fight's statuses were dropped.
    player->scriptaftercombat = "inflictself(\"poison\", 1);";
    player->equipment.front()->scriptaftercombat = "inflictself(\"poison\", 2);";
    Rules::state().extrascript_aftercombat = {"inflictself(\"poison\", 4);"};
    begin(player, monster);
    ASSERT_TRUE(fighttoend());
    EXPECT_EQ(states::Combat::state().scene, "levelup");
    EXPECT_FALSE(states::Combat::state().combatmode);
    EXPECT_EQ(Game::get_monster(), nullptr);
    EXPECT_EQ(player->fightswon, 1);
    // 1 + 2 + 4 = 7: a total of 5, say, would mean the equipment's script had not run.
    EXPECT_EQ(player->statusvalue("poison"), 7);
    EXPECT_EQ(player->status.size(), 1u);
    const auto& s = LevelUpScreen::state();
    EXPECT_EQ(s.state, "youwinanimation");
    // The super form adds one point to the monster's level. The test's own pointer still reads the
    // monster after the game has let go of it.
    EXPECT_EQ(s.giveexp, monster->level + 1);
    EXPECT_EQ(s.lastbattleexpreward, monster->level + 1);
    EXPECT_EQ(elements::LevelProgress::state().lastbattlegoldreward, 1);
}

TEST_F(LevelUpScreenTest, PointsCountOneByOneAndFillingTheBarLevelsUp) {
    auto [player, monster] = matchup("Warrior", "Frog");
    auto& s = LevelUpScreen::state();
    using elements::LevelUpReward;
    // One reward for each way through the filter: required at level 2, one at level 3 that must be
    // left out, and two optional ones at level 2.
    elements::LevelProgress::state().leveluprewards = {
        std::make_shared<LevelUpReward>("Dice", 2, "", true),
        std::make_shared<LevelUpReward>("Broadsword", 3, ""),
        std::make_shared<LevelUpReward>("Spear", 2, ""),
        std::make_shared<LevelUpReward>("Club", 2, "")};
    s.state = "gainxp";
    s.statedelay = 0;
    s.giveexp = 4; // a level 3 monster with its super form
    // Ok is refused while points are still to be counted.
    EXPECT_FALSE(LevelUpScreen::ok());
    // The first two of the four points fill the opening bar of 2 and reach level 2; the other two
    // go into the next bar of 4 and leave 2 to earn.
    count();
    EXPECT_EQ(player->level, 2);
    EXPECT_EQ(elements::LevelProgress::state().lastlevelexp, 4);
    EXPECT_EQ(elements::LevelProgress::state().nextlevelexp, 2);
    EXPECT_EQ(player->hp, player->maxhp);
    // Only the new level's rewards: the required one first.
    ASSERT_EQ(s.requiredrewards.size(), 1u);
    EXPECT_EQ(s.requiredrewards[0], elements::LevelProgress::state().leveluprewards[0]);
    EXPECT_EQ(s.requiredrewardstaken, std::vector<bool>{false});
    EXPECT_EQ(s.eligiblerewards.size(), 2u);
    // With the points counted, a required reward not yet taken sends Ok to that choice instead of
    // out of the screen.
    EXPECT_TRUE(LevelUpScreen::ok());
    EXPECT_EQ(s.state, "chooserequiredrewards");
}

TEST_F(LevelUpScreenTest, TheTimingIsAPointEachFifteenHundredthsAndASecondPerLevelUp) {
    matchup("Warrior", "Frog");
    auto& s = LevelUpScreen::state();
    s.state = "gainxp";
    s.statedelay = 0;
    s.giveexp = 3;
    int counted = 0;
    std::vector<int> at;
    for (int frame = 0; frame < 200 && s.giveexp > 0; ++frame) {
        clock.advanceFrames(1);
        LevelUpScreen::update();
        // Notes the frame at which the count changed. Two points given in one frame would make a
        // single entry, and the size check below would fail.
        if (3 - s.giveexp != counted) at.push_back(frame), counted = 3 - s.giveexp;
    }
    // The second point fills the first bar: the third waits the level-up's second.
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0], 0);
    // 0.15 s at 60 frames a second is 9 frames.
    EXPECT_NEAR(at[1] - at[0], 9, 1);
    EXPECT_NEAR(at[2] - at[1], 60, 1);
}

TEST_F(LevelUpScreenTest, LevellingNeverLeavesHealthAboveTheCapOrAtNothing) {
    struct Case {
        std::int32_t maxhp, change, expected;
    };
    auto [player, monster] = matchup("Warrior", "Frog");
    // 998 + 5 = 1003 is held to 999, 20 - 50 = -30 is raised to 1, and 20 + 3 = 23 passes
    // unchanged.
    for (const Case c : {Case{998, 5, 999}, Case{20, -50, 1}, Case{20, 3, 23}}) {
        Rules::state().hpchangeonlevelup = c.change;
        player->level = 1;
        player->maxhp = c.maxhp;
        // Starting at 1 health shows in the first and last cases that levelling also heals to the
        // new maximum.
        player->hp = 1;
        LevelUpScreen::ding();
        EXPECT_EQ(player->maxhp, c.expected) << c.maxhp << " " << c.change;
        EXPECT_EQ(player->hp, c.expected) << c.maxhp << " " << c.change;
    }
}

TEST_F(LevelUpScreenTest, AtTheTopLevelNothingCountsAndOkLeavesForTheDungeon) {
    auto [player, monster] = matchup("Warrior", "Frog");
    player->level = 6;
    auto& s = LevelUpScreen::state();
    s.state = "gainxp";
    s.giveexp = 5;
    // A single update drops all five points at once instead of counting them.
    LevelUpScreen::update();
    EXPECT_EQ(s.giveexp, 0);
    EXPECT_TRUE(LevelUpScreen::ok());
    EXPECT_EQ(s.state, "finished");
    ASSERT_TRUE(fadeaway());
    EXPECT_EQ(s.scene, "dungeon");
}

TEST_F(LevelUpScreenTest, OkFadesOutBeforeTheFloorComesBackAndTheFloorFadesIn) {
    auto [player, monster] = matchup("Warrior", "Frog");
    player->level = 6;
    auto& s = LevelUpScreen::state();
    s.state = "gainxp";
    LevelUpScreen::update();
    ASSERT_TRUE(LevelUpScreen::ok());
    EXPECT_EQ(FadeControl::state().fademode, FadeControl::BAROUT);
    // A few frames on, the screen is finished and nothing has left yet.
    for (int i = 0; i < 5; ++i) {
        // Five frames are about 0.083 s, well inside the quarter-second fade, so the scene must
        // still be empty.
        clock.advanceFrames(1);
        Game::updatetimer();
        FadeControl::update();
    }
    EXPECT_EQ(s.state, "finished");
    EXPECT_EQ(s.scene, "");
    ASSERT_TRUE(fadeaway());
    EXPECT_EQ(s.scene, "dungeon");
    // fadeaway() stops at the frame that sets the scene, so the fade in has to begin in that same
    // frame.
    EXPECT_EQ(FadeControl::state().fademode, FadeControl::BARIN);
}

TEST_F(LevelUpScreenTest, OkBeforeTheBannerLoopsStillGoesOn) {
    matchup("Warrior", "Frog");
    auto& s = LevelUpScreen::state();
    s.state = "gainxp";
    s.winanimationstate = "during";
    // One press both completes the banner and finishes the screen; no second press is needed.
    EXPECT_TRUE(LevelUpScreen::ok());
    EXPECT_EQ(s.winanimationstate, "complete");
    EXPECT_EQ(s.state, "finished");
    ASSERT_TRUE(fadeaway());
    EXPECT_EQ(s.scene, "dungeon");
}

TEST_F(LevelUpScreenTest, EveryEpisodeOffersRewardsAtEachLevelAndTheFirstWarriorALockedCard) {
    // The finale's party gains no level-up rewards (its party mode turns them off).
    for (const auto& c : Gamedata::state().charactertemplates)
        for (const auto& e : c->episodes) {
            if (c->name == "Backstage") continue;
            Game::setleveluprewards(e);
            std::set<std::int32_t> levels;
            for (const Reward& r : elements::LevelProgress::state().leveluprewards)
                levels.insert(r->level);
            // The set folds several rewards of one level together, so this asks for at least one
            // at each level from 2 to 6 and none outside them.
            EXPECT_EQ(levels, (std::set<std::int32_t>{2, 3, 4, 5, 6})) << e->episodename;
        }
    // The loop above leaves the list of the last episode it set, so the Warrior's first episode is
    // set again.
    for (const auto& c : Gamedata::state().charactertemplates)
        if (c->name == "Warrior") Game::setleveluprewards(c->episodes.front());
    const auto& rewards = elements::LevelProgress::state().leveluprewards;
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(rewards.front()->toString(), "[lockedequipment, Broadsword, at level 2, MUST TAKE ]");
}

TEST_F(LevelUpScreenTest, ANewRunStartsOnTheFirstBar) {
    elements::LevelProgress::state().nextlevelexp = 1;
    elements::LevelProgress::state().lastlevelexp = 14;
    // A bar of 14 with one point to go must not carry over: both figures return to 2, an empty
    // first bar.
    elements::LevelProgress::restartgame();
    EXPECT_EQ(elements::LevelProgress::state().nextlevelexp, 2);
    EXPECT_EQ(elements::LevelProgress::state().lastlevelexp, 2);
}

TEST_F(LevelUpScreenTest, TheExperienceBarHasASectionAPointAndNeverMoreThanTwenty) {
    struct Case {
        std::int32_t last, next;
        std::size_t sections, earned;
        double width;
    };
    const Case cases[] = {{2, 2, 2, 0, 648},
                          {2, 1, 2, 1, 648},
                          {18, 4, 18, 14, 1320.0 / 18 - 12},
                          {25, 25, 20, 0, 1320.0 / 25 - 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        elements::LevelProgress::state().lastlevelexp = c.last;
        elements::LevelProgress::state().nextlevelexp = c.next;
        // The left edge is the same for each case: 1308 + 36 + 440 = 1784, and (3840 - 1784) / 2 =
        // 1028.
        const auto bar = LevelUpScreen::experiencebar(30);
        ASSERT_EQ(bar.size(), c.sections);
        std::size_t earned = 0;
        // Earned sections number the bar's length less what is still to earn, as in 18 - 4 = 14.
        for (const auto& section : bar) earned += section.col == LevelUpScreen::EARNED;
        EXPECT_EQ(earned, c.earned);
        // Centred on the stage's 3840 with the figures' room after them: the sections and
        // their gaps 1308 wide, a gap of 36 and 440 for the figures.
        EXPECT_DOUBLE_EQ(bar[0].x, 1028);
        EXPECT_DOUBLE_EQ(bar[0].y, 1626);
        EXPECT_NEAR(bar[0].width, c.width, 1e-9);
        // Sections step by their width and a gap of 12: for two points 1320 / 2 = 660, which is
        // 648 and the gap.
        EXPECT_NEAR(bar[1].x - bar[0].x, c.width + 12, 1e-9);
    }
}

} // namespace
