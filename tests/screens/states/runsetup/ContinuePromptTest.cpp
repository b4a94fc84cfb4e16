/*
 * Checks what the continue prompt's two answers do to the save file, the sounds and the current
 * scene. The tests call continuerun and newgame directly, without running frames, and build the
 * sound recorder before the call it is to hear.
 */
#include "support/game/GameFixture.h"

#include <filesystem>
#include <fstream>

#include "game/ui/FadeControl.h"
#include "lumenkit/Mouse.h"
#include "lumenkit/Scene.h"
#include "states/runsetup/DoYouWantToContinue.h"
#include "support/game/PlayedSounds.h"

namespace {

using states::DoYouWantToContinue;

class ContinuePromptTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        lumenkit::Scene::change(DoYouWantToContinue::reflection());
    }
    void TearDown() override {
        lumenkit::Scene::state().reset();
        GameFixture::TearDown();
    }
    static std::string savefile() { return Savedata::fname(DoYouWantToContinue::SAVESLOT); }
    // An ofstream does not create missing folders, so they are made first. The temporary stream
    // closes at the end of its statement, leaving the file complete on disk.
    static void writesave() {
        std::filesystem::create_directories(std::filesystem::path(savefile()).parent_path());
        std::ofstream(savefile()) << "{}";
    }
};

TEST_F(ContinuePromptTest, ARunThatCannotBeRestoredKeepsThePrompt) {
    PlayedSounds sounds(lines);
    // No save was written here, so restoring fails.
    EXPECT_FALSE(DoYouWantToContinue::continuerun());
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &DoYouWantToContinue::reflection());
    EXPECT_TRUE(sounds.has("stopallmusic"));
    EXPECT_TRUE(sounds.has("selectcharacter"));
    EXPECT_TRUE(logged("The saved run cannot be restored; the prompt stays"));
    EXPECT_EQ(FadeControl::state().fademode, FadeControl::BARIN) << "the screen comes back";
}

TEST_F(ContinuePromptTest, ANewGameDeletesTheSavedRunOnlyWhenOneIsLoaded) {
    writesave();
    DoYouWantToContinue::newgame();
    EXPECT_TRUE(std::filesystem::exists(savefile())) << "no record loaded: the file stays";
    // An empty record is enough, as the second call differs from the first only in finding one
    // loaded.
    Game::state().continuesave = std::make_shared<dyn::Reflected>();
    PlayedSounds sounds(lines);
    DoYouWantToContinue::newgame();
    EXPECT_FALSE(std::filesystem::exists(savefile()));
    EXPECT_TRUE(sounds.has("music_characterselect"));
    EXPECT_NE(Game::state().continuesave, nullptr) << "the record itself is kept";
}

} // namespace
