#include <set>

#include "screens/states/runsetup/RunSetupShots.h"

#include "displayobjects/sprites/CutsceneSprite.h"
#include "elements/templates/EpisodeTemplate.h"
#include "game/state/RunEpisode.h"
#include "states/runsetup/CharacterSelect.h"
#include "states/runsetup/GameComplete.h"
#include "game/locale/Symbol.h"
#include "game/state/StageSize.h"
#include "support/game/ScreenLayout.h"

namespace {

using states::GameComplete;

TEST(ScorecardDiceTest, AMissingEpisodeIsADieNotWon) {
    auto won = std::make_shared<elements::templates::EpisodeTemplate>();
    won->progress->set("win", dyn::Value(2));
    auto lost = std::make_shared<elements::templates::EpisodeTemplate>();
    EXPECT_DOUBLE_EQ(GameComplete::diealpha(won, false), 1.0);
    EXPECT_DOUBLE_EQ(GameComplete::diealpha(lost, true), 0.3);
    EXPECT_DOUBLE_EQ(GameComplete::diealpha(nullptr, true), 0.3);
    EXPECT_DOUBLE_EQ(GameComplete::diealpha(nullptr, false), 0.15);
}

class GameCompleteGlTest : public RunSetupShots {
protected:
    void SetUp() override {
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
        states::CharacterSelect::reflection();
        lumenkit::Scene::change(GameComplete::reflection());
    }
    void TearDown() override {
        GameComplete::decompose();
        RunSetupShots::TearDown();
    }
    kit::gpu::Bitmap run(int n, double x = 0, double y = 0, int left = 0) {
        return frames(
            [] {
                if (lumenkit::Scene::getcurrentsceneclass() == &GameComplete::reflection())
                    GameComplete::update();
            },
            n, x, y, left);
    }
    // Pixels of a logical box that differ between two shots.
    static int differing(const kit::gpu::Bitmap& a, const kit::gpu::Bitmap& b, int x0, int y0,
                         int x1, int y1) {
        int n = 0;
        for (int y = y0 / 3; y < y1 / 3; ++y)
            for (int x = x0 / 3; x < x1 / 3; ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    // A click on the button row at y, then the fade it starts.
    void next(double y) {
        run(1, 2100, y + 60, 2);
        run(200);
    }
};

TEST_F(GameCompleteGlTest, TheReportShowsTheScorecardThenAllChallengesThenTheCharacter) {
    auto& report = ProgressTracking::state().endgamereport;
    report = {"completedepisode", "c_challenge_nightmare", "newcharacter_Thief", "c_challenge_b"};
    RunEpisode::state().activeepisode = Gamedata::getchar("Warrior")->episodes.front();
    GameComplete::newopengamecomplete();
    const auto& s = GameComplete::state();
    EXPECT_EQ(s.state, "completedepisode");
    const auto shot = run(30);
    save(shot, "scorecard");
    // Only the active character's row wears the pink panel.
    const double y0 = 1080 / 2 - 100, x = 1920 + 600;
    EXPECT_TRUE(pinkish(at(shot, x, y0 + 120))) << std::hex << at(shot, x, y0 + 120);
    EXPECT_FALSE(pinkish(at(shot, x, y0 + 230 + 120)));
    ASSERT_EQ(s.scorecard_episode.size(), 36u);
    EXPECT_TRUE(s.scorecard_episode[5]) << "every character has its six episodes";
    next(1080 + 850);
    EXPECT_EQ(s.state, "unlockedchallenges");
    EXPECT_EQ(s.challengelist, (std::vector<std::string>{"challenge_nightmare", "challenge_b"}));
    EXPECT_EQ(report, std::vector<std::string>{"newcharacter_Thief"});
    save(run(2), "scorecard_challenges");
    next(1080 + 480);
    EXPECT_EQ(s.state, "unlockedcharacter");
    EXPECT_EQ(s.unlockedcharacter, "Thief");
    EXPECT_TRUE(report.empty());
    // The Thief's idle figure stands in the middle on the stage's boards: it hung in the air
    // between the two lines of the news, nudged off the middle.
    const auto figure = run(5);
    save(figure, "unlocked");
    ASSERT_TRUE(s.playersprite && s.playersprite->visible);
    // Within the few units its breathing figure moves since it was placed; drawn, its size
    // counts its scale. It stands large, the screen's centrepiece, where it stood at its
    // own size, small under the news.
    const auto& p = *s.playersprite;
    EXPECT_NEAR(p.x + p.getwidth("idle") / 2, 1920, 24);
    EXPECT_NEAR(p.y + p.getheight("idle"), 1790, 24) << "the frame's foot on the boards";
    EXPECT_GE(p.getheight("idle"), 1100) << "the figure's frame's drawn height";
    s.playersprite->hide();
    EXPECT_GT(differing(figure, run(1), 1200, 500, 2600, 1700), 2000);
    next(1080 + 850);
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::CharacterSelect::reflection());
}

// The scorecard's rows are solid framed rows, not strips the stage shows through: a won
// episode's die is white, one not won a dark slot, and a locked hero's row says it is locked
// in readable type where its dice would stand (faint dice and grey medallions before), "To
// unlock this contestant:" or, for the secret one, "Locked", with a line of its own under it
// telling what opens it, where the locked rows were copies.
TEST_F(GameCompleteGlTest, TheScorecardMarksWonEpisodesAndLockedHeroesOnSolidRows) {
    // The shipped faces and the size markup, as the player reads them.
    MyLocale::init("en");
    Symbol::init();
    const auto warrior = Gamedata::getchar("Warrior");
    ASSERT_TRUE(warrior && warrior->episodes.size() >= 3);
    warrior->episodes[1]->progress->set("win", dyn::Value(1));
    warrior->episodes[2]->progress->set("win", dyn::Value(0));
    ProgressTracking::state().endgamereport = {"completedepisode"};
    RunEpisode::state().activeepisode = warrior->episodes.front();
    GameComplete::newopengamecomplete();
    const auto shot = run(30);
    save(shot, "scorecard_rows");
    const auto& s = GameComplete::state();
    ASSERT_EQ(s.scorecard_charicons.size(), GameComplete::ROWS);
    ASSERT_TRUE(s.scorecard_unlocked[0]) << "the Warrior's row";
    const auto brightness = [&](double x, double y) {
        const std::uint32_t p = at(shot, x, y);
        return (channel(p, 0) + channel(p, 1) + channel(p, 2)) / 3;
    };
    // A die's top middle, clear of its pips: from the row's plate 258 right, 180 apart, 66 down.
    const auto dieside = [&](std::size_t row, std::size_t episode) {
        const auto& plate = *s.scorecard_backing[row];
        return brightness(plate.x + 258 + 180.0 * static_cast<double>(episode) + 54, plate.y + 66);
    };
    EXPECT_GT(dieside(0, 1), 180) << "a won episode's die is white";
    EXPECT_LT(dieside(0, 2), 90) << "one not won is a dark slot";
    // The rows after the active one wear the same panel, pixel for pixel at one spot of each.
    const double spotx = s.scorecard_backing[0]->x + 1300;
    const std::uint32_t first = at(shot, spotx, s.scorecard_backing[1]->y + 152);
    for (std::size_t row = 2; row < GameComplete::ROWS; ++row) {
        SCOPED_TRACE(row);
        const std::uint32_t p = at(shot, spotx, s.scorecard_backing[row]->y + 152);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(channel(p, c), channel(first, c), 6);
    }
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    std::size_t locked = 0, labels = 0;
    for (std::size_t row = 0; row < GameComplete::ROWS; ++row) locked += !s.scorecard_unlocked[row];
    ASSERT_GT(locked, 0u) << "a locked hero to show";
    const auto heading = [](const std::string& what) {
        return what.find("Locked") != std::string::npos ||
               what.find("To unlock this contestant:") != std::string::npos;
    };
    for (const auto& b : layout.texts()) {
        if (!heading(b.what)) continue;
        ++labels;
        EXPECT_GE(ScreenLayout::face(b), 14) << b.what;
    }
    EXPECT_EQ(labels, locked) << "each locked row says so";
    std::set<std::string> hints;
    const double k = 1280.0 / StageSize::current().width;
    for (std::size_t row = 0; row < GameComplete::ROWS; ++row) {
        if (s.scorecard_unlocked[row]) continue;
        auto& plate = *s.scorecard_backing[row];
        std::string said;
        for (const auto& b : layout.texts())
            if (!heading(b.what) && b.y >= plate.y * k &&
                b.bottom() <= (plate.y + plate.get_height()) * k)
                said += b.what;
        EXPECT_FALSE(said.empty()) << "row " << row << " tells what opens it";
        hints.insert(said);
    }
    EXPECT_EQ(hints.size(), locked) << "no two locked rows read the same";
}

TEST_F(GameCompleteGlTest, AReportOfAnotherFormWaitsOnNext) {
    ProgressTracking::state().endgamereport = {"something"};
    GameComplete::state().state = "completedepisode";
    GameComplete::openfromloss();
    EXPECT_EQ(ProgressTracking::state().endgamereport.size(), 1u);
    EXPECT_EQ(GameComplete::challengey(1, 3), 1080 - 180);
    EXPECT_EQ(GameComplete::challengey(1, 2), 1080 + 60);
}

} // namespace
