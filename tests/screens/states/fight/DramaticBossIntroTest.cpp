/*
 * Drives the boss card through its slide in, its wait and its slide out on a fake clock. The
 * fixture makes a floor whose enemy comes from the loaded fighter templates, and `run` moves the
 * timers and tweens that shift the card's positions and change its state. The tests call reset,
 * slidein and leave in that order, and decompose drops the card between speed cases and at
 * teardown.
 */
#include "model/elements/dungeon/FloorFixture.h"

#include "game/config/BuildConfig.h"
#include "game/data/Gamedata.h"
#include "game/state/Game.h"
#include "game/ui/FadeControl.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Scene.h"
#include "states/fight/DramaticBossIntro.h"
#include "states/dungeon/Dungeon.h"
#include "game/state/StageSize.h"

namespace {

using states::DramaticBossIntro;

// The last floor's boss on the card, on the fake clock.
class BossCardTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        FadeControl::state().fadetime = 0.25;
        level("t_bosscard", "0,EDITOR_PLAYER,1|1,ENEMY");
        auto f = load("t_bosscard");
        boss = Gamedata::state().fightertemplates.back();
        f->nodes[1]->enemytemplate = boss;
        // The floor holding the boss goes last in the list, which is where bosstemplate has to
        // find him.
        states::Dungeon::state().floor = {load("t_bosscard"), f};
        Game::set_player(hero("Warrior"));
    }
    void TearDown() override {
        DramaticBossIntro::decompose();
        kit::tween::Tweens::shared().clear();
        lumenkit::Scene::state().reset();
        FloorFixture::TearDown();
    }
    // Seconds of frames; the card's own update draws, so only its clockwork runs here.
    void run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.7 seconds is 42 frames even if
        // the product lands a hair below 42.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            clock.advanceFrames(1);
            Game::updatetimer();
            kit::tween::Tweens::shared().update();
            kit::app::Timers::shared().runDue();
            FadeControl::update();
        }
    }
    std::shared_ptr<elements::templates::FighterTemplate> boss;
};

TEST_F(BossCardTest, TheBossIsTheLastFloorsFirstEnemyAndStartsOffScreen) {
    EXPECT_EQ(states::Dungeon::bosstemplate(), boss);
    DramaticBossIntro::reset();
    const auto& s = DramaticBossIntro::state();
    ASSERT_TRUE(s.enemy);
    EXPECT_EQ(s.enemy->name, boss->name);
    const double w = StageSize::current().width;
    EXPECT_EQ(s.position[0].x, -w);
    EXPECT_EQ(s.position[1].x, w);
    EXPECT_EQ(s.position[2].x, -w);
    EXPECT_EQ(s.state, DramaticBossIntro::NOTSTARTED);
}

TEST_F(BossCardTest, TheSlidesTakeTheirTimeDividedByTheSpeed) {
    struct Case {
        double speed, heading, boss;
    };
    // The second case is the first divided by its speed: 0.75 / 2 = 0.375 and 1.75 / 2 = 0.875.
    for (const Case c : {Case{1.0, 0.75, 1.75}, Case{2.0, 0.375, 0.875}}) {
        SCOPED_TRACE(c.speed);
        BuildConfig::state().speed = c.speed;
        DramaticBossIntro::reset();
        DramaticBossIntro::slidein();
        // The runs stop 0.05 seconds either side of each arrival: at speed 1.0 that is 0.70 and
        // 0.80 for the heading, then 1.70 and 1.80 for the boss.
        run(c.heading - 0.05);
        EXPECT_LT(DramaticBossIntro::state().position[0].x, 0);
        run(0.1);
        EXPECT_EQ(DramaticBossIntro::state().position[0].x, 0);
        EXPECT_GT(DramaticBossIntro::state().position[1].x, 0);
        run(c.boss - c.heading - 0.1);
        EXPECT_EQ(DramaticBossIntro::state().state, DramaticBossIntro::SLIDINGIN);
        run(0.1);
        EXPECT_EQ(DramaticBossIntro::state().position[1].x, 0);
        EXPECT_EQ(DramaticBossIntro::state().state, DramaticBossIntro::WAITING);
        DramaticBossIntro::decompose();
    }
    // The speed is shared state, so it goes back to normal for later tests.
    BuildConfig::state().speed = 1.0;
}

TEST_F(BossCardTest, AClickAfterTheBossSpokeSlidesOutAndReturnsToTheFloor) {
    DramaticBossIntro::reset();
    DramaticBossIntro::slidein();
    // Two seconds outlast the 1.75 of the slide in, so the card is already waiting when it is told
    // to leave.
    run(2);
    DramaticBossIntro::leave();
    EXPECT_EQ(DramaticBossIntro::state().state, DramaticBossIntro::LEAVING);
    run(1);
    // Position 1 came in from +width and goes out at -width, so it crosses the whole stage instead
    // of turning back.
    EXPECT_EQ(DramaticBossIntro::state().position[1].x, -StageSize::current().width);
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
    EXPECT_FALSE(DramaticBossIntro::state().enemy) << "the card let its boss go";
}

} // namespace
