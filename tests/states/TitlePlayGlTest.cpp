#include "states/RunSetupShots.h"

#include "game/cutscene/Cutscene.h"
#include "standins/ViewCutsceneStandin.h"
#include "states/Title.h"

namespace {

using states::Title;

// "Play" on a first run: the Warrior's tutorial episode, its opening cutscene, then its
// first floor, on the shipped data.
class TitlePlayGlTest : public RunSetupShots {
protected:
    void SetUp() override {
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
        ViewCutsceneStandin::state().reset();
        ViewCutsceneStandin::reflection();
    }
    void TearDown() override {
        Cutscene::cancel();
        ViewCutsceneStandin::decompose();
        ViewCutsceneStandin::state().reset();
        Title::state().reset();
        RunSetupShots::TearDown();
    }
    const dyn::Class* scene() { return lumenkit::Scene::getcurrentsceneclass(); }
    kit::gpu::Bitmap run(int n, double x = 0, double y = 0, int left = 0) {
        return frames([] { lumenkit::Scene::update(); }, n, x, y, left);
    }
};

TEST_F(TitlePlayGlTest, PlayOnAFirstRunTakesTheTutorialToTheFirstFloor) {
    lumenkit::Scene::change(Title::reflection());
    ASSERT_TRUE(Title::tutorialdue());
    FadeControl::fadeout(FadeControl::completion(&Title::play));
    run(60);
    EXPECT_TRUE(Savedata::checkflag(std::string("cutscene_") + Title::TUTORIALCUTSCENE));
    EXPECT_EQ(scene()->name(), "states.ViewCutscene");
    const auto stage = run(60);
    save(stage, "tutorialcutscene");
    // The cutscene fades the stage in: the curtains show, not the black of the fade.
    EXPECT_GT(channel(at(stage, 300, 1000), 0), 15) << std::hex << at(stage, 300, 1000);
    // Each speech box closes on a click.
    for (int i = 0; i < 8 && scene() != &states::Dungeon::reflection(); ++i) {
        run(1, 1920, 1080, 2);
        run(60);
    }
    EXPECT_EQ(scene(), &states::Dungeon::reflection());
    ASSERT_FALSE(states::Dungeon::state().floor.empty()) << "the run has its floors";
    const auto floor = run(60);
    save(floor, "tutorialfloor");
    EXPECT_GT(channel(at(floor, 1920, 1080), 0) + channel(at(floor, 1920, 1080), 1), 60)
        << std::hex << at(floor, 1920, 1080);
    EXPECT_EQ(Game::state().currentfloor, 0);
}

} // namespace
