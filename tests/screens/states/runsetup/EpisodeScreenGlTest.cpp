#include "screens/states/runsetup/RunSetupShots.h"

#include <algorithm>
#include <cctype>

#include "elements/templates/CharacterTemplate.h"
#include "game/cutscene/Cutscene.h"
#include "game/state/Game.h"
#include "game/state/RunEpisode.h"
#include "game/state/StageSize.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Episodestate.h"
#include "states/viewers/ViewCutscene.h"
#include "support/game/ScreenLayout.h"

namespace {

using states::Episodestate;

TEST(EpisodeDoorsTest, DoorsFourToSixOpenAfterTwoThreeAndFourWins) {
    const bool open[5][6] = {{1, 1, 1, 0, 0, 0},
                             {1, 1, 1, 0, 0, 0},
                             {1, 1, 1, 1, 0, 0},
                             {1, 1, 1, 1, 1, 0},
                             {1, 1, 1, 1, 1, 1}};
    for (int won = 0; won < 5; ++won)
        for (int door = 0; door < 6; ++door)
            EXPECT_EQ(Episodestate::dooropen(door, won), open[won][door]) << won << " " << door;
}

class EpisodeScreenGlTest : public RunSetupShots {
protected:
    void SetUp() override {
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
        // The screens it leaves for, found by name.
        states::ViewCutscene::reflection();
        Episodestate::state().character = Gamedata::state().charactertemplates.front();
        ASSERT_EQ(Episodestate::state().character->name, "Warrior");
        lumenkit::Scene::change(Episodestate::reflection());
        ASSERT_EQ(Episodestate::state().doors.size(), 6u) << "entered";
    }
    void TearDown() override {
        Episodestate::decompose();
        RunSetupShots::TearDown();
    }
    kit::gpu::Bitmap run(int n, double x, double y, int left = 0) {
        // Only while the screen is current: a click leaves it.
        return frames(
            [] {
                if (lumenkit::Scene::getcurrentsceneclass() == &Episodestate::reflection())
                    Episodestate::update();
            },
            n, x, y, left);
    }
    // The middle of door i's mouse area, and of the die under it.
    static double doorx(int i) {
        const auto& r = Episodestate::state().doorshotspots.at(static_cast<std::size_t>(i));
        return r.x + r.width / 2;
    }
    static double doory() {
        const auto& r = Episodestate::state().doorshotspots.at(0);
        return r.y + r.height / 2;
    }
    static std::pair<double, double> die(int i) {
        const auto& d = *Episodestate::state().dice.at(static_cast<std::size_t>(i));
        return {d.x + 60, d.y + 60};
    }
};

TEST_F(EpisodeScreenGlTest, AFreshCharacterHasThreeOpenDoorsAndTheHoveredOneOpens) {
    const auto& s = Episodestate::state();
    EXPECT_EQ(s.episodeavailable, (std::vector<bool>{true, true, true, false, false, false}));
    // Open and unwon: the slot shows; locked: the lock die.
    EXPECT_EQ(s.episodecomplete, (std::vector<bool>{false, false, false, true, true, true}));
    const auto closed = run(20, 10, 10);
    const auto [sx, sy] = die(0);
    const auto [lx, ly] = die(4);
    EXPECT_NE(at(closed, sx, sy), at(closed, lx, ly)) << "an empty slot is no lock";
    const auto shot = run(40, doorx(0), doory());
    save(shot, "doors");
    EXPECT_FALSE(s.diceslot[0]->get_visible()) << "the opening door hides its slot";
    EXPECT_NE(at(shot, sx, sy), at(closed, sx, sy));
    ASSERT_TRUE(RunEpisode::state().activeepisode);
    EXPECT_EQ(RunEpisode::state().activeepisode->level, 1);
    // Leaving lets it close again and the slot come back.
    run(60, 10, 10);
    EXPECT_TRUE(s.diceslot[0]->get_visible());
    EXPECT_FALSE(RunEpisode::state().activeepisode);
}

TEST_F(EpisodeScreenGlTest, ADoorWithoutEpisodeIgnoresClicksAndAnOpenOneStartsItsRun) {
    // Every shipped door holds an episode: a mod's character may bring fewer.
    auto& episodes = Episodestate::state().character->episodes;
    episodes.erase(std::remove_if(episodes.begin(), episodes.end(),
                                  [](const auto& e) { return e->level == 3; }),
                   episodes.end());
    ASSERT_FALSE(Episodestate::getepisodebehinddoor(2));
    run(1, doorx(2), doory(), 2);
    EXPECT_EQ(Episodestate::state().opendoor, -1);
    EXPECT_FALSE(Game::get_player());
    Savedata::setflag("cutscene_" + Episodestate::getepisodebehinddoor(1)->cutscene);
    run(1, doorx(1), doory(), 2);
    EXPECT_EQ(Episodestate::state().opendoor, 1);
    run(120, 10, 10);
    ASSERT_TRUE(Game::get_player());
    ASSERT_TRUE(RunEpisode::state().activeepisode);
    EXPECT_EQ(RunEpisode::state().activeepisode->level, 2);
    // Its cutscene seen, the introduction plays over the first floor's area.
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::ViewCutscene::reflection());
    EXPECT_FALSE(states::ViewCutscene::state().selectcutscene);
    EXPECT_EQ(Cutscene::state().currentscriptname, "basicintro");
    ASSERT_FALSE(states::Dungeon::state().floor.empty());
}

