/*
 * Steps the level-up screen frame by frame from the win banner through the experience count to the
 * "Ok" press, then on to the steal or scrap screen or the finish. `wonfight` puts the screen in
 * the state a won fight leaves, and `levelupuntil` advances it to a named stage. Side screens are
 * ended by writing their state directly instead of playing them. The panel's wording is checked
 * apart from this flow, by setting its inputs and reading the texts back.
 */
#include "elements/display/WinCombatAnimation.h"
#include "elements/rewards/LevelProgress.h"
#include "elements/rewards/LevelUpReward.h"
#include "game/data/Rules.h"
#include "game/ui/FadeControl.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Scene.h"
#include "states/options/Editormode.h"
#include "states/dungeon/FindersKeepers.h"
#include "states/fight/LevelUpScreen.h"
#include "states/dungeon/TerribleCurse.h"
#include "support/game/FightFixture.h"

namespace {

using states::LevelUpScreen;

// The screen's frames after a won fight, on the fake clock: banner, panel, "Ok" and the
// side screens it opens.
class LevelUpScreenDisplayTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        // The game's fade, a quarter of a second: the screen leaves by it.
        FadeControl::init();
    }
    // The screen is taken apart while the fixture's game state still stands, and the scene it may
    // have switched to is cleared after it.
    void TearDown() override {
        LevelUpScreen::decompose();
        lumenkit::Scene::state().reset();
        FightFixture::TearDown();
    }
    // Tweens and timers run before the screen's update, so the update sees positions and callbacks
    // of the same frame instead of lagging one behind.
    void levelupframes(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrames(1);
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
            LevelUpScreen::update();
        }
    }
    // Frames until the state is the one asked for; false when it never comes.
    bool levelupuntil(const std::string& wanted, int maxframes = 60 * 20) {
        // The state is tested before each step, so a stage already reached costs no frames, and
        // once more after the loop for one reached on the last frame. The default limit is 60 * 20
        // = 1200 frames.
        for (int i = 0; i < maxframes; ++i) {
            if (LevelUpScreen::state().state == wanted) return true;
            levelupframes(1);
        }
        return LevelUpScreen::state().state == wanted;
    }
    // A won fight handed over as endfight leaves it, with points to count.
    void wonfight(std::int32_t points) {
        LevelUpScreen::reset();
        // The fields are filled after the reset, which would otherwise replace them with a fresh
        // screen's values.
        auto& s = LevelUpScreen::state();
        s.state = "youwinanimation";
        s.statedelay = 0;
        s.giveexp = points;
        s.lastbattleexpreward = points;
    }
};

TEST_F(LevelUpScreenDisplayTest, TheBannerLoopsBeforeCountingAndTheBackdropDarkens) {
    matchup("Warrior", "Frog");
    wonfight(1);
    auto& s = LevelUpScreen::state();
    EXPECT_EQ(s.winanimationstate, "before");
    EXPECT_NE(s.background, nullptr) << "a fight without a floor keeps its backdrop, not black";
    ASSERT_EQ(s.button.size(), LevelUpScreen::BUTTONS);
    EXPECT_EQ(s.textfield.size(), LevelUpScreen::TEXTS);
    EXPECT_EQ(s.redstars.size(), LevelUpScreen::BIGSTARS);
    EXPECT_EQ(s.graystars.size(), LevelUpScreen::STARS);
    // A single frame is enough to start the banner, yet the point must still be uncounted:
    // counting belongs to the "gainxp" stage.
    levelupframes(1);
    EXPECT_NE(s.winanimationstate, "before");
    EXPECT_EQ(s.giveexp, 1) << "nothing counts while the banner comes in";
    ASSERT_TRUE(levelupuntil("gainxp"));
    EXPECT_EQ(s.winanimationstate, "looping");
    // Sixty frames give the lone point time to be counted and the darkening time to reach its end
    // value of 0.4.
    levelupframes(60);
    EXPECT_NEAR(s.backdropalpha, 0.4, 1e-9);
    EXPECT_EQ(s.giveexp, 0);
}

TEST_F(LevelUpScreenDisplayTest, OkSlidesTheButtonAwayWhileTheBannerGoesThenTheScreenMovesOn) {
    matchup("Warrior", "Frog");
    wonfight(1);
    auto& s = LevelUpScreen::state();
    ASSERT_TRUE(levelupuntil("gainxp"));
    levelupframes(2);
    // The count must have run out before the press, so that "Ok" acts on a finished count.
    ASSERT_EQ(s.giveexp, 0);
    ASSERT_TRUE(LevelUpScreen::ok());
    EXPECT_FALSE(LevelUpScreen::ok()) << "one press";
    // The slide and the "removing" stage are checked when the banner has an outro to play. Without
    // one those checks are skipped, and the screen must still reach "finished" below.
    if (s.winanimation->winoutro) {
        EXPECT_EQ(s.winanimationstate, "removing");
        EXPECT_EQ(s.state, "gainxp");
        // The cast cuts off a part frame and the extra one makes up for it: a slide of 0.33
        // seconds would be 19.8 frames, cut to 19, plus 1 is 20, enough to pass its end.
        levelupframes(static_cast<int>(states::Positionoffsets::slideseconds() * 60) + 1);
        EXPECT_DOUBLE_EQ(s.positions->buttonpos, states::Positionoffsets::SLIDEDISTANCE);
    }
    ASSERT_TRUE(levelupuntil("finished"));
    EXPECT_EQ(s.winanimationstate, "complete");
}

