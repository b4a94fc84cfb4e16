/*
 * Exercises the map screen and the start of a floor: music, fades, the boss card, the rule-change
 * offer, the rule bar and the walking arrow. A test puts floors into the dungeon's static state
 * and calls descend, which moves to the next floor and may queue its start. Updating the audio
 * control then runs that queued start, so checks made before and after it tell apart what happens
 * at once and what waits for the sounds. Fade, rule and scene state are shared between steps,
 * which is why tests reset them by hand.
 */
#include "elements/display/MapPictures.h"
#include "model/elements/dungeon/FloorFixture.h"

#include "audio/AudioControl.h"
#include "displayobjects/widgets/DrawImage.h"
#include "displayobjects/widgets/Print.h"
#include "displayobjects/widgets/RemixBar.h"
#include "dyn/Reflect.h"
#include "elements/equipment/EquipmentLayout.h"
#include "elements/templates/RemixTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/config/BuildConfig.h"
#include "game/cutscene/Tutorial.h"
#include "game/data/Gamedata.h"
#include "game/data/Rules.h"
#include "game/state/Game.h"
#include "game/state/TutorialSwitches.h"
#include "game/ui/FadeControl.h"
#include "game/ui/Screen.h"
#include "kit/app/EventPump.h"
#include "lumenkit/Input.h"
#include "lumenkit/S.h"
#include "lumenkit/Scene.h"
#include "states/dungeon/Dungeon.h"
#include "states/runsetup/Remixstate.h"
#include "states/frontend/SceneSwitch.h"

