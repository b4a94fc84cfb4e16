/*
 * Drives the settings menu frame by frame with simulated key presses and wheel turns and reads
 * back its widgets, labels and saved flags. The fixture gives the process its own storage folder,
 * sets up sound channels and input, and starts the menu closed. A typical test names the current
 * scene with scene(), opens the menu with escapeframe() and then runs further frames after
 * changing the state. Loops call Settings::init() before each case, as ESCAPE would close a menu
 * that is still open.
 */
#include "support/game/UiFixture.h"

#include <filesystem>

#include "audio/AudioChannel.h"
#include "audio/AudioChannels.h"
#include "displayobjects/Button.h"
#include "displayobjects/LumenkitTextField.h"
#include "displayobjects/Print.h"
#include "elements/templates/CreditTemplate.h"
#include "game/data/Gamedata.h"
#include "game/data/Mods.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Scene.h"
#include "states/Combat.h"
#include "states/Dungeon.h"
#include "states/LanguageSelection.h"
#include "states/SceneSwitch.h"
#include "states/Settings.h"
#include "states/Title.h"
#include "states/ViewCutscene.h"

namespace {

using states::Settings;

class SettingsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        storage = std::filesystem::temp_directory_path() /
                  ("rollmire_settings_" + std::to_string(getpid()));
        std::filesystem::create_directories(storage);
        kit::sys::Storage::setFolder(storage.string());
        // All channels start at full volume, which the volume test relies on for its "100".
        for (int c = 0; c < 4; ++c) audio::AudioChannels::addchannel(c, 1.0);
        lumenkit::Input::init();
        Settings::state().reset();
        Settings::init();
    }
    void TearDown() override {
        Settings::init();
        Settings::state().reset();
        lumenkit::Input::teardown();
        lumenkit::Scene::state().reset();
        audio::AudioChannels::state().reset();
        Gamedata::state().credits.clear();
        Mods::state().reset();
        // Storage lets go of the folder before it is deleted.
        kit::sys::Storage::reset();
        std::filesystem::remove_all(storage);
        UiFixture::TearDown();
    }
    // The current scene is the screen of that name.
    static void scene(const std::string& name) {
        states::Title::reflection();
        states::LanguageSelection::reflection();
        states::Combat::reflection();
        states::Dungeon::reflection();
        states::ViewCutscene::reflection();
        const dyn::Class* cls = states::SceneSwitch::find(name);
        ASSERT_NE(cls, nullptr) << name;
        auto& s = lumenkit::Scene::state();
        s.scenelist = {dyn::Value::ofClass(cls)};
        s.currentscene = 0;
    }
    // Sends the key through the event pump, as a real press would come, and updates the input so
    // that the press counts for the next frame.
    static void escape() {
        kit::app::Event e;
        e.type = kit::app::EventType::KeyDown;
        e.keyCode = 27;
        kit::app::EventPump::shared().dispatch(e);
        lumenkit::Input::update();
    }
    // Releases the key, so that the next escapeframe() is a new press and not a key still held.
    static void keyup() {
        kit::app::Event e;
        e.type = kit::app::EventType::KeyUp;
        e.keyCode = 27;
        kit::app::EventPump::shared().dispatch(e);
        lumenkit::Input::update();
    }
    // A frame in which ESCAPE goes down; whether the screen underneath saw it.
    bool escapeframe() {
        escape();
        bool seen = false;
        // The callback stands in for the screen under the menu and asks for the key as a screen
        // would.
        frame([&] { seen = lumenkit::Input::justpressed(lumenkit::Key::ESCAPE); });
        keyup();
        return seen;
    }
    // Gives an empty string if the print or its text field does not exist.
    static std::string printed(const Settings::PrintPtr& p) {
        return p && p->textfield ? p->textfield->get_text() : std::string();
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
    // Counted while the menu is open, so that the later comparison covers only what closing it
    // writes.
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
    const double cx = 1920;
    const auto& g = ExtendedGui::state();
    for (const Case c : {Case{"states.Title", false}, Case{"states.ViewCutscene", false},
                         Case{"states.Combat", true}, Case{"states.Dungeon", true}}) {
        // Closes the menu left open by the previous case; without this ESCAPE would close it
        // instead of opening it.
        Settings::init();
        scene(c.scene);
        escapeframe();
        const auto& b = Settings::state().button;
        // The number of buttons does not depend on the scene. Only the created mark of the second
        // one tells whether it is offered.
        ASSERT_EQ(b.size(), 5u) << c.scene;
        EXPECT_EQ(b[1]->created, c.back) << c.scene;
        // Alone, the first button is centred on 1920. Beside a second one it moves left until its
        // right edge is halfbuttonwidth / 2 short of the centre.
        EXPECT_DOUBLE_EQ(b[0]->x, c.back ? cx - g.buttonwidth - g.halfbuttonwidth / 2.0
                                         : cx - g.halfbuttonwidth)
            << c.scene;
    }
}