TEST_F(LevelUpScreenDisplayTest, ThePanelSaysWhatTheCountCameTo) {
    auto [player, monster] = matchup("Warrior", "Frog");
    struct Case {
        std::int32_t level, giveexp, hpchange;
        bool leveledup;
        const char* winstate;
        std::vector<std::pair<std::string, double>> lines;
        const char* headline;
    };
    // While points are left to count the panel shows no lines, whether the banner loops or is
    // leaving. After a level-up the second line follows the sign of the health change: 3 reads
    // "increased", -2 reads "reduced" by 2, and 0 gets its own sentence. Without a level-up, a
    // gain at the next level is announced but a loss, as at level 4, is not.
    const Case cases[] = {
        {1, 2, 0, false, "looping", {}, "[300%]Next Level:"},
        {1, 2, 0, false, "removing", {}, "[300%]Next Level:"},
        {2,
         0,
         3,
         true,
         "looping",
         {{"[240%]Congratulations! You are now level 2!", 900},
          {"[240%]Maximum health increased by [heart]3[]!", 1070}},
         "[300%]Level Up"},
        {3,
         0,
         -2,
         true,
         "looping",
         {{"[240%]Congratulations! You are now level 3!", 900},
          {"[240%]Maximum health reduced by [heart]2[]...", 1070}},
         "[300%]Level Up"},
        {2,
         0,
         0,
         true,
         "looping",
         {{"[240%]Congratulations! You are now level 2!", 900},
          {"[240%]But your maximum health doesn't increase...\n", 1070}},
         "[300%]Level Up"},
        // The win that reaches the top level says so in its headline, which heads the panel as
        // on any level-up, over the level-up's lines; they do not tell it a third time.
        {6,
         0,
         3,
         true,
         "looping",
         {{"[240%]Congratulations! You are now level 6!", 900},
          {"[240%]Maximum health increased by [heart]3[]!", 1070}},
         "[300%]At max level"},
        {6, 0, 0, false, "looping", {{"[240%]You are at max level!", 900}}, "[300%]At max level"},
        {1, 0, 0, false, "looping", {}, "[300%]Next Level:"},
        // Counted short of a level: what the next one brings, under the bar.
        {1,
         0,
         3,
         false,
         "looping",
         {{"[240%][yellow]At level 2:", 891}, {"[240%]Maximum health [heart]+3[]", 1020}},
         "[300%]Next Level:"},
        {4, 0, -2, false, "looping", {}, "[300%]Next Level:"},
    };
    auto& s = LevelUpScreen::state();
    for (const Case& c : cases) {
        // Packs the case into one number for a failure message: level 1 with 2 points left gives
        // 120, and level 3 with a change of -2 gives 298.
        SCOPED_TRACE(c.level * 100 + c.giveexp * 10 + c.hpchange);
        player->level = c.level;
        s.giveexp = c.giveexp;
        // Both flags move together here, so the texts and the headline see one consistent
        // level-up.
        s.leveledup = s.celebratelevelup = c.leveledup;
        s.winanimationstate = c.winstate;
        Rules::state().hpchangeonlevelup = c.hpchange;
        std::vector<std::pair<std::string, double>> lines;
        for (const auto& l : LevelUpScreen::experiencetexts()) lines.emplace_back(l.text, l.y);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(LevelUpScreen::headline(), c.headline);
    }
    // A reward waiting at the next level is named even without health to gain: a choice
    // among the offered ones by their number, a lone card by its name, else as a reward.
    player->level = 1;
    s.leveledup = s.celebratelevelup = false;
    Rules::state().hpchangeonlevelup = 0;
    using Reward = elements::LevelUpReward;
    // The unnamed dice reward falls back to "A new reward", and the lone equipment reward is
    // called by its name. In the third list the health reward is required, so it is left out of
    // the number: three rewards wait, but the choice is among 2.
    const std::pair<std::vector<std::shared_ptr<Reward>>, const char*> rewards[] = {
        {{std::make_shared<Reward>("dice", 2, "", true)}, "A new reward"},
        {{std::make_shared<Reward>("equipment", 2, "Dagger", true)}, "A new card: Dagger"},
        {{std::make_shared<Reward>("health", 2, "health:4", true),
          std::make_shared<Reward>("equipment", 2, "Dagger"),
          std::make_shared<Reward>("dice", 2, "")},
         "Choose one of 2 rewards"},
    };
    for (const auto& [waiting, line] : rewards) {
        SCOPED_TRACE(line);
        elements::LevelProgress::state().leveluprewards = waiting;
        std::vector<std::pair<std::string, double>> lines;
        for (const auto& l : LevelUpScreen::experiencetexts()) lines.emplace_back(l.text, l.y);
        // With no health change the reward's text takes the place at 1020 where the health gain
        // would stand, under the same level heading.
        EXPECT_EQ(lines,
                  (std::vector<std::pair<std::string, double>>{
                      {"[240%][yellow]At level 2:", 891}, {std::string("[240%]") + line, 1020}}));
    }
}

