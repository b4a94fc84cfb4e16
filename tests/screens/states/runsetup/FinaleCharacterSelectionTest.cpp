/*
 * Drives the finale's hero selection frame by frame with a simulated pointer and button, then
 * checks its shared state, its sounds and some pixels. A visit passes through phases: CHOOSING
 * over the line-up, CHOSEN while the click fades out, ENTERING while the hero stands alone,
 * SPEAKING through its text boxes and RULES, from where the player goes back or starts the finale.
 * Fades and slides need frames to pass, so the tests wait after a click before they read what it
 * caused. The hit test is also checked alone, as it needs just a point and the current hero.
 */
#include "screens/states/runsetup/RunSetupShots.h"

#include "displayobjects/sprites/CutsceneSprite.h"
#include "elements/dungeon/Floor.h"
#include "elements/fighter/Fighter.h"
#include "elements/special/Monstermode.h"
#include "elements/templates/CharacterTemplate.h"
#include "elements/templates/EpisodeTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/state/RunEpisode.h"
#include "game/ui/ExtendedGui.h"
#include "kit/log/Log.h"
#include "states/runsetup/FinaleCharacterSelection.h"
#include "support/game/PlayedSounds.h"
#include "utils/Point.h"
#include "game/state/StageSize.h"

namespace {

using elements::Monstermode;
using Selection = states::FinaleCharacterSelection;

TEST(FinaleCharacterSelectionHit, ALaterCircleWinsAndNoHitKeepsTheHero) {
    struct Case {
        const char* what;
        double x, y;
        std::int32_t current, expected;
    };
    // The circles overlap: 1500 lies in the Thief's (1) and the Warrior's (2), and the later one
    // wins. The Jester's reaches from 2957 to 354 units right but not to 355. Without a hit the
    // current index comes back clamped to 0..5, so 6 gives 5 and -1 gives 0.
    const Case cases[] = {
        {"the Witch's centre", 902, 1512, 3, 0},
        {"inside the Thief's and the Warrior's circles", 1500, 1512, 0, 2},
        {"only the Thief's", 1313, 1500, 4, 1},
        {"the Jester's edge, just inside", 2957 + 354, 1512, 0, 5},
        {"the Jester's edge, just outside", 2957 + 355, 1512, 3, 3},
        {"far left, no circle", 0, 0, 4, 4},
        {"a selection past the last hero", 0, 0, 6, 5},
        {"a selection before the first", 0, 0, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Selection::hit(c.x, c.y, c.current), c.expected) << c.what;
}

// The finale selection over the shipped art, the Warrior's first episode active.
class FinaleCharacterSelectionTest : public RunSetupShots {
protected:
    void SetUp() override {
        elements::Fighter::registerclass();
        RunSetupShots::SetUp();
        // A fatal failure inside the base SetUp leaves just that call, so it has to be asked for
        // here before anything builds on it.
        if (HasFatalFailure()) return;
        // The callback writes into this fixture's lines, so the earlier one is kept and put back
        // in TearDown before the fixture is destroyed.
        previous =
            kit::log::Log::setCallback([this](std::string_view line) { lines.emplace_back(line); });
        Selection::state().reset();
        Monstermode::state().reset();
        for (const auto& c : Gamedata::state().charactertemplates)
            if (c->name == "Warrior" && !c->episodes.empty()) episode = c->episodes.front();
        ASSERT_TRUE(episode);
        RunEpisode::state().activeepisode = episode;
        auto floor = std::make_shared<elements::Floor>();
        floor->style = elements::FloorStyle::BOSS;
        // The start test expects this name as the last of its three sound events.
        floor->theme = "music_dungeon";
        states::Dungeon::state().floor = {floor};
        Game::set_player(elements::Fighter::make("Warrior", false, episode->fightertemplate));
    }
    void TearDown() override {
        Selection::decompose();
        kit::log::Log::setCallback(previous);
        RunSetupShots::TearDown();
    }
    // The pointer must be placed before the scene changes, because the entry picks the first
    // highlighted hero from it. The default falls in the Warrior's sixth: on a stage 3840 wide a
    // sixth is 640, and 1570 / 640 rounds down to 2.
    void enter(double mousex = 1570) {
        Screen::state().mousex = mousex;
        lumenkit::Scene::change(Selection::reflection());
    }
    kit::gpu::Bitmap at(double x, double y, int n = 1) {
        return frames([] { Selection::update(); }, n, x, y);
    }
    // One frame with the button up moves the pointer first, then two frames press it. A click at
    // (10, 10) therefore keeps the highlighted hero, as that point lies in no circle.
    void click(double x, double y) {
        at(x, y);
        frames([] { Selection::update(); }, 2, x, y, 2);
    }
    // Until the fade of a click has run its completion and the screen is uncovered.
    void settle() { at(10, 10, 90); }
    // Clicks every box away, a click each half second, and stops in the frame the rules
    // come up; false when they never do.
    bool speakthrough() {
        // The button is down in one frame of every 30 (i = 29, 59, ...) and up in between, so each
        // press counts as a new click. The cap of 1200 frames, or 40 clicks, makes a stuck screen
        // fail instead of hanging the test.
        for (int i = 0; i < 1200 && Selection::state().phase != Selection::RULES; ++i)
            frames([] { Selection::update(); }, 1, 10, 10, i % 30 == 29 ? 2 : 0);
        return Selection::state().phase == Selection::RULES;
    }
    // Brings the Warrior to the rules. The last 30 frames outlast the panel's slide, so its
    // buttons are at rest when a test clicks them. A failed ASSERT in here ends just this helper,
    // not the test that called it.
    void torules() {
        enter();
        at(1570, 1598);
        click(10, 10);
        settle();
        ASSERT_TRUE(speakthrough());
        at(10, 10, 30);
    }
    // A button's middle: the Gui cursor is its top-left corner.
    static double buttonmiddle(double left) { return left + ExtendedGui::state().halfbuttonwidth; }
    std::vector<std::string> lines;
    // Must stay declared after lines, since members are built in order of declaration and this one
    // is built from lines.
    PlayedSounds sounds{lines};
    kit::log::Log::Callback previous;
    std::shared_ptr<elements::templates::EpisodeTemplate> episode;
};

TEST_F(FinaleCharacterSelectionTest, TheEntryHighlightsThePointersSixthBeforeAnyHitTest) {
    // A pointer exactly at the stage's width would fall in a seventh part, index 6, and is held at
    // 5.
    const struct {
        double mousex;
        std::int32_t hero;
    } cases[] = {{0, 0},
                 {StageSize::current().width - 1.0, 5},
                 {static_cast<double>(StageSize::current().width), 5},
                 {700, 1}};
    for (const auto& c : cases) {
        enter(c.mousex);
        EXPECT_EQ(Selection::state().characterselection, c.hero) << c.mousex;
        EXPECT_EQ(Selection::state().phase, Selection::CHOOSING);
        ASSERT_EQ(Selection::state().charlist.size(), 6u);
        EXPECT_EQ(Selection::state().charlist[2], "Warrior");
        Selection::decompose();
    }
}

TEST_F(FinaleCharacterSelectionTest, AClickAnywhereConfirmsTheHeroHighlightedLast) {
    // Entering at the left edge highlights hero 0, so the 2 checked below can come only from the
    // circle under the pointer.
    enter(0);
    const auto shot = at(1724, 1512);
    save(shot, "finale_lineup");
    EXPECT_EQ(Selection::state().characterselection, 2);
    // The line-up lights the Warrior in its row and leaves the others in the dark.
    const std::uint32_t coat = RunSetupShots::at(shot, 1789, 1548);
    EXPECT_GT(channel(coat, 0), channel(coat, 1) + 60) << "the Warrior's red coat, lit";
    const std::uint32_t thief = RunSetupShots::at(shot, 1313, 1555);
    EXPECT_LT(channel(thief, 1), 80) << "the Thief's green coat, dark";
    at(10, 10);
    EXPECT_EQ(Selection::state().characterselection, 2) << "leaving a circle keeps the hero";
    click(10, 10);
    EXPECT_EQ(Selection::state().phase, Selection::CHOSEN);
    // The chosen hero and its sprite are checked only after this wait, which lets the fade run its
    // completion.
    settle();
    EXPECT_EQ(Monstermode::state().selectedplayer, "Warrior");
    ASSERT_TRUE(Selection::state().playersprite);
    EXPECT_DOUBLE_EQ(Selection::state().playersprite->scale, 0.75);
    // The hero stands on the boards left of the rules, not floating over them.
    const auto& hero = *Selection::state().playersprite;
    EXPECT_LT(hero.x + hero.getwidth("idle"), StageSize::current().widthmid - 600);
    // Drawn, the figure measures at its scale; its idle frames differ a few units in height.
    EXPECT_NEAR(hero.y + hero.getheight("idle"), 1850, 10) << "the frame's foot";
    EXPECT_EQ(Selection::state().translatedwords, std::vector<std::string>{"I came for the crown."})
        << "words without || are one box";
}

TEST_F(FinaleCharacterSelectionTest, TheHeroStandsAloneHalfASecondBeforeItsWords) {
    enter();
    at(1570, 1598);
    // Sets by hand what the click and its fade would have left, so that the frames counted below
    // begin exactly at the confirmation.
    Selection::state().phase = Selection::CHOSEN;
    Monstermode::state().selectedplayer = "Warrior";
    Selection::changetoconfirmationscreen();
    EXPECT_EQ(Selection::state().phase, Selection::ENTERING);
    // Half a second is 30 frames: after 29 the hero is still alone, after 31 its first box is up.
    at(10, 10, 29);
    EXPECT_EQ(Selection::state().phase, Selection::ENTERING);
    EXPECT_TRUE(Selection::state().textboxes.empty());
    at(10, 10, 2);
    EXPECT_EQ(Selection::state().phase, Selection::SPEAKING);
    EXPECT_EQ(Selection::state().textboxes.size(), 1u);
    EXPECT_EQ(Selection::state().textboxprogress, 0);
}

TEST_F(FinaleCharacterSelectionTest, TheBoxesComeInTurnThenTheRulesSlideInWithAWhoosh) {
    enter();
    Monstermode::state().selectedplayer = "Warrior";
    Selection::changetoconfirmationscreen();
    // Replaces the hero's words before the boxes are made from them. The single | stays within its
    // entry, so two entries give two boxes.
    Selection::state().translatedwords = {"One.", "Two.|And a half."};
    at(10, 10, 31);
    EXPECT_EQ(Selection::state().textboxes.size(), 2u) << "every box made, one shown";
    // Drops the sounds heard so far, so the whoosh counts below cover just the boxes and the
    // rules.
    sounds.skip();
    for (int i = 0; i < 1200 && Selection::state().textboxprogress < 1; ++i)
        frames([] { Selection::update(); }, 1, 10, 10, i % 30 == 29 ? 2 : 0);
    EXPECT_EQ(Selection::state().textboxprogress, 1);
    EXPECT_EQ(Selection::state().phase, Selection::SPEAKING) << "the second box is still up";
    EXPECT_EQ(sounds.count("_whoosh"), 0);
    ASSERT_TRUE(speakthrough());
    EXPECT_EQ(sounds.count("_whoosh"), 1);
    const double mid = StageSize::current().heightmid;
    // The tolerance, 108 for a middle of 1080, leaves room for a first step of the slide within
    // the frame that brought the rules up.
    EXPECT_NEAR(Selection::state().uioffset->y, mid, mid / 10) << "the panel starts below";
    at(10, 10, 7);
    EXPECT_GT(Selection::state().uioffset->y, 0);
    // With the 7 frames above this makes 16, just past the 15 that a quarter second takes.
    at(10, 10, 9);
    EXPECT_DOUBLE_EQ(Selection::state().uioffset->y, 0) << "a quarter second";
    EXPECT_GT(Selection::state().twidth, 0);
    save(at(10, 10), "finale_rules");
}

TEST_F(FinaleCharacterSelectionTest, BackReturnsToTheLineUpWithTheSameHero) {
    torules();
    // The button's left edge is at 0.2 of the half width and its middle a further half width on,
    // at 1.2.
    click(buttonmiddle(ExtendedGui::state().halfbuttonwidth * 0.2), 150);
    settle();
    EXPECT_EQ(Selection::state().phase, Selection::CHOOSING);
    EXPECT_EQ(Selection::state().characterselection, 2);
    EXPECT_TRUE(Selection::state().playersprite) << "kept until the next confirmation";
    at(990, 1598);
    click(10, 10);
    settle();
    EXPECT_EQ(Monstermode::state().selectedplayer, "Thief");
    EXPECT_DOUBLE_EQ(Selection::state().playeroffset->x, -1050) << "where the Warrior stood";
    const auto& hero = *Selection::state().playersprite;
    EXPECT_NEAR(hero.y + hero.getheight("idle"), 1850, 10);
    EXPECT_EQ(Selection::state().textboxprogress, 0) << "the boxes rebuilt";
}

TEST_F(FinaleCharacterSelectionTest, StartMakesTheHeroThePartysLeaderOnTheFirstFloor) {
    PlayedSounds::sized({"stopallmusic", "selectcharacter", "music_dungeon"});
    torules();
    const auto old = Game::get_player();
    const auto partylist = episode->fightertemplate->equipment;
    const std::string templatename = episode->fightertemplate->name;
    // The panel has come to rest at offset 0 by now. With a middle of 1080, y0 is 1480 and the
    // click lands at 1920.
    const double y0 = Selection::state().uioffset->y + StageSize::current().heightmid + 400;
    sounds.skip();
    click(StageSize::current().widthmid, y0 + 100 * 4 + 40);
    settle();
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Dungeon::reflection());
    const auto player = Game::player();
    ASSERT_TRUE(player);
    EXPECT_NE(player, old);
    EXPECT_EQ(player->name, "Warrior");
    EXPECT_EQ(Monstermode::state().currentmonster, "Warrior") << "changed into the party card";
    // The hero leads from a copy: the episode's template keeps its name and party list.
    EXPECT_EQ(episode->fightertemplate->equipment, partylist);
    EXPECT_EQ(episode->fightertemplate->name, templatename);
    ASSERT_TRUE(player->charactertemplate);
    EXPECT_EQ(player->charactertemplate->name, "Warrior");
    ASSERT_EQ(Monstermode::state().cardlist.size(), 1u);
    EXPECT_EQ(Monstermode::state().cardlist[0]->name, "The Warrior");
    const auto played = sounds.all();
    std::vector<std::string> events;
    // Other sounds may come in between; these three must each play once and in this order.
    for (const auto& [event, size] : played)
        if (event == "stopallmusic" || event == "selectcharacter" || event == "music_dungeon")
            events.push_back(event);
    EXPECT_EQ(events,
              (std::vector<std::string>{"stopallmusic", "selectcharacter", "music_dungeon"}));
    EXPECT_FALSE(Selection::state().lineup) << "the line-up atlas is freed";
    EXPECT_FALSE(Selection::state().playersprite);
}

TEST_F(FinaleCharacterSelectionTest, NoTemplateForTheEpisodesCharacterIsLoggedAndTheOwnIsKept) {
    // This writes to the episode held by the game data, not to a copy, so the name is put back at
    // the end of the test.
    episode->character = "Nobody";
    torules();
    // Called directly, without the click on the button and its fade.
    Selection::startfinale();
    const auto player = Game::player();
    ASSERT_TRUE(player);
    bool logged = false;
    for (const auto& l : lines) logged = logged || l.find("\"Nobody\"") != std::string::npos;
    EXPECT_TRUE(logged);
    episode->character = "Warrior";
}

} // namespace
