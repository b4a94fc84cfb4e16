#include "support/game/UiFixture.h"

#include <filesystem>

#include "audio/AudioChannel.h"
#include "audio/AudioChannels.h"
#include "audio/SoundHistory.h"
#include "displayobjects/widgets/Button.h"
#include "displayobjects/widgets/LumenkitTextField.h"
#include "displayobjects/widgets/Print.h"
#include "elements/templates/CreditTemplate.h"
#include "elements/turns/CombatCommand.h"
#include "game/art/Art.h"
#include "game/config/AnimationPace.h"
#include "game/data/Gamedata.h"
#include "game/data/Mods.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Audio.h"
#include "lumenkit/Scene.h"
#include "lumenkit/Sound.h"
#include "states/fight/Combat.h"
#include "states/dungeon/Dungeon.h"
#include "states/frontend/LanguageSelection.h"
#include "states/frontend/SceneSwitch.h"
#include "states/options/Settings.h"
#include "states/frontend/Title.h"
#include "states/viewers/ViewCutscene.h"

namespace {

using states::Settings;

class SettingsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The process id in the folder name keeps two test processes running at once from writing
        // into each other's saves, and lets TearDown delete the whole folder.
        storage = std::filesystem::temp_directory_path() /
                  ("rollmire_settings_" + std::to_string(getpid()));
        std::filesystem::create_directories(storage);
        kit::sys::Storage::setFolder(storage.string());
        // Channels 0 to 3 start at full volume. The volume test changes only 1 and 3 and counts on
        // the rest staying at 1.0.
        for (int c = 0; c < 4; ++c) audio::AudioChannels::addchannel(c, 1.0);
        lumenkit::Input::init();
        Settings::state().reset();
        Settings::init();
    }
    void TearDown() override {
        // The state cleared here outlives a single test: credits, scene list or sounds left behind
        // would show up in the next one. The folder is removed only after Storage has been reset.
        Settings::init();
        lumenkit::Input::teardown();
        lumenkit::Scene::state().reset();
        Gamedata::state().credits.clear();
        lumenkit::Sound::state().reset();
        kit::sys::Storage::reset();
        std::filesystem::remove_all(storage);
        UiFixture::TearDown();
    }
    // The current scene is the screen of that name.
    static void scene(const std::string& name) {
        // scene() finds a screen by its name at run time, so reflection() is called first on each
        // of the five screens that the cases name. A new case with another screen needs its line
        // here too.
        states::Title::reflection();
        states::LanguageSelection::reflection();
        states::Combat::reflection();
        states::Dungeon::reflection();
        states::ViewCutscene::reflection();
        const dyn::Class* cls = states::SceneSwitch::find(name);
        // A failed ASSERT returns from this helper only. The calling test runs on with the
        // previous scene list, and the name in the message tells which lookup failed.
        ASSERT_NE(cls, nullptr) << name;
        auto& s = lumenkit::Scene::state();
        s.scenelist = {dyn::Value::ofClass(cls)};
        s.currentscene = 0;
    }
    static void escape() { keyevent(27, true); }
    static void keyup() { keyevent(27, false); }
    // A frame in which that key goes down, then its release.
    void pressframe(int code) {
        // The release comes after the frame, so the frame sees the key down and the next call
        // starts from a key that is up and counts as a fresh press.
        keyevent(code, true);
        frame();
        keyevent(code, false);
    }
    // A frame in which ESCAPE goes down; whether the screen underneath saw it.
    bool escapeframe() {
        escape();
        bool seen = false;
        // The callback stands in for the screen under the menu. Asking justpressed() there, and
        // not after the frame, shows whether the menu took the press before the screen could see
        // it.
        frame([&] { seen = lumenkit::Input::justpressed(lumenkit::Key::ESCAPE); });
        keyup();
        return seen;
    }
    static std::string printed(const Settings::PrintPtr& p) {
        // A label that was never made reads as empty text, so a comparison fails with a message
        // where a null pointer would have crashed.
        return p && p->textfield ? p->textfield->get_text() : std::string();
    }
    // The text and colour of a read-out's pooled line (empty text when never printed).
    static std::pair<std::string, int> pooledline(const std::string& id) {
        const auto& p = Art::gettextfield(id);
        if (!p.textfield) return {"", 0};
        return {p.textfield->get_text(), p.textfield->get_col()};
    }
    // A sound instance that is playing (or free) under that name.
    static std::shared_ptr<lumenkit::Audio> sound(const std::string& name, bool pooled,
                                                  bool playing = true) {
        // The flag is shared by all sounds, so it is raised only around this one create() and
        // lowered at once; otherwise a later unpooled sound would start out marked as pooled. A
        // pooled sound is also put into the pool's list by hand, which is where the read-out's
        // pool rows are expected to find it.
        lumenkit::Sound::state().addtopool = pooled;
        auto a = lumenkit::Audio::create(name);
        lumenkit::Sound::state().addtopool = false;
        if (pooled) lumenkit::Sound::state().audiopool.audiolist.push_back(a);
        a->set_free(!playing);
        return a;
    }
    std::filesystem::path storage;
};