TEST_F(LevelUpScreenDisplayTest, OkBeforeTheBannerEverShowedStillGoesOn) {
    matchup("Warrior", "Frog");
    LevelUpScreen::reset(); // entered without a fight: the banner never shows
    auto& s = LevelUpScreen::state();
    s.giveexp = 0;
    // A frame passes to show that updating alone does not start the banner when the screen was
    // never put in the win stage.
    levelupframes(1);
    EXPECT_EQ(s.winanimationstate, "before");
    ASSERT_TRUE(LevelUpScreen::ok());
    // With no banner on screen there is no outro to wait for, so the press completes the banner
    // and finishes the screen in the same call.
    EXPECT_EQ(s.winanimationstate, "complete");
    EXPECT_EQ(s.state, "finished");
}

TEST_F(LevelUpScreenDisplayTest, AThiefStealsAfterTheBannerAndTheStealScreenGoesWithTheMonster) {
    auto [player, monster] = matchup("Warrior", "Frog");
    player->finderskeepers = 1;
    wonfight(1);
    auto& s = LevelUpScreen::state();
    // Set after `wonfight`, whose reset would clear it.
    s.showfinderskeepers = true;
    ASSERT_TRUE(levelupuntil("gainxp"));
    levelupframes(2);
    ASSERT_TRUE(LevelUpScreen::ok());
    ASSERT_TRUE(levelupuntil("finderskeepers"));
    // Empty means the steal has not ended yet. Writing "levelup" stands for the player finishing
    // there, and the next frame's update picks it up, finishes the screen and lets the monster go.
    EXPECT_TRUE(states::FindersKeepers::state().finderskeepersstate.empty());
    states::FindersKeepers::state().finderskeepersstate = "levelup";
    levelupframes(1);
    EXPECT_EQ(s.state, "finished");
    EXPECT_EQ(Game::get_monster(), nullptr);
}

TEST_F(LevelUpScreenDisplayTest, AnInspiredInventorScrapsAfterTheBannerUnlessNothingCanGo) {
    struct Case {
        bool blind, cards;
        std::int32_t open, hidden;
        const char* after;
    };
    // Three choices are dealt either way: all open normally, or two open and one hidden under the
    // blind rule. The last case has the same three choices but no cards to use them on, so the
    // scrap screen is passed over.
    for (const Case c :
         {Case{false, true, 3, 0, "inventorgadgets"}, Case{true, true, 2, 1, "inventorgadgets"},
          Case{false, false, 3, 0, "finished"}}) {
        SCOPED_TRACE(c.blind * 10 + c.cards);
        auto [player, monster] = matchup("Inventor", "Frog");
        Rules::state().inventor_inspiration = true;
        Rules::state().inventor_blindinspiration = c.blind;
        begin(player, monster);
        // The fight is played to its end here, since the inventor's flag and the choice counts are
        // checked as results of that ending and are not set by hand.
        ASSERT_TRUE(fighttoend());
        // Only the skill card left: nothing to scrap.
        if (!c.cards)
            std::erase_if(player->equipment, [](const auto& e) { return e->skillcard.empty(); });
        auto& s = LevelUpScreen::state();
        EXPECT_TRUE(s.showinventorgadgets);
        EXPECT_EQ(states::TerribleCurse::state().openchoices, c.open);
        EXPECT_EQ(states::TerribleCurse::state().blindchoices, c.hidden);
        // Nothing left to count, so "Ok" can be pressed shortly after the banner settles.
        s.giveexp = 0;
        ASSERT_TRUE(levelupuntil("gainxp"));
        levelupframes(1);
        ASSERT_TRUE(LevelUpScreen::ok());
        ASSERT_TRUE(levelupuntil(c.after));
        // The next case starts another fight within the same test, so the screen is taken apart
        // first, then the shared screen, progress and combat states and any running tweens are
        // cleared.
        LevelUpScreen::decompose();
        LevelUpScreen::state().reset();
        elements::LevelProgress::state().reset();
        states::Combat::state().reset();
        kit::tween::Tweens::shared().clear();
    }
}

TEST_F(LevelUpScreenDisplayTest, AStealScreenOpenedFromTheEditorLeavesForTheEditor) {
    states::Editormode::reflection();
    matchup("Warrior", "Frog");
    LevelUpScreen::reset();
    auto& s = LevelUpScreen::state();
    s.state = "finderskeepers";
    states::FindersKeepers::init();
    // The ending word decides where the screen goes: "editor" names the editor's scene, where
    // "levelup" in the thief's test continues the ordinary way. Both finish the screen and release
    // the monster.
    states::FindersKeepers::state().finderskeepersstate = "editor";
    levelupframes(1);
    EXPECT_EQ(s.state, "finished");
    EXPECT_EQ(s.scene, "states.Editormode");
    EXPECT_EQ(Game::get_monster(), nullptr);
}

} // namespace
