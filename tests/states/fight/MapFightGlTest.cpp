/*
 * Plays a fight from the floor map to its outcome and checks what a win, a loss and a win on the
 * last floor leave behind. fightanenemy() clicks enemy nodes until the combat screen is current,
 * decide() runs on to the player's dice turn and then brings one side's hp to zero, and the test
 * steps frames until the next screen. All waiting goes through step() with a bounded number of
 * frames, so a screen that never comes fails the test instead of hanging it.
 */
#include "states/runsetup/RunSetupShots.h"

#include <filesystem>

#include "ai/MonteCarloTreeSearchAI.h"
#include "dyn/Class.h"
#include "audio/AudioControl.h"
#include "elements/dungeon/Floor.h"
#include "elements/fighter/Fighter.h"
#include "elements/turns/CombatCommand.h"
#include "game/state/RunEpisode.h"
#include "game/ui/ExtendedGui.h"
#include "states/fight/Combat.h"
#include "states/runsetup/GameComplete.h"
#include "states/frontend/Title.h"
#include "states/viewers/ViewCutscene.h"
#include "game/state/StageSize.h"

namespace {

using Kind = elements::DungeonBlockType;
using states::Combat;
using states::LevelUpScreen;

// A seeded Warrior run on the floor screen, drawn from the shipped art on Mesa and stepped
// through the scene list a frame of 1/60 s at a time: a fight node, the fight, what follows.
class MapFightGlTest : public RunSetupShots {
protected:
    // Where a click takes the enemy's speech box away.
    static constexpr double WORDSX = 2535, WORDSY = 270;
    void SetUp() override {
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
        // The base set-up has already chosen a folder; this moves to a sibling of it, which has to
        // be created before a shot is saved.
        shots = shots.parent_path() / "mapfight";
        std::filesystem::create_directories(shots);
        ai::MonteCarloTreeSearchAI::state().reset();
        // Set after the reset, which would otherwise undo it. Counting the search in iterations
        // keeps its length from depending on the speed of the machine.
        ai::MonteCarloTreeSearchAI::state().settings.mode =
            ai::MonteCarloTreeSearchAI::SliceMode::ITERATIONS;
        FadeControl::state().fadetime = 0.25;
        ASSERT_TRUE(states::Episodestate::startgame(states::Episodestate::getepisode("Warrior", 1),
                                                    true, 7));
        lumenkit::Scene::change(states::Dungeon::reflection());
    }
    kit::gpu::Bitmap step(int n, double x = 0, double y = 0, int left = 0) {
        return frames(
            [] {
                audio::AudioControl::update();
                lumenkit::Scene::update();
            },
            n, x, y, left);
    }
    // Frames until the screen is current; false after the given seconds.
    bool reach(const dyn::Class& screen, int seconds = 30) {
        for (int i = 0; i < seconds * 60; ++i) {
            // Screens are told apart by the address of their class object. The check precedes the
            // step, so a screen that is already current costs no frame; the default 30 seconds are
            // 1800 steps.
            if (lumenkit::Scene::getcurrentsceneclass() == &screen) return true;
            step(1);
        }
        return false;
    }
    static std::shared_ptr<elements::Fighter> fighter(const dyn::InstancePtr& f) {
        // Gives null for a null instance and for one that is not a Fighter.
        return std::dynamic_pointer_cast<elements::Fighter>(f);
    }
    static bool placingdice() {
        const auto& q = Combat::state().commandqueue;
        // The queue is tested for emptiness first, because front() on an empty queue is undefined.
        return !q.empty() && q.front()->cmd == "playerturn" &&
               q.front()->contents == "allocatedice";
    }
    // Clicks the floor's enemies in turn until one opens the fight; that node, or null.
    elements::GraphNode* fightanenemy() {
        const auto floor = states::Dungeon::currentfloor();
        if (!floor) return nullptr;
        step(30);
        for (const auto& node : floor->nodes) {
            if (node->type != Kind::ENEMY) continue;
            // Node positions belong to the floor, so the camera offset is added to get the place
            // on the stage, and half a CELL aims at the node's middle.
            step(1, node->left + elements::GraphNode::CELL / 2 + floor->camerax,
                 node->top + elements::GraphNode::CELL / 2 + floor->cameray, 2);
            // A click that opens no fight within 15 seconds moves on to the next enemy. The
            // pointer returned is not owning: it holds only while the floor keeps the node.
            if (reach(Combat::reflection(), 15)) return node.get();
        }
        return nullptr;
    }
    // The fight's player turn, the enemy's first words clicked away on the way; then the
    // scripted blow that decides it.
    bool decide(bool win) {
        // Presses on frames 0, 20, 40 and so on, with the button up in between so that each counts
        // as a new click. It gives up after 3600 frames.
        for (int i = 0; i < 60 * 60 && !placingdice(); ++i)
            step(1, WORDSX, WORDSY, i % 20 == 0 ? 2 : 0);
        if (!placingdice()) return false;
        // Writing hp directly triggers nothing by itself, so the death check is called right after
        // it.
        fighter(win ? Game::get_monster() : Game::get_player())->hp = 0;
        Combat::checktargetdeath();
        return true;
    }
};

TEST_F(MapFightGlTest, AWonFightCountsItsExperienceAndTheMapComesBackWithTheNodeCleared) {
    elements::GraphNode* node = fightanenemy();
    ASSERT_TRUE(node) << "no enemy of the first floor opened the fight";
    // Taken before the win and held by a shared pointer, since the game's monster is null by the
    // time the map is back, while its level is needed for the reward.
    const auto enemy = fighter(Game::get_monster());
    ASSERT_TRUE(enemy);
    save(step(1), "fight");
    ASSERT_TRUE(decide(true));
    ASSERT_TRUE(reach(LevelUpScreen::reflection()));
    // The experience is paid out over frames; the bar and the total are checked once nothing is
    // left to give, or after 600 frames.
    for (int i = 0; i < 600 && LevelUpScreen::state().giveexp > 0; ++i) step(1);
    // A level 2 enemy is worth 2, or 3 if it has a super.
    EXPECT_EQ(LevelUpScreen::state().lastbattleexpreward, enemy->level + (enemy->hassuper ? 1 : 0));
    EXPECT_EQ(node->type, Kind::EMPTY) << "the win cleared the node";
    const auto shot = step(1);
    save(shot, "levelup");
    // Stage point (1090, 1620) becomes pixel (363, 540), and 2 more each way steps inside the
    // section's edge. The shift drops alpha, leaving the RGB value to compare.
    EXPECT_EQ(shot.pixel(1090 / 3 + 2, 1620 / 3 + 2) >> 8, LevelUpScreen::EARNED)
        << "the bar's first section is earned";
    step(1, StageSize::current().widthmid,
         StageSize::current().heightmid + 660 + ExtendedGui::state().buttonheight / 2, 2);
    ASSERT_TRUE(reach(states::Dungeon::reflection()));
    EXPECT_EQ(states::Dungeon::state().playerposition.get(), node);
    EXPECT_FALSE(Combat::state().combatmode);
    EXPECT_EQ(Game::get_monster(), nullptr);
    save(step(60), "map");
}

TEST_F(MapFightGlTest, ALostFightCountsTheLossAndLeavesForTheTitleOrTheReport) {
    const auto episode = RunEpisode::state().activeepisode;
    // Read before the fight, so the check is on an increase of one and not on a fixed total.
    const auto losses = episode->progress->get("loss").toInt();
    elements::GraphNode* node = fightanenemy();
    ASSERT_TRUE(node);
    ASSERT_TRUE(decide(false));
    const dyn::Class* now = nullptr;
    // Written out because reach() waits for a single screen and here either of two may end the
    // run.
    for (int i = 0; i < 30 * 60; ++i) {
        now = lumenkit::Scene::getcurrentsceneclass();
        if (now == &states::Title::reflection() || now == &states::GameComplete::reflection())
            break;
        step(1);
    }
    // Unlocks to report take the end-of-game report's way instead of the title's.
    EXPECT_TRUE(now == &states::Title::reflection() || now == &states::GameComplete::reflection());
    EXPECT_EQ(Combat::state().message, "Warrior was defeated...");
    EXPECT_EQ(episode->progress->get("loss").toInt(), losses + 1);
    // Unlike after a win, the node stays an enemy.
    EXPECT_EQ(node->type, Kind::ENEMY);
}

TEST_F(MapFightGlTest, AWinOnTheLastFloorFadesToTheEndingCutsceneWithoutTheLevelUpScreen) {
    auto& floors = states::Dungeon::state().floor;
    // Cuts the list so that the current floor is the last one: with currentfloor 0, one floor
    // remains. It comes before the fight, so the node is looked up on a floor that stays.
    floors.resize(static_cast<std::size_t>(Game::state().currentfloor) + 1);
    const std::filesystem::path runsave = Savedata::fname("continuesave");
    ASSERT_TRUE(fightanenemy());
    // The save must exist now, or its absence at the end would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(runsave)) << runsave;
    ASSERT_TRUE(decide(true));
    bool levelup = false;
    const std::string cutscene = states::ViewCutscene::reflection().name();
    // Watches the scene name held by Combat, and notes on every frame whether the level-up screen
    // was current, since a brief showing would be missed by a check at the end.
    for (int i = 0; i < 30 * 60 && Combat::state().scene != cutscene; ++i) {
        levelup =
            levelup || lumenkit::Scene::getcurrentsceneclass() == &LevelUpScreen::reflection();
        step(1);
    }
    EXPECT_EQ(Combat::state().scene, cutscene);
    EXPECT_FALSE(levelup);
    EXPECT_FALSE(LevelUpScreen::state().levelupcutscene.empty());
    EXPECT_FALSE(std::filesystem::exists(runsave)) << "the run save goes before the ending";
}

} // namespace