TEST_F(SettingsTest, EscapeOpensAndClosesExceptOnLanguageSelection) {
    scene("states.LanguageSelection");
    EXPECT_TRUE(escapeframe()) << "the language screen keeps its ESCAPE";
    EXPECT_FALSE(Settings::state().showsettingsmenu);
    scene("states.Dungeon");
    EXPECT_FALSE(escapeframe()) << "the opening press is taken from the screen";
    EXPECT_TRUE(Settings::state().showsettingsmenu);
    EXPECT_TRUE(Settings::state().settingsmenuready);
    // Taken between the opening and the closing press, so that only writes made by closing can
    // raise the count.
    const int writes = Savedata::state().writes;
    EXPECT_TRUE(escapeframe()) << "the closing press reaches the screen";
    EXPECT_FALSE(Settings::state().showsettingsmenu);
    EXPECT_FALSE(Settings::state().settingsmenuready) << "closed: the widgets are gone";
    EXPECT_GT(Savedata::state().writes, writes) << "closing saves the settings";
}

TEST_F(SettingsTest, BackToTitleIsOfferedByScene) {
    struct Case {
        const char* scene;
        bool back;
    };
    const auto& g = ExtendedGui::state();
    for (const Case c : {Case{"states.Title", false}, Case{"states.ViewCutscene", false},
                         Case{"states.Combat", true}, Case{"states.Dungeon", true}}) {
        // Closes the menu left open by the previous case. Without it the next ESCAPE would close
        // the menu, and the button checks would find no widgets.
        Settings::init();
        scene(c.scene);
        escapeframe();
        // Under the panel's middle, the stage's on every screen, the title's too.
        const auto panel = Settings::optionspanel(false);
        const double cx = panel.x + panel.width / 2;
        EXPECT_EQ(cx, 1920) << c.scene;
        const auto& b = Settings::state().button;
        // The back button keeps its place at index 1 even where it is not offered; only its
        // created flag differs. The size check also guards the indexing below.
        ASSERT_EQ(b.size(), 5u) << c.scene;
        EXPECT_EQ(b[1]->created, c.back) << c.scene;
        // Alone, the first button is centred; with the back button beside it, it moves left. For a
        // width of 400 and a half width of 200 its left edge is 1920 - 200 = 1720 alone, and 1920
        // - 400 - 100 = 1420 as one of two, so it ends 100 short of the middle. Dividing by 2.0
        // keeps the fraction of an odd half width.
        EXPECT_DOUBLE_EQ(b[0]->x, c.back ? cx - g.buttonwidth - g.halfbuttonwidth / 2.0
                                         : cx - g.halfbuttonwidth)
            << c.scene;
    }
}

TEST_F(SettingsTest, AnimationSpeedNamesAtTheirEdges) {
    // The values sit on and just under the edges: 0.875 is still "Very Fast" while 0.87 drops to
    // "Fast", and 0.625 is "Medium" while 0.6 is already "Slow".
    const std::pair<double, const char*> cases[] = {
        {1.0, "Very Fast"}, {0.875, "Very Fast"}, {0.87, "Fast"}, {0.75, "Fast"},
        {0.625, "Medium"},  {0.6, "Slow"},        {0.5, "Slow"}};
    scene("states.Combat");
    escapeframe();
    for (const auto& [speed, name] : cases) {
        EXPECT_EQ(Settings::animationspeedname(speed), name) << speed;
        // The speed is changed from outside while the menu is open. The next frame has to show the
        // new name and leave the number as it is: 0.87 must not be snapped to a nearby slider
        // step.
        AnimationPace::current().animationspeed = speed;
        frame();
        EXPECT_EQ(Settings::animationspeedtext(speed), std::string("Combat Animation: ") + name);
        // The phrase's words above the slider, the pace's name past its end.
        EXPECT_EQ(printed(Settings::state().animationspeedlabel), "Combat Animation:");
        EXPECT_EQ(printed(Settings::state().text[9]), name);
        EXPECT_DOUBLE_EQ(AnimationPace::current().animationspeed, speed) << "the slider keeps it";
    }
}

