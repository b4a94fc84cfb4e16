/*
 * Calls the functions that cutscene scripts use directly from C++, without a script, and reads
 * back what they leave behind. Results land in shared state such as Cutscene, ViewCutscene, Screen
 * and FadeControl, while warnings and sound requests are found in the captured log. Because that
 * state lives outside the test objects, tests that depend on a clean view or dungeon reset it
 * first. The later tests take the ways out of a cutscene, which change the screen in the course of
 * a fade, so they move the fade on frame by frame.
 */
#include "CutsceneFixture.h"

#include "displayobjects/sprites/CutsceneSprite.h"
#include "displayobjects/sprites/LumenkitSprite.h"
#include "displayobjects/widgets/Textbox.h"
#include "dyn/Std.h"
#include "lumenkit/AlignMarker.h"
#include "elements/rewards/LevelProgress.h"
#include "game/cutscene/CutsceneFunctions.h"
#include "game/cutscene/TextboxSpeaker.h"
#include "game/saves/ProgressTracking.h"
#include "game/ui/FadeControl.h"
#include "states/dungeon/Dungeon.h"
#include "states/frontend/Credits.h"
#include "states/fight/LevelUpScreen.h"
#include "game/state/StageSize.h"

namespace {

using CF = CutsceneFunctions;
using View = states::ViewCutscene;
using Strings = std::vector<std::string>;

class CutsceneFunctionsTest : public CutsceneFixture {
protected:
    // No sound events are loaded here, so asking for one leaves a log line with its name, and that
    // line proves the request. The search covers the whole captured text, so true means asked for
    // at some point, not necessarily by the last call.
    bool heard(const std::string& event) const {
        return captured.text().find("Event " + event + " does not exist") != std::string::npos;
    }
    // speak() and textbox() put their box at the end of the list, so the last one is the newest.
    // Call this only once a box exists: back() on an empty list is undefined.
    static std::vector<std::string> lines() { return Cutscene::state().textboxes.back()->contents; }
};

TEST_F(CutsceneFunctionsTest, SpeakPadsEachLineToSixteenCharactersAndTakesMarkersOut) {
    struct Case {
        const char* text;
        Strings shown;
    };
    // Padding counts the marker, which is taken out afterwards: "{angry}abcdefg" is 14 characters,
    // gets two spaces to reach 16, and loses the 7 of its marker, leaving 9. Text after a second
    // closing brace goes too, padding included, and a marker that is never closed leaves the line
    // empty.
    const Case cases[] = {
        {"one|two", {"one             ", "two             "}},
        // Padded by characters: "é" is two bytes and one character.
        {"café", {"café            "}},
        {"{angry}abcdefg", {"abcdefg  "}},
        {"{sly}keep}drop", {"keep"}},
        {"{open marker", {""}},
        {"exactly sixteen!", {"exactly sixteen!"}},
    };
    for (const Case& c : cases) {
        CF::speak("Nobody", dyn::Value(c.text));
        EXPECT_EQ(lines(), c.shown) << c.text;
        // No time was given, so the box waits for a click.
        EXPECT_EQ(Cutscene::state().textboxes.back()->type, TextboxCommand::CLICKBOX);
    }
}

TEST_F(CutsceneFunctionsTest, SpeakTakesTheSpeakersLookAndVoiceAndATime) {
    CF::actor("Ann", 100, 200, 0xFF00FF, -200000, 0, "chat_nobody", "icons/ann");
    // Place, colour and voice all differ from the first Ann's, so any value left over from her
    // would show below.
    CF::actor("Ann", 300, 400, 0x00FF00, 0, 0, "chat_other", "");
    // A time above zero makes a timed box; the call further down passes 0 and gets a click box,
    // whose dismiss time reads -1.
    auto box = CF::speak("Ann", dyn::Value("Hi"), "shout", 2.5);
    EXPECT_EQ(box->x, 300) << "the second actor replaced the first";
    EXPECT_EQ(box->titlecol, 0x00FF00);
    EXPECT_EQ(box->type, TextboxCommand::TIMEDBOX);
    EXPECT_EQ(box->get_dismiss_in(), 2.5);
    // The event's name is the actor's voice with "_voice" added: chat_other becomes
    // chat_other_voice.
    EXPECT_TRUE(heard("chat_other_voice"));
    // A speaker without an actor is warned about and speaks titled, where speakers do.
    Cutscene::state().currentscriptname = "meeting";
    auto plain = CF::speak("Stranger", dyn::Value("Hi"), "none", 0);
    EXPECT_EQ(plain->type, TextboxCommand::CLICKBOX);
    EXPECT_EQ(plain->get_dismiss_in(), -1);
    EXPECT_EQ(plain->title, "Stranger");
    EXPECT_EQ(plain->x, StageSize::current().widthmid);
    EXPECT_EQ(plain->y, StageSize::current().heightmid + 400);
    EXPECT_EQ(plain->halign, lumenkit::AlignNames::CENTER);
    EXPECT_EQ(plain->valign, lumenkit::AlignNames::CENTER);
    EXPECT_NE(captured.text().find("Cutscene meeting: speaker \"Stranger\" has no actor; the "
                                   "speech is shown in the usual place."),
              std::string::npos);
}

// Unlike speak(), textbox() neither splits at bars, nor takes markers out, nor pads. An array
// gives one line per element, with the number 3 shown as "3", and a single value gives one line.
TEST_F(CutsceneFunctionsTest, TextboxShowsValuesAsTheyAre) {
    CF::textbox(5, 6, dyn::Value::array({dyn::Value("a|b"), dyn::Value(3)}), -200000, 0);
    EXPECT_EQ(lines(), (Strings{"a|b", "3"}));
    CF::textbox(5, 6, dyn::Value("{x}y"));
    EXPECT_EQ(lines(), Strings{"{x}y"});
}

TEST_F(CutsceneFunctionsTest, AnOverlongSpeechOrTextboxIsCutToWhatABoxHolds) {
    std::string huge;
    // The bar goes before every piece but the first, which makes exactly 30 lines of 400
    // characters, over both limits.
    for (int i = 0; i < 30; ++i) huge += (i ? "|" : "") + std::string(400, 'a');
    std::string accented;
    // Two bytes for one character, so 400 characters take 800 bytes.
    for (int i = 0; i < 400; ++i) accented += "\xC3\xA9";
    Cutscene::state().currentscriptname = "longwinded";
    CF::speak("Nobody", dyn::Value(huge));
    ASSERT_EQ(lines().size(), TextboxCommand::MAXLINES);
    EXPECT_EQ(lines().back(), std::string(TextboxCommand::MAXLINECHARS, 'a'));
    EXPECT_NE(captured.text().find("Cutscene longwinded: a speech is cut to 20 lines of 300 "
                                   "characters"),
              std::string::npos);
    // Cut by characters, never inside one.
    CF::textbox(5, 6, dyn::Value::array({dyn::Value(accented), dyn::Value("short")}));
    // 300 characters of two bytes are the first 600 bytes. A cut at 300 bytes would keep just 150
    // characters.
    EXPECT_EQ(lines(), (Strings{accented.substr(0, 2 * TextboxCommand::MAXLINECHARS), "short"}));
    // Two lines are well under the limit of 20, so the length of one line is enough to bring the
    // warning.
    EXPECT_NE(captured.text().find("A text box's text is cut to 20 lines"), std::string::npos);
}

TEST_F(CutsceneFunctionsTest, AMoodMovesZizaRavasBoxes) {
    // The expected places below are worked out from this middle: sly stands at +100, +300 from it,
    // very-thinking at -250, +50 and normal at -100, +200.
    StageSize::current().widthmid = 1920;
    StageSize::current().heightmid = 1080;
    // The mood is still returned when no such actor has been set up yet.
    EXPECT_EQ(CF::speakstatecheck(dyn::Value("{sly}Hello")), "sly") << "no speaker: no move";
    CF::actor("Ziza Rava");
    // A reference to the speaker object itself, so the loop sees a move only if it is made in
    // place, not by putting a new object in the map.
    const auto& z = *Cutscene::state().speakermap.at("Ziza Rava");
    struct Case {
        const char* text;
        const char* mood;
        double x, y;
    };
    // The second case has its marker in the second line, so the search for a mood must not stop at
    // the first bar.
    const Case cases[] = {{"{sly}Hello", "sly", 2020, 1380},
                          {"Well|{very-thinking}Hmm", "very-thinking", 1670, 1130},
                          {"{normal}Hi", "normal", 1820, 1280}};
    for (const Case& c : cases) {
        EXPECT_EQ(CF::speakstatecheck(dyn::Value(c.text)), c.mood);
        EXPECT_EQ(z.x, c.x) << c.text;
        EXPECT_EQ(z.y, c.y) << c.text;
    }
    // Without a marker the mood is empty and the place from the last case, 1820, stays.
    EXPECT_EQ(CF::speakstatecheck(dyn::Value("plain")), "");
    EXPECT_EQ(z.x, 1820) << "unmoved";
}

TEST_F(CutsceneFunctionsTest, PickDrawsOnceFromTheGamesGenerator) {
    lumenkit::Random::set_seed(std::int32_t{7});
    const dyn::Value list = dyn::Value::array({dyn::Value(1), dyn::Value(2), dyn::Value(3)});
    const dyn::Value first = CF::pick(list);
    // The same seed puts the generator back to where it was before CF::pick, so a direct draw must
    // give the same element. A pick from some other generator would not follow the seed.
    lumenkit::Random::set_seed(std::int32_t{7});
    const auto expected = lumenkit::Random::pick(list.asArray());
    EXPECT_EQ(dyn::Std::string(first), dyn::Std::string(*expected));
    // A value that is not a list throws instead of giving back null.
    EXPECT_THROW(CF::pick(dyn::Value(3)), std::exception);
}

TEST_F(CutsceneFunctionsTest, ChangebackgroundSetsAlphaEveryTimeAndLoadsOnce) {
    // The picture has to be on disk before the first changebackground(), which loads it for the
    // menu kind.
    picture("backgrounds/cutscenes/placeholder_bg", 64, 64, 0xFFFFFFFF);
    View::reset();
    CF::changebackground("menu_anything", 0.25);
    EXPECT_EQ(View::state().currentbackground, "menu_anything");
    EXPECT_EQ(View::state().backgrounds.count("menu_anything"), 1u);
    const auto shown = View::state().backgrounds.at("menu_anything").sprite;
    CF::changebackground("menu_anything", 0.5);
    EXPECT_EQ(View::state().scenealpha, 0.5);
    // Loading again would have made another sprite, so the same one shows that the second call
    // changed the alpha alone.
    EXPECT_EQ(View::state().backgrounds.at("menu_anything").sprite, shown) << "loaded once";
    CF::changebackground("sunset");
    EXPECT_EQ(View::state().currentbackground, "sunset") << "an unknown kind is only recorded";
    // Alpha left out means 1.0, not the 0.5 of the call before.
    EXPECT_EQ(View::state().scenealpha, 1.0);
    // A known kind whose picture is missing: unlike "sunset", the name is not kept but cleared,
    // and the log says why.
    CF::changebackground("combat_nowhere");
    EXPECT_EQ(View::state().currentbackground, "");
    EXPECT_NE(captured.text().find("Error: cannot find background \"combat_nowhere\""),
              std::string::npos);
}

TEST_F(CutsceneFunctionsTest, ImpactKnowsSixEmotionsInAnyCase) {
    CF::impact("ANGRY");
    EXPECT_TRUE(heard("impact_angry"));
    EXPECT_GT(Screen::state().shaketime, 0);
    // Cleared by hand, so that a zero after the unknown type shows it started no shake.
    Screen::state().shaketime = 0;
    CF::impact("bored");
    EXPECT_NE(captured.text().find("Error: No impact type \"bored\" found."), std::string::npos);
    EXPECT_EQ(Screen::state().shaketime, 0);
}

TEST_F(CutsceneFunctionsTest, SpritesTakeTheirFirstStateAndImageBackgroundsAnimateFromTwo) {
    picture("art/a", 8, 8, 0xFF0000FF);
    picture("art/b", 8, 8, 0x00FF00FF);
    View::reset();
    // Goes in front of the image names given later, so "a" is found as art/a.
    Cutscene::setdatapath("art/");
    const auto states = dyn::Value::object();
    // Builds the record a script would write for one state: {sprites: [names]}.
    const auto images = [](std::initializer_list<const char*> names) {
        dyn::Value r = dyn::Value::object();
        dyn::Array list;
        for (const char* n : names) list.emplace_back(n);
        r.asDict().set("sprites", dyn::Value::array(list));
        return r;
    };
    // "wave" goes in before "idle", so the first state is the first one added, not the first by
    // alphabet.
    states.asDict().set("wave", images({"a", "b"}));
    states.asDict().set("idle", images({"a"}));
    Cutscene::state().currentscriptname = "meeting";
    const auto sprite = CF::addsprite("ann", 3, states);
    EXPECT_EQ(sprite->currentstate, "wave");
    sprite->show("bow"); // a state it was not given: named with its sprite and cutscene
    EXPECT_NE(captured.text().find("Cutscene \"meeting\": sprite \"ann\" has no state \"bow\"."),
              std::string::npos);
    // The list grows to reach the layer asked for: layer 3 needs entries 0 to 3, which makes four.
    EXPECT_EQ(View::state().sprites.size(), 4u);
    const auto* wave =
        dynamic_cast<displayobjects::LumenkitSprite*>(sprite->sprites.at("wave").get());
    const auto* idle =
        dynamic_cast<displayobjects::LumenkitSprite*>(sprite->sprites.at("idle").get());
    // The casts give null for any other kind of sprite, so stop here before the pointers are used.
    ASSERT_TRUE(wave && idle);
    EXPECT_TRUE(wave->animated);
    EXPECT_FALSE(idle->animated);
    // With no states to choose from, the sprite is still made and its current state stays empty.
    EXPECT_TRUE(CF::addsprite("none", 0, dyn::Value::object())->currentstate.empty());
    // A name that climbs out of the art folder is refused with a line in the log.
    CF::addbackground("bg", images({"../../secret"}));
    EXPECT_NE(captured.text().find("Cutscene art refused"), std::string::npos);
}

// The six ways out, each by test mode, with the fade they start.
class CutsceneTransitions : public CutsceneFunctionsTest {
protected:
    // Clears what an earlier test may have left. Leftover starting choices would send startgame()
    // to the level-up screen, and a leftover floor would keep the error for a missing dungeon from
    // appearing.
    void SetUp() override {
        CutsceneFunctionsTest::SetUp();
        if (HasFatalFailure()) return;
        View::reset();
        states::LevelUpScreen::state().reset();
        elements::LevelProgress::state().reset();
        states::Dungeon::state().reset();
        ProgressTracking::state().endgamereport.clear();
    }
    // Fades until the screen shows again; the screens asked for on the way.
    Strings leave(void (*transition)(), bool testing) {
        // Set on each call, because most of the transitions take the flag down again.
        View::state().cutscenetestmode = testing;
        View::state().scenechanges.clear();
        transition();
        transition(); // dropped: a fade is under way
        // At most 600 frames, ten seconds of game time, so a fade that never finishes fails a
        // comparison instead of hanging the test.
        for (int i = 0; i < 600 && FadeControl::state().fademode != FadeControl::NONE; ++i) {
            step();
            // step() updates the host but not the fade, so the fade is moved on here, after the
            // frame's time has been set.
            FadeControl::update();
        }
        return View::state().scenechanges;
    }
};

TEST_F(CutsceneTransitions, EachGoesToItsScreenOnceOrToTheTitleInTestMode) {
    // Without a floor the ways into the dungeon end at the error screen, as the last test shows.
    states::Dungeon::state().floor.push_back(std::make_shared<elements::Floor>());
    struct Case {
        const char* name;
        void (*transition)();
        const char* normal;
        const char* testing;
        bool keepsflag;
    };
    const Case cases[] = {
        {"startgame", &CF::startgame, "states.Dungeon", "states.Title", false},
        {"startgamefromcutscene", &CF::startgamefromcutscene, "states.Dungeon", "states.Title",
         false},
        {"startfinaleepisode", &CF::startfinaleepisode, "states.FinaleCharacterSelection",
         "states.Title", false},
        {"returntotitle", &CF::returntotitle, "states.Title", "states.Title", true},
        // The checks always report the completed episode.
        {"gamecompletefromcutscene", &CF::gamecompletefromcutscene, "states.GameComplete",
         "states.Title", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leave(c.transition, false), Strings{c.normal}) << c.name;
        EXPECT_EQ(leave(c.transition, true), Strings{c.testing}) << c.name;
        // Read after the run in test mode: false means the transition itself took the flag down,
        // while returntotitle leaves it up.
        EXPECT_EQ(View::state().cutscenetestmode, c.keepsflag) << c.name;
    }
    // The credits and cutscene screens are registered by name as in the game, whichever
    // tests ran before: the credits change the screen through the cutscene's, in test mode too.
    states::Credits::reflection();
    View::reflection();
    // Kept out of the table because test mode leads to the credits here, not to the title.
    EXPECT_EQ(leave(&CF::endingcredits, true), Strings{"states.Credits"});
    EXPECT_TRUE(View::state().cutscenetestmode);
}

// A way out asked for while the screen is held black still leaves, once, and the screen
// stays covered until the next one is up.
TEST_F(CutsceneTransitions, AWayOutFromAScreenHeldBlackLeavesCovered) {
    FadeControl::cuttoblack();
    View::state().scenechanges.clear();
    CF::startfinaleepisode();
    CF::startfinaleepisode();
    bool uncovered = false;
    for (int i = 0; i < 600 && View::state().scenechanges.empty(); ++i) {
        const auto& f = FadeControl::state();
        // Looked at before each update: no fade at all, or a countdown already below its full
        // time, counts as the black giving way before the next screen was asked for.
        uncovered |= f.fademode == FadeControl::NONE || f.fadecountdown < f.currentfadetime;
        step();
        FadeControl::update();
    }
    // Two requests, one change of screen.
    EXPECT_EQ(View::state().scenechanges, Strings{"states.FinaleCharacterSelection"});
    EXPECT_FALSE(uncovered);
    EXPECT_EQ(FadeControl::state().fademode, FadeControl::BARIN) << "and fades in";
}

TEST_F(CutsceneTransitions, StartgameShowsTheStartingChoicesWhenThereAreSome) {
    // One empty entry is enough. No floor is added, so the choices come up even without a dungeon.
    elements::LevelProgress::state().initialchoices.resize(1);
    EXPECT_EQ(leave(&CF::startgame, false), Strings{"states.LevelUpScreen"});
}

TEST_F(CutsceneTransitions, ARunWithoutADungeonShowsTheErrorScreen) {
    EXPECT_TRUE(leave(&CF::startgamefromcutscene, false).empty());
    // One report, although leave() asks for the transition twice.
    ASSERT_EQ(reports(), 1);
    EXPECT_EQ(FadeControl::state().fademode, FadeControl::NONE) << "and fades back in";
}

} // namespace