namespace {

using states::Dungeon;

// One frame with F2 pressed, as the logical screen reads it.
void dungeonscreenpressf2() {
    // Dispatching alone changes nothing for the screen: the input has to be updated and the
    // screen's frame started before the press is read.
    kit::app::Event e;
    e.type = kit::app::EventType::KeyDown;
    e.keyCode = 113; // F2
    kit::app::EventPump::shared().dispatch(e);
    lumenkit::Input::update();
    Screen::startupdate();
    // Letting the key go and updating once more leaves F2 up, so the next call counts as a new
    // press.
    e.type = kit::app::EventType::KeyUp;
    kit::app::EventPump::shared().dispatch(e);
    lumenkit::Input::update();
}

// Floors of our own on the fake clock, the Warrior on the map.
class DungeonScreenTest : public FloorFixture {
protected:
    void SetUp() override {
        FloorFixture::SetUp();
        level("t_dscreen", "0,EDITOR_PLAYER,1|1,EMPTY,2|2,EMPTY");
        // The enemy sits on node 1, the node that the boss tests fill with a fighter template or
        // turn empty.
        level("t_dboss", "0,EDITOR_PLAYER,1|1,ENEMY");
        Game::set_player(hero("Warrior"));
        // Descending adds one, so the first descent from -1 lands on floor 0.
        Game::state().currentfloor = -1;
    }
    void TearDown() override {
        lumenkit::Scene::state().reset();
        FloorFixture::TearDown();
    }
    // Without a theme given, a floor plays "music_a", the track the music test expects for the
    // castle.
    Floor::Ptr styled(const std::string& name, elements::FloorStyle style,
                      const std::string& theme = "music_a") {
        auto f = load(name);
        f->style = style;
        f->theme = theme;
        return f;
    }
    // The pending floor start runs once its sounds are ready.
    static void soundsready() { audio::AudioControl::update(); }
};

TEST_F(DungeonScreenTest, TheLeftButtonNamesTheViewerOfTheCharacter) {
    using elements::EquipmentLayout;
    struct Case {
        EquipmentLayout layout;
        bool party;
        const char* label;
    };
    // Party mode wins over the layout: the last row has the DECK layout yet expects "Party".
    const Case cases[] = {{EquipmentLayout::SPELLBOOK, false, "Spellbook"},
                          {EquipmentLayout::DECK, false, "Deck"},
                          {EquipmentLayout::EQUIPMENT, false, "Equipment"},
                          {EquipmentLayout::DECK, true, "Party"}};
    auto p = Game::player();
    for (const Case& c : cases) {
        p->layout = c.layout;
        Rules::state().monstermode = c.party;
        EXPECT_EQ(Dungeon::buttonlabel(), c.label);
    }
    Rules::state().monstermode = false;
}

TEST_F(DungeonScreenTest, TheArrowHidesWhileWalkingAndReturnsAfterTheWalk) {
    const double dt = 1.0 / 60;
    EXPECT_NEAR(Dungeon::steparrow(dt, false), 0.7, 1e-9) << "standing still: shown";
    // A full second of walking, long enough for the arrow to have gone before the next check.
    for (int i = 0; i < 60; ++i) Dungeon::steparrow(dt, true);
    EXPECT_EQ(Dungeon::steparrow(dt, true), 0.0) << "hidden during a walk";
    double shown = -1;
    int frame = 0;
    // The loop stops at the first frame with a value above zero, and frame then holds the number
    // of calls made. A return after 1.35 s is about 81 frames; the cap of 200 ends the loop if the
    // arrow never comes back.
    for (; frame < 200 && shown <= 0; ++frame) shown = Dungeon::steparrow(dt, false);
    EXPECT_NEAR(frame * dt, 1.35, 2 * dt) << "back 1.35 s after the walk";
    // Nine frames at 1/60 s make the 0.15 s in which the arrow reaches its full 0.7.
    for (int i = 0; i < 9; ++i) shown = Dungeon::steparrow(dt, false);
    EXPECT_NEAR(shown, 0.7, 1e-9) << "fully back 0.15 s later";
}

TEST_F(DungeonScreenTest, TheFloorStartRestartsTheMusicOnlyForANewStyle) {
    using elements::FloorStyle;
    // Floor 1 repeats the style of floor 0, floor 2 changes style and music, and floor 3 is the
    // one reached as a continued run.
    Dungeon::state().floor = {
        styled("t_dscreen", FloorStyle::CASTLE), styled("t_dscreen", FloorStyle::CASTLE),
        styled("t_dscreen", FloorStyle::ICE, "music_b"), styled("t_dscreen", FloorStyle::DUNGEON)};
    Dungeon::descend();
    EXPECT_EQ(Game::state().currentfloor, 0);
    EXPECT_FALSE(soundlog.has("atmos_castle")) << "the sounds load first";
    soundsready();
    EXPECT_EQ(soundlog.events(),
              (std::vector<std::string>{"stopallmusic", "atmos_castle", "music_a"}));
    EXPECT_EQ(FadeControl::state().fademode, FadeControl::CIRCLEIN);
    // The fade is cleared between descents so that a leftover CIRCLEIN does not carry over into
    // the next one.
    FadeControl::state().reset();
    Dungeon::descend();
    soundsready();
    EXPECT_FALSE(soundlog.has("stopallmusic")) << "the same style keeps its atmosphere";
    // The flag silences one new style and is used up by that floor start, as the check after it
    // shows.
    Dungeon::state().dontrestartmusic = true;
    Dungeon::descend();
    soundsready();
    EXPECT_FALSE(soundlog.has("atmos_ice"));
    EXPECT_FALSE(Dungeon::state().dontrestartmusic);
    Dungeon::state().descendingfromcontinue = true;
    // From floor 2 the descent reaches floor 3, the DUNGEON one, whose atmosphere is expected
    // below.
    Game::state().currentfloor = 2;
    FadeControl::state().reset();
    Dungeon::descend();
    soundsready();
    EXPECT_TRUE(soundlog.has("atmos_dungeon"));
    EXPECT_FALSE(Dungeon::state().descendingfromcontinue);
}

TEST_F(DungeonScreenTest, F2GivesTheCurrentFloorTheNextListedStyle) {
    using elements::FloorStyle;
    // The key changes the style with this build switch on; the whole configuration is reset at the
    // end so that later tests do not inherit it.
    BuildConfig::state().visual_pressF2tochangelocation = true;
    auto f = styled("t_dscreen", FloorStyle::GROTTO);
    Dungeon::state().floor = {f};
    Game::state().currentfloor = 0;
    struct Case {
        FloorStyle from, to;
    };
    // The list starts at the grotto and wraps after the volcano; unlisted styles stay.
    const Case cases[] = {{FloorStyle::GROTTO, FloorStyle::CASTLE},
                          {FloorStyle::VOLCANO, FloorStyle::GROTTO},
                          {FloorStyle::GAMESHOW, FloorStyle::GAMESHOW},
                          {FloorStyle::EMPTY, FloorStyle::EMPTY}};
    lumenkit::Input::init();
    // One floor object serves all rows, its style overwritten before each press.
    for (const Case& c : cases) {
        f->style = c.from;
        dungeonscreenpressf2();
        EXPECT_EQ(f->style, c.to) << elements::FloorStyles::name(c.from);
    }
    Game::set_player(nullptr);
    f->style = FloorStyle::GROTTO;
    dungeonscreenpressf2();
    EXPECT_EQ(f->style, FloorStyle::GROTTO) << "no player, no change";
    lumenkit::Input::teardown();
    BuildConfig::state().reset();
}

TEST_F(DungeonScreenTest, WithTheStartFlagOffTheFloorIsSetUpButNotStarted) {
    auto f = styled("t_dscreen", elements::FloorStyle::GROTTO);
    f->bgcolor = 0x224466;
    Dungeon::state().floor = {f};
    // The audio update that follows would run a queued start. Silence and an unchanged fade after
    // it show that none was queued, while the player's position and the background colour were
    // still set.
    Dungeon::descend(false);
    soundsready();
    EXPECT_EQ(Dungeon::state().playerposition, f->playerstartposition);
    EXPECT_EQ(Game::ui().backgroundcol, 0x224466);
    EXPECT_TRUE(soundlog.events().empty());
    EXPECT_EQ(FadeControl::state().fademode, FadeControl::NONE);
}

TEST_F(DungeonScreenTest, TheLastBossFloorShowsTheCardAndAnEmptyOneStartsPlainly) {
    using elements::FloorStyle;
    auto boss = styled("t_dboss", FloorStyle::BOSS);
    // Taking back() of an empty list is undefined, so the test stops here if no fighter data is
    // loaded.
    ASSERT_FALSE(Gamedata::state().fightertemplates.empty());
    const auto bosstemplate = Gamedata::state().fightertemplates.back();
    // The level text names no fighter for its enemy node, so one is put there by hand. Its name in
    // lower case also gives the expected music, "music_boss_" plus that name.
    boss->nodes[1]->enemytemplate = bosstemplate;
    Dungeon::state().floor = {styled("t_dboss", FloorStyle::BOSS), boss};
    Dungeon::descend();
    EXPECT_EQ(FadeControl::state().fademode, FadeControl::NONE)
        << "a boss floor before the last starts like any other";
    // Finishes the first floor's queued start before the fade is cleared. Left pending, its own
    // CIRCLEIN could be taken for the one that uncovers the boss card.
    soundsready();
    FadeControl::state().reset();
    Dungeon::descend();
    EXPECT_EQ(FadeControl::state().fademode, FadeControl::CIRCLEIN)
        << "the card is uncovered at once";
    soundsready();
    EXPECT_TRUE(soundlog.has("music_boss_" + lumenkit::S::lowercase(bosstemplate->name)));
    // Without an enemy node there is nobody to announce.
    boss->nodes[1]->type = Kind::EMPTY;
    // Going back to floor 0 makes the next descent enter the boss floor a second time, now without
    // its enemy.
    Game::state().currentfloor = 0;
    FadeControl::state().reset();
    Dungeon::descend();
    EXPECT_TRUE(logged("The boss floor holds no enemy"));
    EXPECT_EQ(FadeControl::state().fademode, FadeControl::NONE);
    soundsready();
    // The circle opens after the sounds are ready and not at once, which is how a plain start
    // differs from the boss card.
    EXPECT_EQ(FadeControl::state().fademode, FadeControl::CIRCLEIN);
}

TEST_F(DungeonScreenTest, RuleChangesAreOfferedFromTheSecondFloorWhileASlotIsFree) {
    using elements::FloorStyle;
    Rules::state().remix = true;
    // Starts the run with its rule-change slots free, which the offer depends on.
    RunRemixes::resetfornewrun();
    Dungeon::state().floor = {styled("t_dscreen", FloorStyle::CASTLE),
                              styled("t_dscreen", FloorStyle::CASTLE)};
    Dungeon::descend();
    // A queued floor start leaves this flag set, so the test reads it to learn whether the floor
    // went ahead or was held back.
    EXPECT_TRUE(audio::AudioControl::state().waitforevent) << "no offer on the first floor";
    // Cleared by hand, as the first floor's start is still queued and would hide whether the
    // second descent queued one.
    audio::AudioControl::state().waitforevent = false;
    Dungeon::descend();
    EXPECT_FALSE(audio::AudioControl::state().waitforevent) << "the floor waits for the offer";
    // Going on after the offer queues the start that was held back.
    Dungeon::continueafterremix();
    EXPECT_TRUE(audio::AudioControl::state().waitforevent);
    Rules::state().remix = false;
}

// The rule-change screen once stayed on screen after its choice applied.
TEST_F(DungeonScreenTest, LeavingTheRuleChangeReturnsToTheFloorOrTheBossCard) {
    using elements::FloorStyle;
    Rules::state().remix = true;
    for (const bool bossfloor : {false, true}) {
        SCOPED_TRACE(bossfloor);
        RunRemixes::resetfornewrun();
        // Both rounds use the same level; the style alone decides whether the boss card or the map
        // comes next.
        auto last = styled("t_dboss", bossfloor ? FloorStyle::BOSS : FloorStyle::CASTLE);
        last->nodes[1]->enemytemplate = Gamedata::state().fightertemplates.back();
        Dungeon::state().floor = {styled("t_dscreen", FloorStyle::CASTLE), last};
        // From -1 the first descent enters floor 0 without an offer, and the second reaches the
        // last floor and opens the rule-change screen.
        Game::state().currentfloor = -1;
        Dungeon::descend();
        soundsready();
        Dungeon::descend();
        ASSERT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Remixstate::reflection());
        FadeControl::state().reset();
        states::Remixstate::returntodungeon();
        const dyn::Class* next = bossfloor ? states::SceneSwitch::find("states.DramaticBossIntro")
                                           : &Dungeon::reflection();
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), next);
        // Compares two truth values: the circle has to be opening for the boss round and must not
        // be for the other.
        EXPECT_EQ(FadeControl::state().fademode == FadeControl::CIRCLEIN, bossfloor)
            << "the card is uncovered at once, the floor once its sounds are ready";
        // Runs whatever is still queued, so that it does not fire during the next round.
        soundsready();
    }
    Rules::state().remix = false;
}

