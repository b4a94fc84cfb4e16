#include "screens/states/runsetup/RunSetupShots.h"

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "elements/dungeon/Floor.h"
#include "elements/templates/ChallengeTemplate.h"
#include "game/locale/MyLocale.h"
#include "lumenkit/Data.h"
#include "game/locale/Symbol.h"
#include "game/state/GameUiState.h"
#include "game/state/RunRemixes.h"
#include "game/state/StageSize.h"
#include "game/ui/ExtendedGui.h"
#include "game/ui/Screen.h"
#include "states/runsetup/ChallengeScreen.h"
#include "states/runsetup/GameComplete.h"
#include "states/runsetup/Remixstate.h"
#include "support/game/ScreenLayout.h"

namespace {

using namespace states;

// The run set-up screens of the shipped game at a 1280 x 720 window: every text a player reads
// at least 12 pixels tall and uncovered, each title between the stage's row of ceiling bulbs
// and its floor's edge, and the mod makers' cheat note readable over nothing. Shots go under
// the build's test/shots/runsetup/setup_NAME.png.
class SetupScreensLayoutGlTest : public RunSetupShots {
protected:
    SetupScreensLayoutGlTest() { seed = 5; }
    void SetUp() override {
        RunSetupShots::SetUp();
        if (HasFatalFailure()) return;
        MyLocale::init("en");
        ExtendedGui::init();
        // The size markup ("[150%]") the titles use.
        Symbol::init();
        ASSERT_EQ(MyLocale::state().currentlanguage, "en");
    }
    void TearDown() override {
        Game::ui().cheatsactive = false;
        ChallengeScreen::decompose();
        GameComplete::decompose();
        Remixstate::decompose();
        Game::state().currentfloor = -1;
        RunSetupShots::TearDown();
    }
};

// The stage's row of ceiling bulbs ends at logical y 174, its floor's edge starts at 1680.
constexpr double BULBSBOTTOM = 174 / 3.0, FLOOREDGE = 1680 / 3.0;

struct SetupCase {
    const char* name;
    std::function<void()> enter;
    std::function<void()> update;
    int frames;
    std::vector<std::string> titles; // texts that stand on the stage, clear of bulbs and floor
    // Words of textures the checks leave out: art meant to overlap, named with why.
    std::vector<std::string> ignored = {};
};

// What the last backdrop (a picture the window's size) leaves in view: the boxes drawn after it.
ScreenLayout inview(ScreenLayout layout) {
    int backdrop = 0;
    for (const auto& b : layout.boxes)
        if (!b.text && !b.what.empty() && b.width >= layout.width && b.height >= layout.height)
            backdrop = b.order;
    std::erase_if(layout.boxes, [&](const ScreenLayout::Box& b) { return b.order < backdrop; });
    return layout;
}

void endgame(std::vector<std::string> report) {
    ProgressTracking::state().endgamereport = std::move(report);
    RunEpisode::state().activeepisode = Gamedata::getchar("Warrior")->episodes.front();
    lumenkit::Scene::change(GameComplete::reflection());
    GameComplete::newopengamecomplete();
}

void rulechanges() {
    RunRemixes::state().reset();
    RunRemixes::resetfornewrun();
    Dungeon::state().reset();
    Dungeon::state().floor = {elements::Floor::make()};
    Game::state().currentfloor = 0;
    Dungeon::state().descendingfromcontinue = true;
    Remixstate::offerremixes({"Sharp Edges", "Thick Skin"});
    Remixstate::run();
}

TEST_F(SetupScreensLayoutGlTest, TextsReadableUncoveredAndTitlesOnTheStage) {
    CharacterSelect::reflection();
    const SetupCase cases[] = {
        // The first challenge selected and not done: its condition and the locked button.
        {"challenges",
         [] {
             lumenkit::Scene::change(ChallengeScreen::reflection());
             ChallengeScreen::reset();
         },
         &ChallengeScreen::update,
         90,
         // Under the condition, what collecting it adds and how many are done.
         {"Reward", "Collect it to reveal this enemy's card", "Challenges complete: "}},
        // Every empty floor names itself; the first says it takes the choice made now.
        {"rules",
         rulechanges,
         &Remixstate::update,
         60,
         {"Current rule changes", "Your choice starts on this floor", "Floor 3"}},
        {"scorecard",
         [] { endgame({"completedepisode"}); },
         &GameComplete::update,
         30,
         {"Episode complete!", "Warrior episode 1"}},
        {"unlocked",
         [] { endgame({"newcharacter_Thief"}); },
         &GameComplete::update,
         30,
         {"You've unlocked", "The Thief!"},
         // The star burst behind the figure is placed to run off the window's left edge.
         {"extra_dice"}},
        {"challengedone",
         [] { endgame({"c_" + Gamedata::state().challengetemplates.front()->challenge}); },
         &GameComplete::update,
         30,
         {"CHALLENGE COMPLETE!"}},
    };
    // The titles are looked for as English writes them, so only there.
    for (const std::string& lang : translatedlanguages())
        for (const bool cheats : {false, true})
            for (const SetupCase& c : cases) {
                SCOPED_TRACE("language " + lang + ", screen " + c.name +
                             (cheats ? " with cheats" : ""));
                ASSERT_TRUE(MyLocale::changeto(lang, false));
                const bool english = lang == "en";
                Game::ui().cheatsactive = cheats;
                c.enter();
                const auto shot = frames(c.update, c.frames, 10, 10);
                save(shot, std::string("setup_") + (english ? "" : lang + "_") + c.name +
                               (cheats ? "_cheats" : ""));
                const auto layout = inview(ScreenLayout::of(*stage, StageSize::current().width,
                                                            StageSize::current().height));
                EXPECT_FALSE(layout.texts().empty());
                EXPECT_EQ(layout.smalltexts(12), "");
                EXPECT_EQ(layout.problems(c.ignored), "");
                layout.dumpwhenasked();
                for (const std::string& title : english ? c.titles : std::vector<std::string>{}) {
                    bool drawn = false;
                    for (const auto& b : layout.texts()) {
                        if (b.what.find(title) == std::string::npos) continue;
                        drawn = true;
                        EXPECT_GE(b.y, BULBSBOTTOM) << title << " over the ceiling bulbs";
                        EXPECT_LE(b.bottom(), FLOOREDGE - 8) << title << " on the floor's edge";
                    }
                    EXPECT_TRUE(drawn) << title;
                }
                bool note = false;
                for (const auto& b : layout.texts())
                    note =
                        note || b.what.find(MyLocale::translate("(modding cheats are active)")) !=
                                    std::string::npos;
                EXPECT_EQ(note, cheats);
                Game::ui().cheatsactive = false;
                Screen::forcestageclear();
                Art::clearupdisplayobjects();
            }
    MyLocale::changeto("en", false);
}

// The pointer on a challenge's card: its tooltip (what the challenge asks), and the rest of
// the screen, are set in type of 12 window pixels or more; the tooltip's lines were set in
// the game font's 10.7.
TEST_F(SetupScreensLayoutGlTest, TheChallengesTooltipReads) {
    lumenkit::Scene::change(ChallengeScreen::reflection());
    ChallengeScreen::reset();
    frames(&ChallengeScreen::update, 60, 10, 10);
    save(frames(&ChallengeScreen::update, 60, 1620, 1890), "setup_challengetooltip");
    const auto layout =
        ScreenLayout::of(*stage, StageSize::current().width, StageSize::current().height);
    bool tooltip = false;
    for (const auto& b : layout.texts()) tooltip = tooltip || b.what == "Challenge";
    EXPECT_TRUE(tooltip) << "the hovered card's tooltip";
    EXPECT_EQ(ScreenLayout::smalltypes(*stage, 1280.0 / StageSize::current().width, 12), "");
}

} // namespace