// Entering the screen again while on it (a scene change to itself) sets it up anew: the last
// visit's doors, dice and plates stayed on the stage under the new ones.
TEST_F(EpisodeScreenGlTest, EnteringAgainWithoutLeavingSetsTheSceneUpOnce) {
    const auto& s = Episodestate::state();
    run(30, doorx(0), doory());
    const std::size_t drawn = stage->children().size();
    lumenkit::Scene::change(Episodestate::reflection());
    run(30, doorx(0), doory());
    EXPECT_EQ(stage->children().size(), drawn);
    for (const std::size_t made : {s.doors.size(), s.spacedoors.size(), s.dice.size(),
                                   s.diceslot.size(), s.plates.size(), s.doorshotspots.size()})
        EXPECT_EQ(made, 6u);
}

// The box over an open door not yet won reads as a state, capitalised as a heading is: it
// said "incomplete".
TEST_F(EpisodeScreenGlTest, AnUnwonDoorsBoxStartsItsLinesWithCapitals) {
    const auto lowercase = [](const std::string& text) {
        std::size_t k = 0;
        while (k < text.size() && text[k] == '[') k = text.find(']', k) + 1;
        const auto c = static_cast<unsigned char>(k < text.size() ? text[k] : 'A');
        // Latin's a to z, Cyrillic's а to я (0xD0 0xB0-0xBF, 0xD1 0x80-0x8F).
        const auto next = static_cast<unsigned char>(k + 1 < text.size() ? text[k + 1] : 0);
        return std::islower(c) || (c == 0xD0 && next >= 0xB0) || (c == 0xD1 && next < 0x90);
    };
    const double third = 1280.0 / StageSize::current().width;
    MyLocale::init("en");
    ASSERT_GT(translatedlanguages().size(), 1u);
    for (const std::string& lang : translatedlanguages()) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(MyLocale::changeto(lang, false));
        lumenkit::Scene::change(Episodestate::reflection());
        save(run(40, doorx(0), doory()), "doorunwon_" + lang);
        const auto spot = Episodestate::state().doorshotspots.at(0);
        const auto layout =
            ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
        int over = 0;
        for (const auto& b : layout.texts()) {
            // The box stands over the door's mouse area, the episode's name heading it.
            if (b.bottom() > spot.y * third || b.right() < spot.x * third ||
                b.x > (spot.x + spot.width) * third)
                continue;
            ++over;
            EXPECT_FALSE(lowercase(b.what)) << b.what;
        }
        EXPECT_GE(over, 2) << "the name and the state";
    }
    MyLocale::changeto("en", false);
}

} // namespace