TEST_F(DungeonScreenTest, TheRuleBarShowsTheRemixesTakenBeforeTheScreenWasBuilt) {
    auto& remixes = RunRemixes::state().remixes;
    // All slots start as null, so the count on the bar comes from the remixes that the test takes.
    remixes.assign(states::Remixstate::SLOTS, nullptr);
    auto take = [&](std::size_t slot, const char* image) {
        auto r = std::make_shared<elements::templates::RemixTemplate>();
        r->image = image;
        remixes[slot] = r;
    };
    Dungeon::state().floor = {styled("t_dscreen", elements::FloorStyle::CASTLE)};
    Dungeon::descend(false);
    // Taken after the floor is set up but before the screen is built, so the bar has to pick it up
    // from the run's state.
    take(0, "_random");
    for (bool remix : {false, true}) {
        SCOPED_TRACE(remix);
        Rules::state().remix = remix;
        Dungeon::screeninit();
        const auto bar = elements::MapPictures::current().remixbar;
        ASSERT_TRUE(bar);
        // The bar counts the remix in both rounds, even with rule changes off; just the drawing
        // depends on the switch.
        EXPECT_EQ(bar->numremixes, 1);
        Dungeon::update();
        // The image "_random" is drawn from "ui/random".
        EXPECT_EQ(bar->remiximage[0]->imgname, remix ? "ui/random" : "")
            << "drawn only while rule changes are on";
        Dungeon::decompose();
        EXPECT_EQ(elements::MapPictures::current().remixbar, bar) << "removed, kept for later";
    }
    // Added while no screen is up. The count of 2 shows that building the screen makes a bar from
    // the current remixes and does not reuse the one still held.
    take(1, "slime");
    Dungeon::screeninit();
    EXPECT_EQ(elements::MapPictures::current().remixbar->numremixes, 2)
        << "a new screen, a new bar";
    Dungeon::decompose();
    Rules::state().remix = false;
    remixes.clear();
}