TEST_F(SettingsTest, AVolumeRowShowsTheTruncatedPercentage) {
    scene("states.Combat");
    // Both values would come out differently if rounded up: 0.505 is 50.5 percent and must show
    // 50, 0.999 is 99.9 percent and must show 99, not 100. The caption and its number are separate
    // texts, so channel 1 has its caption in text[2] and its number in text[3].
    audio::AudioChannels::getchannel(1).set_volume(0.505);
    audio::AudioChannels::getchannel(3).set_volume(0.999);
    escapeframe();
    const auto& text = Settings::state().text;
    EXPECT_EQ(printed(text[2]), "Music volume:");
    EXPECT_EQ(printed(text[3]), "50");
    EXPECT_EQ(printed(text[7]), "99");
    EXPECT_EQ(printed(text[1]), "100");
}

TEST_F(SettingsTest, TheVersionLineNamesRendererAndMods) {
    EXPECT_EQ(Settings::buildpart(32, "GL", {"a", "b"}), "32-bit, GL (mods: a,b)");
    EXPECT_EQ(Settings::buildpart(64, "GL", {}), "64-bit, GL");
    // Type names arrive in mixed case, and two different types can share a name, as "CAIRO" and
    // "canvas" do. For "dom" the result is empty text, not an error.
    const std::tuple<const char*, const char*, const char*> renderers[] = {
        {"OpenGL", "4.5 Mesa", "GL"},
        {"opengles", "OpenGL ES 3.0 (ANGLE 2.1)", "ANGLE"},
        {"CAIRO", "", "SW"},
        {"canvas", "", "SW"},
        {"dom", "", ""}};
    for (const auto& [type, version, name] : renderers)
        EXPECT_EQ(Settings::renderername(type, version), name) << type;
    Mods::state().active = {"a", "b"};
    scene("states.Combat");
    escapeframe();
    const std::string line = printed(Settings::state().versioninfotext[0]);
    // In the face's full size: no size markup before the version.
    EXPECT_EQ(line.rfind(BuildConfig::versionnumber, 0), 0u) << line;
    EXPECT_NE(line.find("21-08-2019, "), std::string::npos) << line;
    EXPECT_NE(line.find("-bit, "), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(" (mods: a,b)")) << line;
}

TEST_F(SettingsTest, OnlyTheReadOutPagesLeaveTheInputToTheScreen) {
    // The flag says whether the screen below loses its input. The plain menu, the credits and the
    // progress page take it; the sound and cards pages leave it, so the game can be played while
    // they are watched.
    const std::pair<const char*, bool> pages[] = {
        {"", true}, {"credits", true}, {"progress", true}, {"sound", false}, {"cards", false}};
    scene("states.Combat");
    for (const auto& [page, suppressed] : pages) {
        Settings::init();
        Settings::state().showdebuginfo = page;
        escapeframe();
        ASSERT_TRUE(Settings::state().showsettingsmenu) << page;
        bool underneath = false;
        // Asked inside the frame, because suppression matters at the moment the screen would read
        // its input. This is a second frame, after the one that opened the menu.
        frame([&] { underneath = lumenkit::Input::suppress(); });
        EXPECT_EQ(underneath, suppressed) << page;
    }
}

TEST_F(SettingsTest, TheCreditsScrollStaysWithinTheRecords) {
    struct Case {
        int records;
        int wheel;
        int steps;
        double position;
    };
    scene("states.Title");
    // Ten records fit without scrolling, so the furthest position is the record count less ten,
    // and never below 0. With 15 records, nine notches down stop at 5, and nine notches up from
    // the top stay at 0.
    for (const Case c :
         {Case{4, -1, 3, 0}, Case{10, -1, 3, 0}, Case{15, -1, 9, 5}, Case{15, 1, 9, 0}}) {
        Gamedata::state().credits.clear();
        for (int i = 0; i < c.records; ++i) {
            auto credit = elements::templates::CreditTemplate::alloc();
            credit->name = "Name" + std::to_string(i);
            credit->category = "Art";
            credit->role = "Art";
            Gamedata::state().credits.push_back(credit);
        }
        Settings::init();
        Settings::state().showdebuginfo = "credits";
        escapeframe();
        for (int i = 0; i < c.steps; ++i) {
            // Set again before each frame, so every step counts as a notch whether or not the
            // frame uses the value up.
            lumenkit::Mouse::state().mousewheel = c.wheel;
            frame();
        }
        // A notch left over here would reach the opening frame of the next case and shift its
        // result.
        lumenkit::Mouse::state().mousewheel = 0;
        EXPECT_DOUBLE_EQ(Settings::state().creditsscrollposition, c.position)
            << c.records << " records, wheel " << c.wheel;
    }
}

