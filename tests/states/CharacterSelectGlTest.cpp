/*
 * Drives the character selection screen through simulated frames and mouse clicks, then reads its
 * state to see what was selected or started. The fixture clears the states that a start touches
 * and makes CharacterSelect the current scene. Tests click at a place with run(), often let
 * further frames pass so that movement or a scene change can finish, and then check the selection,
 * the player and the active episode. States are held by reference, so they show the values after
 * the latest frames.
 */
#include "states/RunSetupShots.h"

#include "elements/templates/CharacterTemplate.h"
#include "game/saves/ProgressTracking.h"
#include "game/state/Game.h"
#include "standins/ViewCutsceneStandin.h"
#include "states/CharacterSelect.h"
#include "states/Dungeon.h"
#include "states/Episodestate.h"

namespace {

using states::CharacterSelect;

class CharacterSelectGlTest : public RunSetupShots {
protected:
    void SetUp() override {
        RunSetupShots::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested for here before the scene is used.
        if (HasFatalFailure()) return;
        CharacterSelect::state().reset();
        states::Episodestate::state().reset();
        ViewCutsceneStandin::state().reset();
        ViewCutsceneStandin::reflection();
        lumenkit::Scene::change(CharacterSelect::reflection());
    }
    void TearDown() override {
        CharacterSelect::decompose();
        CharacterSelect::state().reset();
        states::Episodestate::state().reset();
        states::Dungeon::state().reset();
        RunSetupShots::TearDown();
    }
    // Runs n frames with the mouse at x, y and passes left on to the frame driver.
    kit::gpu::Bitmap run(int n, double x, double y, int left = 0) {
        return frames(
            [] {
                // A start changes the scene partway through the frames. From then on this screen
                // must not be updated any more.
                if (lumenkit::Scene::getcurrentsceneclass() == &CharacterSelect::reflection())
                    CharacterSelect::update();
            },
            n, x, y, left);
    }
    // The names keep the list's order, so an index here matches selectedcharacter and
    // charavailable.
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& c : CharacterSelect::state().availablecharactertemplates)
            out.push_back(c->name);
        return out;
    }
};

TEST_F(CharacterSelectGlTest, TheListLeavesOutTheBearAndTheArrowsWrap) {
    const auto list = names();
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.front(), "Warrior");
    for (const auto& n : list) EXPECT_NE(n, "Bear");
    const auto& s = CharacterSelect::state();
    EXPECT_TRUE(s.charavailable[0]);
    EXPECT_FALSE(s.charavailable[1]) << list[1] << " is locked at first";
    const auto last = static_cast<std::int32_t>(list.size()) - 1;
    // With the first character selected, direction 0 wraps round to the last one and direction 1
    // steps to index 1.
    EXPECT_EQ(CharacterSelect::getnextcharacter(0), last);
    EXPECT_EQ(CharacterSelect::getnextcharacter(1), 1);
    // The left arrow's box, then the right one back.
    run(1, 100, 1000, 2);
    EXPECT_EQ(s.selectedcharacter, last);
    // From the last character the right arrow wraps to 0, which proves the other end of the ring.
    run(1, 3500, 1000, 2);
    EXPECT_EQ(s.selectedcharacter, 0);
}

TEST_F(CharacterSelectGlTest, TheStripsMarginHoversNothingAndAnIconClickSelects) {
    const auto& s = CharacterSelect::state();
    const auto& p = s.charselectpositions;
    // A point 20 left of the first icon must give -1 and not be taken for icon 0.
    EXPECT_EQ(CharacterSelect::hoveredicon(p[0].x - 20, p[0].y + 20), -1) << "the margin";
    EXPECT_EQ(CharacterSelect::hoveredicon(p[0].x + 20, p[0].y + 20), 0);
    EXPECT_EQ(CharacterSelect::hoveredicon(p[1].x + 20, p[1].y + 20), 1);
    // Thirty frames give the cursor time to glide; it is then expected within 1 of the icon's x.
    const auto shot = run(30, p[1].x + 20, p[1].y + 20, 2);
    save(shot, "select");
    EXPECT_EQ(s.selectedcharacter, 1);
    EXPECT_TRUE(s.drawcharselectmouse);
    EXPECT_NEAR(s.charselectcursor->x, p[1].x, 1) << "the cursor glided over";
    EXPECT_FALSE(CharacterSelect::startable()) << "a locked character has no Start";
}

TEST_F(CharacterSelectGlTest, APlayableCharacterWithoutEpisodesCannotStart) {
    auto& s = CharacterSelect::state();
    EXPECT_TRUE(CharacterSelect::startable());
    // The episodes are taken out of the template itself. A container that was moved from need not
    // be empty, so it is cleared explicitly.
    auto episodes = std::move(s.availablecharactertemplates[0]->episodes);
    s.availablecharactertemplates[0]->episodes.clear();
    EXPECT_FALSE(CharacterSelect::startable());
    // This is the same click that starts a run in the next test. The 60 frames after it leave time
    // for a start to show, and no player may appear.
    run(1, 1920, 1920, 2);
    run(60, 0, 0);
    EXPECT_FALSE(Game::get_player());
    // The list holds pointers, so the change would otherwise stay with the template object.
    s.availablecharactertemplates[0]->episodes = std::move(episodes);
}

TEST_F(CharacterSelectGlTest, StartOnAFreshWarriorPlaysTheFirstEpisodesCutsceneOnce) {
    run(1, 1920, 1920, 2);
    run(120, 0, 0);
    ASSERT_TRUE(Game::get_player());
    const auto e = states::Episodestate::state().activeepisode;
    ASSERT_TRUE(e);
    EXPECT_EQ(e->level, 1);
    // The flag's name is built from the episode's own cutscene, and it is already set once the
    // start has gone through.
    EXPECT_TRUE(Savedata::checkflag("cutscene_" + e->cutscene));
    // The viewer took over (our data has no such cutscene yet: it reports there).
    EXPECT_NE(lumenkit::Scene::getcurrentsceneclass(), &CharacterSelect::reflection());
}

} // namespace