TEST_F(SettingsTest, AnimationSpeedNamesAtTheirEdges) {
    // The lower edges belong to the faster name: 0.875 is still "Very Fast" and 0.87 is "Fast";
    // 0.625 is "Medium" and 0.6 is "Slow".
    const std::pair<double, const char*> cases[] = {
        {1.0, "Very Fast"}, {0.875, "Very Fast"}, {0.87, "Fast"}, {0.75, "Fast"},
        {0.625, "Medium"},  {0.6, "Slow"},        {0.5, "Slow"}};
    scene("states.Combat");
    escapeframe();
    for (const auto& [speed, name] : cases) {
        EXPECT_EQ(Settings::animationspeedname(speed), name) << speed;
        Settings::state().animationspeed = speed;
        // The label is rewritten during a frame. The slider is drawn in the same frame and must
        // not snap the speed to a step of its own.
        frame();
        EXPECT_EQ(printed(Settings::state().animationspeedlabel),
                  std::string("Combat Animation: ") + name);
        EXPECT_DOUBLE_EQ(Settings::state().animationspeed, speed) << "the slider keeps it";
    }
}

TEST_F(SettingsTest, AVolumeRowShowsTheTruncatedPercentage) {
    scene("states.Combat");
    // Rounding would show 51 and 100 for these two volumes; cutting off gives 50 and 99.
    audio::AudioChannels::getchannel(1).set_volume(0.505);
    audio::AudioChannels::getchannel(3).set_volume(0.999);
    escapeframe();
    // Channel c has its label at index 2c and its number at 2c + 1, so channel 3's number is
    // text[7].
    const auto& text = Settings::state().text;
    EXPECT_EQ(printed(text[2]), "Music volume:");
    EXPECT_EQ(printed(text[3]), "50");
    EXPECT_EQ(printed(text[7]), "99");
    EXPECT_EQ(printed(text[1]), "100");
}

TEST_F(SettingsTest, TheVersionLineNamesRendererAndMods) {
    EXPECT_EQ(Settings::buildpart(32, "GL", {"a", "b"}), "32-bit, GL (mods: a,b)");
    EXPECT_EQ(Settings::buildpart(64, "GL", {}), "64-bit, GL");
    // The version text decides between "GL" and "ANGLE" for the OpenGL types. The software
    // renderers share "SW", and an unlisted type gives an empty name.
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
    EXPECT_EQ(line.rfind("[80%]", 0), 0u) << line;
    EXPECT_NE(line.find("21-08-2019, "), std::string::npos) << line;
    // The number of bits depends on the build that runs the test, so only the text after it is
    // checked.
    EXPECT_NE(line.find("-bit, "), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with(" (mods: a,b)")) << line;
}

TEST_F(SettingsTest, OnlyTheReadOutPagesLeaveTheInputToTheScreen) {
    const std::pair<const char*, bool> pages[] = {
        {"", true}, {"credits", true}, {"progress", true}, {"sound", false}, {"cards", false}};
    scene("states.Combat");
    for (const auto& [page, suppressed] : pages) {
        Settings::init();
        Settings::state().showdebuginfo = page;
        escapeframe();
        ASSERT_TRUE(Settings::state().showsettingsmenu) << page;
        bool underneath = false;
        // Asked from inside the frame, where the screen underneath would ask. True means that the
        // menu holds the input back.
        frame([&] { underneath = lumenkit::Input::suppress(); });
        EXPECT_EQ(underneath, suppressed) << page;
    }
}

TEST_F(SettingsTest, TheCreditsScrollStaysWithinTheRecords) {
    // Ten records fit on the page, so the furthest position is records - 10: 15 records stop at 5
    // although the wheel turns 9 times. With 10 or fewer nothing scrolls, and turning up from the
    // start stays at 0.
    struct Case {
        int records;
        int wheel;
        int steps;
        double position;
    };
    scene("states.Title");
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
            // The wheel is set again before each frame, so that every frame sees a turn.
            lumenkit::Mouse::state().mousewheel = c.wheel;
            frame();
        }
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
    // Run after the other tool on purpose: it has to overwrite the flags just written, "7" with
    // "0" and "true" with "false". Flag values are kept as text.
    Settings::firstmilestone();
    EXPECT_EQ(Savedata::checkflagvalue("jesterquest"), "0");
    EXPECT_EQ(Savedata::checkflagvalue("tutorialcomplete"), "false");
    EXPECT_TRUE(Savedata::state().requestsaveatnextfade);
}

TEST_F(SettingsTest, TheProgressEditorScrollsWithinItsRange) {
    scene("states.Title");
    Settings::state().showdebuginfo = "progress2";
    escapeframe();
    // The second move starts where the first ended. Seventy frames are more than the 60 positions,
    // so both ends are pushed against and must hold.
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

} // namespace