TEST_F(SettingsTest, TheProgressToolsWriteTheirFlags) {
    Settings::allbutchallenges();
    EXPECT_EQ(Savedata::checkflagvalue("jesterquest"), "7");
    EXPECT_EQ(Savedata::checkflagvalue("numberofgames"), "0");
    EXPECT_EQ(Savedata::checkflagvalue("challenge_perfectwin"), "false");
    EXPECT_EQ(Savedata::checkflagvalue("tutorialcomplete"), "true");
    // Runs on top of the flags written above, so it has to overwrite them: jesterquest goes from
    // "7" back to "0" and tutorialcomplete from "true" to "false". Flag values are compared as
    // text, numbers included.
    Settings::firstmilestone();
    EXPECT_EQ(Savedata::checkflagvalue("jesterquest"), "0");
    EXPECT_EQ(Savedata::checkflagvalue("tutorialcomplete"), "false");
    EXPECT_TRUE(Savedata::state().requestsaveatnextfade);
}

TEST_F(SettingsTest, TheProgressEditorScrollsWithinItsRange) {
    scene("states.Title");
    Settings::state().showdebuginfo = "progress2";
    escapeframe();
    // The order matters. 70 notches down run past the end and stop at 60; the second pass starts
    // from that 60 and runs back past the top to 0.
    const std::pair<int, double> moves[] = {{-1, 60}, {1, 0}};
    for (const auto& [wheel, end] : moves) {
        for (int i = 0; i < 70; ++i) {
            lumenkit::Mouse::state().mousewheel = wheel;
            frame();
        }
        EXPECT_DOUBLE_EQ(Settings::state().progressscrollposition, end) << wheel;
    }
    lumenkit::Mouse::state().mousewheel = 0;
}

TEST_F(SettingsTest, TheDeveloperKeysSwitchReadOutsOnlyWhenBuiltIn) {
    // The codes are the function keys, with the F number being the code less 111: 113 is F2, 116
    // is F5 and 112 is F1, which goes back to the plain menu.
    const std::pair<int, const char*> keys[] = {
        {113, "sound"}, {114, "cards"}, {115, "combatstate"}, {116, "equipment"}, {112, ""}};
    scene("states.Combat");
    escapeframe();
    for (const bool built : {false, true}) {
        BuildConfig::state().show_debugreadouts = built;
        for (const auto& [code, page] : keys) {
            // None of the tested keys leads to "credits", so finding it unchanged proves that the
            // key was ignored. The sound history is refilled as well, since an earlier F1 may have
            // emptied it.
            Settings::state().showdebuginfo = "credits";
            audio::SoundHistory::current().fullaudiohistory = {"sfx/bell"};
            pressframe(code);
            const auto& s = Settings::state();
            EXPECT_EQ(s.showdebuginfo, built ? page : "credits") << "F" << code - 111;
            EXPECT_TRUE(s.showsettingsmenu) << "F" << code - 111;
            // Empty is expected in one of the ten combinations only: read-outs built in and F1
            // pressed. Other keys must leave the history alone.
            EXPECT_EQ(audio::SoundHistory::current().fullaudiohistory.empty(), built && code == 112)
                << "only F1 starts over";
        }
    }
}

TEST_F(SettingsTest, AReadOutWithoutItsSubjectDrawsOnlyItsBackground) {
    scene("states.Dungeon");
    for (const char* page : {"cards", "combatstate", "equipment"}) {
        Settings::init();
        Settings::state().showdebuginfo = page;
        escapeframe();
        frame();
        // The read-outs print through this pool of named lines, so an empty map means that no row
        // was printed during either frame.
        EXPECT_EQ(Art::state().textfieldmap.size(), 0u) << page;
        EXPECT_TRUE(Settings::state().settingsmenuready) << page;
    }
    // The menu still shows "equipment", the last page of the loop. Now a fight is on and it is the
    // monster's turn, but there is no monster to list equipment for.
    states::Combat::state().combatmode = true;
    states::Combat::state().turn = "monster";
    frame();
    EXPECT_EQ(Art::state().textfieldmap.size(), 0u) << "no monster: no equipment rows";
}