TEST_F(DungeonScreenTest, WithOrWithoutRuleChangesTheLevelStandsBesideThePortrait) {
    TutorialSwitches::state().show_levelupinfo = true;
    Dungeon::state().floor = {styled("t_dscreen", elements::FloorStyle::CASTLE)};
    Dungeon::descend(false);
    const auto p = Game::player();
    struct Case {
        bool remix;
        double goldx;
    };
    // The bar column starts 160 further right, the level standing by the portrait, in every
    // run: clear of the "Rules" button at 1650, and the bar the same on and off the map.
    for (const Case c : {Case{false, 60 + 725 + 160}, Case{true, 60 + 725 + 160}}) {
        SCOPED_TRACE(c.remix);
        Rules::state().remix = c.remix;
        Dungeon::screeninit();
        Dungeon::update();
        EXPECT_DOUBLE_EQ(p->textfield.at(1)->get_x(), c.goldx);
        Dungeon::decompose();
    }
    Rules::state().remix = false;
}

TEST_F(DungeonScreenTest, TheScreenAnswersByNameAndDrawsNothingWithoutAFloor) {
    const dyn::Class& cls = Dungeon::reflection();
    EXPECT_EQ(cls.name(), "states.Dungeon");
    const dyn::Value self = dyn::Value::ofClass(&cls);
    // Written by name and read back from the state, which shows that both reach the same field.
    dyn::Reflect::set(self, "locationarrow", dyn::Value(true));
    EXPECT_TRUE(Dungeon::state().locationarrow);
    // The list for level 2 is the one reflected as "level2enemies", so a push through one is seen
    // through the other.
    Dungeon::levelenemies(2)->push_back(dyn::Value("Slime"));
    EXPECT_EQ(dyn::Reflect::get(self, "level2enemies").asArray().size(), 1u);
    // With -1 there is no floor to index, and the update has to return without failing or blocking
    // input.
    Game::state().currentfloor = -1;
    Dungeon::update();
    EXPECT_FALSE(Dungeon::state().disableinput);
}

} // namespace
