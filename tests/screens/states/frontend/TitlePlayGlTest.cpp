/*
 * Runs the title's "Play" action through real scene updates on the shipped data and checks which
 * scene it leads to. Play is handed to a fade as its completion, so frames have to be run before
 * the new scene is current. One test clicks through the tutorial cutscene to the dungeon and
 * samples pixels on the way; the other walks the choices made when no tutorial starts. Both work
 * on shared game state, so changes to the templates have to be put back.
 */
#include "screens/states/runsetup/RunSetupShots.h"

#include "dyn/Class.h"
#include "game/cutscene/Cutscene.h"
#include "states/runsetup/DoYouWantToContinue.h"
#include "states/frontend/Title.h"
#include "states/viewers/ViewCutscene.h"

namespace {

using states::Title;

// "Play" on a first run: the Warrior's tutorial episode, its opening cutscene, then its
// first floor, on the shipped data.
class TitlePlayGlTest : public RunSetupShots {
protected:
    void SetUp() override {
        RunSetupShots::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so this one has to stop
        // by itself.
        if (HasFatalFailure()) return;
        states::ViewCutscene::reflection();
    }
    void TearDown() override {
        Cutscene::cancel();
        states::ViewCutscene::decompose();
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
    for (int i = 0; i < 16 && scene() != &states::Dungeon::reflection(); ++i) {
        // The button is down for a single frame at the centre and then up for 60, so the next
        // round is a new click.
        run(1, 1920, 1080, 2);
        run(60);
    }
    EXPECT_EQ(scene(), &states::Dungeon::reflection());
    ASSERT_FALSE(states::Dungeon::state().floor.empty()) << "the run has its floors";
    const auto floor = run(60);
    save(floor, "tutorialfloor");
    // The two channels are added so that a floor of either tint passes, while a black frame gives
    // 0 and fails.
    EXPECT_GT(channel(at(floor, 1920, 1080), 0) + channel(at(floor, 1920, 1080), 1), 60)
        << std::hex << at(floor, 1920, 1080);
    EXPECT_EQ(Game::state().currentfloor, 0);
}

// Without the tutorial due, or without its episode, "Play" asks about a saved run, else
// goes to character select.
TEST_F(TitlePlayGlTest, PlayWithoutTheTutorialGoesToTheSavedRunOrCharacterSelect) {
    states::DoYouWantToContinue::reflection();
    struct Case {
        bool tutorialdone, episode, saved;
        const dyn::Class* next;
    };
    const auto& select = states::CharacterSelect::reflection();
    const auto& prompt = states::DoYouWantToContinue::reflection();
    // This is a reference into the shared Warrior template, so assigning to it changes the game's
    // data; the copy below is what restores it at the end.
    auto& warrior = Gamedata::getchar("Warrior")->episodes.front()->cutscene;
    const std::string cutscene = warrior;
    // The last two cases leave the tutorial undone but rename the episode's cutscene, so Play
    // finds no tutorial to start and falls through to the saved-run question.
    for (const Case& c : {Case{true, true, true, &prompt}, Case{true, true, false, &select},
                          Case{false, false, false, &select}, Case{false, false, true, &prompt}}) {
        // The trace reads as three digits: "110" is tutorial done, episode present, no saved run.
        SCOPED_TRACE(std::to_string(c.tutorialdone) + std::to_string(c.episode) +
                     std::to_string(c.saved));
        if (c.tutorialdone)
            Savedata::setflag("tutorialcomplete");
        else
            Savedata::clearflag("tutorialcomplete", false);
        warrior = c.episode ? cutscene : "somethingelse";
        // An empty object is enough here, since the choice depends on there being a saved run and
        // not on its contents.
        Game::state().continuesave = c.saved ? std::make_shared<dyn::Reflected>() : nullptr;
        lumenkit::Scene::change(Title::reflection());
        FadeControl::fadeout(FadeControl::completion(&Title::play));
        run(60);
        EXPECT_EQ(scene(), c.next);
        EXPECT_FALSE(Game::get_player()) << "no run was started";
    }
    warrior = cutscene;
    Game::state().continuesave = nullptr;
}

} // namespace