TEST_F(SettingsTest, TheCombatReadOutMarksTheHeadOfTheQueue) {
    struct Case {
        double delay;
        int commands;
        const char* first;
    };
    auto& c = states::Combat::state();
    c.combatmode = true;
    // One command already carried out. It must stay listed in all three cases, whatever the queue
    // holds.
    c.commandqueuehistory = {std::make_shared<elements::CombatCommand>("monsterturn", "end")};
    scene("states.Combat");
    Settings::state().showdebuginfo = "combatstate";
    escapeframe();
    // The head of the queue is "Next" while a delay is still running and "Current" once the delay
    // is 0. An empty queue prints a message in that same first row.
    for (const Case k : {Case{0.5, 2, "Next -> playerturn"}, Case{0, 2, "Current -> playerturn"},
                         Case{0, 0, "(Command Queue is empty)"}}) {
        c.queuedelay = k.delay;
        c.commandqueue.clear();
        for (int i = 0; i < k.commands; ++i)
            c.commandqueue.push_back(
                std::make_shared<elements::CombatCommand>("playerturn", std::to_string(i)));
        frame();
        EXPECT_EQ(pooledline("combatqueue0").first.rfind(k.first, 0), 0u)
            << pooledline("combatqueue0").first;
        // Only the head carries an arrow, so the second row must have none. With an empty queue
        // there is no second row to look at.
        if (k.commands > 1) {
            EXPECT_EQ(pooledline("combatqueue1").first.find("->"), std::string::npos);
        }
        EXPECT_NE(pooledline("combatqueuehistory0").first.find("monsterturn"), std::string::npos);
    }
}

TEST_F(SettingsTest, TheSoundReadOutKeepsAHistoryOfWhatPlayed) {
    auto& history = audio::SoundHistory::current();
    // After two sounds the list is bell, old, newest first. Hearing old again moves it up without
    // a second entry, which gives old, bell.
    history.heard("sfx/old");
    history.heard("sfx/bell");
    history.heard("sfx/old");
    EXPECT_EQ(history.fullaudiohistory, (std::vector<std::string>{"sfx/old", "sfx/bell"}))
        << "a sound heard again moves to the front";
    // Three pooled sounds, of which tick is free, and one unpooled. The pool therefore counts 2
    // while playing is asked for and 3 with showall, and the music appears only in the other list.
    auto bell = sound("sfx/bell", true);
    auto tick = sound("sfx/tick", true, false);
    auto fresh = sound("sfx/new", true);
    auto music = sound("music/theme", false);
    EXPECT_EQ(Settings::debugaudiopool().size(), 2u);
    EXPECT_EQ(Settings::debugaudiopool(true).size(), 3u) << "every instance with showall";
    ASSERT_EQ(Settings::debugaudiolist().size(), 1u);
    EXPECT_EQ(Settings::debugaudiolist()[0], music->toString());
    scene("states.Combat");
    Settings::state().showdebuginfo = "sound";
    escapeframe();
    // Opening the page records what is playing. sfx/new was unknown and goes to the front;
    // sfx/bell plays too, but is already listed and keeps its last place. The free tick and the
    // unpooled music are not added.
    EXPECT_EQ(audio::SoundHistory::current().fullaudiohistory,
              (std::vector<std::string>{"sfx/new", "sfx/old", "sfx/bell"}));
    EXPECT_EQ(pooledline("audiopoolheading").first, "[yellow]Sound pool (2):");
    EXPECT_EQ(pooledline("audiopool0").first, bell->toString());
    EXPECT_EQ(pooledline("audiopool1").first, fresh->toString());
    // The row number is the place in the history. Row 1 is sfx/old, which is not playing and is
    // printed in grey; row 0 is sfx/new, which already stands among the pool rows, so its line
    // stays empty.
    EXPECT_EQ(pooledline("fullaudiohistory1"), (std::pair<std::string, int>{"sfx/old", 0xBBBBBB}))
        << "what no longer plays is greyed";
    EXPECT_EQ(pooledline("fullaudiohistory0").first, "") << "what plays is not repeated";
    EXPECT_EQ(pooledline("audiolist0").first, music->toString());
    // Starts as true so that the check fails if the callback is never run.
    bool underneath = true;
    frame([&] { underneath = lumenkit::Input::suppress(); });
    EXPECT_FALSE(underneath) << "the game keeps its input";
}

} // namespace
