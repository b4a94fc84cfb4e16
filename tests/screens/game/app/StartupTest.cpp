/*
 * Drives the program from class registration through the loading screen to the title, and out
 * again through the exit listeners, without a real start. The tests set the first scene and step
 * the scene system by hand, so they can stop or raise a signal between two steps. Scenes, build
 * options, saves and exit listeners are shared state: a test that starts up more than once resets
 * them between passes, and the fixture clears the rest at the end.
 */
#include "support/game/GameFixture.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "audio/SoundAssets.h"
#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "game/app/Bootstrap.h"
#include "game/app/Main.h"
#include "game/app/ManifestResources.h"
#include "game/saves/Savedata.h"
#include "kit/app/Loading.h"
#include "kit/app/QuitSignal.h"
#include "kit/app/Window.h"
#include "kit/sys/BaseFolder.h"
#include "kit/sys/CrashLog.h"
#include "kit/sys/MessageBox.h"
#include "kit/sys/Storage.h"
#include "lumenkit/Core.h"
#include "lumenkit/Gfx.h"
#include "lumenkit/Scene.h"
#include "utils/DesktopFile.h"
#include "game/locale/MissingTranslations.h"
#include "states/frontend/LoadStuff.h"
#include "states/frontend/Title.h"

namespace {

class StartupTest : public GameFixture {
protected:
    // Start-up installs the crash log and fills the scene and core states, all of which would
    // reach into the next test. They are undone before the base fixture takes down its own part.
    void TearDown() override {
        kit::sys::CrashLog::uninstall();
        kit::sys::Storage::reset();
        lumenkit::Scene::state().reset();
        lumenkit::Core::state().reset();
        GameFixture::TearDown();
    }
};

TEST_F(StartupTest, MainInitRunsTheSequenceToTheLoadingScreen) {
    kit::sys::Storage::setFolder(install.string() + "/storage");
    // Has to be on disk before the scene starts, because the modding options are read during
    // start-up; the cheat flags checked below come from it.
    file("data/text/modsettings.json", R"({"enable press p to take damage": true})");
    ApplicationMain::registerclasses();
    lumenkit::Scene::state().firstscene = &Main::reflection();
    lumenkit::Scene::init();
    EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::LoadStuff::reflection());
    // Counts how often the loading screen was entered, so a second start of the same scene would
    // show as 2.
    EXPECT_EQ(states::LoadStuff::state().inits, 1);
    EXPECT_TRUE(kit::sys::CrashLog::installed());
    EXPECT_EQ(lumenkit::Gfx::get_linethickness(), 8);
    // Game.init ran, and read the modding options before the loading screen.
    EXPECT_EQ(Game::ui().backgroundcol, 0x1D456D);
    EXPECT_TRUE(BuildConfig::state().cheat_pressPtotakedamage);
    EXPECT_TRUE(Game::ui().cheatsactive);
    EXPECT_EQ(ApplicationMain::state().exitlisteners.size(), 1u);
}

// A developer build that asks for the translation coverage report gets it once the loading
// screen has the data and the title screen comes up; a play build never writes it.
TEST_F(StartupTest, TheTitleScreenWritesTheCoverageReportOnlyWhenAsked) {
    kit::sys::Storage::setFolder(install.string() + "/storage");
    const std::string desktop = install.string() + "/desktop";
    std::filesystem::create_directories(desktop);
    utils::DesktopFile::setfolder(desktop);
    // The loading screen stays on a missing sound table.
    for (const char* table : {"new_soundevents.json", "soundvolumes.json", "equipmentsounds.json"})
        file(std::string("data/soundstuff/") + table, "{}");
    ApplicationMain::registerclasses();
    // The pass without the report must come first: the file written by the other pass would still
    // lie in the folder and make the check for its absence fail.
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        // Without these resets the second pass would begin with the scenes and title left by the
        // first, not with a fresh start.
        lumenkit::Scene::state().reset();
        states::Title::state().reset();
        BuildConfig::state().generate_checkformissingtranslations = asked;
        lumenkit::Scene::state().firstscene = &Main::reflection();
        lumenkit::Scene::init();
        // A language chosen before: the loading screen's first frame opens the title.
        Savedata::state().languageselected = true;
        Savedata::savelanguagesettings();
        lumenkit::Scene::update();
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass(), &states::Title::reflection());
        EXPECT_TRUE(logged("cannot find \"data/text/credits.csv\"")) << "no game data loaded";
        EXPECT_EQ(std::filesystem::exists(desktop + "/missingtranslations.csv"), asked);
    }
    // The folder setting and the collected translations are not covered by this fixture's own
    // clean-up, so they are put back here.
    utils::DesktopFile::setfolder("");
    utils::MissingTranslations::state().reset();
}

TEST_F(StartupTest, QuitLogsSavesAndEndsWithZero) {
    std::vector<std::string> order;
    Savedata::saveprogress();
    Savedata::saveenemylastwordsprogress();
    ApplicationMain::onexit([&](int) { order.push_back("clean-up"); });
    // Listeners run in the order they were added, and this one ends the chain. "clean-up" before
    // it is recorded, "after the end" is not, and the 7 passed to the exit comes back as 0.
    ApplicationMain::onexit(Main::quithook);
    ApplicationMain::onexit([&](int) { order.push_back("after the end"); });
    EXPECT_EQ(ApplicationMain::exit(7), 0);
    EXPECT_TRUE(logged("Quit, saving data before closing"));
    EXPECT_EQ(order, (std::vector<std::string>{"clean-up"}));
    for (const char* slot : {"rollmire", "enemyprogress", "rollmirelanguage", "rollmiresettings"})
        EXPECT_TRUE(std::filesystem::exists(Savedata::fname(slot))) << slot;
    EXPECT_FALSE(Savedata::state().requestsaveatnextfade);
    EXPECT_FALSE(Savedata::state().requestsaveenemylastwordprogressatnextfade);
    // Without the quit hook the exit code stands.
    ApplicationMain::state().reset();
    EXPECT_EQ(ApplicationMain::exit(1), 1);
}

// A quit asked for by signal while the game loads stops the loading between two steps and
// saves nothing: the player's progress, run save and language stay byte for byte as they
// were. The files are written as no save writes them, so that any save would show: a game
// that loads adds its save version to the progress, and its quit saves the language.
TEST_F(StartupTest, AQuitWhileLoadingLeavesThePlayersFilesAsTheyWere) {
    for (const char* table : {"new_soundevents.json", "soundvolumes.json", "equipmentsounds.json"})
        file(std::string("data/soundstuff/") + table, "{}");
    const std::vector<std::pair<std::string, std::string>> saved = {
        {"rollmire", R"({"tutorialcomplete":"true"})"},
        {"continuesave", R"({"data":"unchanged"})"},
        {"rollmirelanguage",
         R"({"language":"en","languageselected":"true","languageversion":"3"})"}};
    // Compares the raw file with the bytes written for that slot. Binary mode keeps line ends from
    // being translated, and a slot that is not in the list counts as changed.
    auto unchanged = [&saved](const std::string& slot) {
        for (const auto& [name, bytes] : saved) {
            if (name != slot) continue;
            std::ifstream in(Savedata::fname(name), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {}) == bytes;
        }
        return false;
    };
    ApplicationMain::registerclasses();
    // The handler must be in place before a signal is raised, since the default action of SIGTERM
    // would end the test program.
    kit::app::QuitSignal::install();
    enum class Quit { AtTheStart, BetweenTheScreens, Never };
    // The signal comes before the first scene, then between the loading screen's start and its
    // first frame, then not at all. The last pass is the counter-check: it shows that an
    // undisturbed start does reach the title and does rewrite files.
    for (Quit quit : {Quit::AtTheStart, Quit::BetweenTheScreens, Quit::Never}) {
        SCOPED_TRACE(static_cast<int>(quit));
        ApplicationMain::state().reset();
        lumenkit::Scene::state().reset();
        states::Title::state().reset();
        Savedata::reset();
        // Each temporary stream closes at the end of its statement, so the bytes are on disk
        // before the loading begins. Every pass writes them anew, as the one before may have
        // changed them.
        for (const auto& [name, bytes] : saved) std::ofstream(Savedata::fname(name)) << bytes;
        kit::app::QuitSignal::watch(true);
        // A raised signal is handled before the call returns, so the quit is already pending when
        // the first scene starts.
        if (quit == Quit::AtTheStart) std::raise(SIGTERM);
        lumenkit::Scene::state().firstscene = &Main::reflection();
        lumenkit::Scene::init();
        if (quit == Quit::BetweenTheScreens) std::raise(SIGTERM);
        lumenkit::Scene::update();
        ApplicationMain::exit(128 + SIGTERM);
        kit::app::QuitSignal::watch(false);
        kit::app::QuitSignal::reset();
        // Read before the reset below, which would clear the answer.
        const bool cut = kit::app::Loading::cutshort();
        kit::app::Loading::reset();

        EXPECT_EQ(cut, quit != Quit::Never);
        EXPECT_EQ(lumenkit::Scene::getcurrentsceneclass() == &states::Title::reflection(),
                  quit == Quit::Never);
        // After a cut start all three files must match. After a full one the expected value is
        // false for the progress and the language, which must differ, and true only for the run
        // save.
        for (const auto& [name, bytes] : saved)
            EXPECT_EQ(unchanged(name), quit != Quit::Never || name == "continuesave") << name;
    }
    EXPECT_TRUE(logged("Quit while loading, nothing saved"));
}

TEST_F(StartupTest, ApplicationMetaAndWindowRecord) {
    ApplicationMain::writemeta();
    std::vector<std::string> keys;
    for (const auto& [k, v] : ApplicationMain::state().meta) keys.push_back(k);
    // The entries come in alphabetical order, which is why the checks below can pick the company
    // at index 1 and the file at index 2.
    EXPECT_EQ(keys, (std::vector<std::string>{"build", "company", "file", "name", "packageName"}));
    EXPECT_EQ(ApplicationMain::state().meta[1].second, "Fenwhistle");
    EXPECT_EQ(ApplicationMain::state().meta[2].second, "rollmire");

    dyn::Value window = ApplicationMain::windowrecord();
    EXPECT_EQ(window.asDict().size(), 17u);
    EXPECT_EQ(window.asDict().get("context").asDict().size(), 8u);
    auto config = std::make_shared<dyn::Dict>();
    config->set("width", dyn::Value(800));
    config->set("vsync", dyn::Value(false));
    config->set("unknown", dyn::Value(1));
    // Only keys the record already has are taken over: the width becomes 800 and vsync goes off,
    // the height keeps its 720 because the config does not name it, and "unknown" is dropped.
    ApplicationMain::applyconfig(window, dyn::Value::object(config));
    EXPECT_FALSE(window.asDict().has("unknown"));
    const kit::app::WindowConfig c = ApplicationMain::windowconfig(window, true);
    EXPECT_EQ(c.title, "Rollmire");
    EXPECT_EQ(c.width, 800);
    EXPECT_EQ(c.height, 720);
    EXPECT_TRUE(c.resizable);
    EXPECT_TRUE(c.highDpi);
    EXPECT_FALSE(c.vsync);
    EXPECT_TRUE(c.headless);
}

TEST_F(StartupTest, TheManifestLiesNextToTheProgram) {
    kit::sys::BaseFolder::setFolder("/opt/rollmire");
    // A null config gives no root path, so the manifest is looked for under the program's folder.
    ManifestResources::init(dyn::Value());
    EXPECT_EQ(ManifestResources::state().libraryPaths["default"],
              "/opt/rollmire/manifest/default.json");
    EXPECT_EQ(ManifestResources::state().preloadLibraryNames, std::vector<std::string>{"default"});
    auto config = std::make_shared<dyn::Dict>();
    config->set("rootPath", dyn::Value("/elsewhere"));
    ManifestResources::init(dyn::Value::object(config));
    // The closing slash is added to the given root. The changelog path below does not follow that
    // root and still starts at the program's folder.
    EXPECT_EQ(ManifestResources::state().rootpath, "/elsewhere/");
    EXPECT_EQ(Bootstrap::getPathToChangelog(), "/opt/rollmire/mods/CHANGELOG.TXT");
    kit::sys::BaseFolder::reset();
}

TEST_F(StartupTest, TheFatalErrorMessageQuotesThePlatformsReason) {
    EXPECT_EQ(Bootstrap::contextmessage("no GL"),
              "Something went wrong while loading the game.\nThe error message says: \"no GL\"\n"
              "Please, make sure to have your graphic drivers installed and updated to the latest "
              "version.");
    std::string shown;
    // The callback writes to a local of this test, so it is taken out again right after the call.
    kit::sys::MessageBox::setCallback([&](const std::string&, const std::string& m) { shown = m; });
    int quit = -1;
    lumenkit::Core::state().onquit = [&](int code) { quit = code; };
    Bootstrap::stopWithFatalError("boom");
    kit::sys::MessageBox::reset();
    EXPECT_EQ(shown, "boom");
    EXPECT_EQ(quit, 1);
    const dyn::Class& cls = Bootstrap::reflection();
    EXPECT_EQ(cls.findStatic("onExit"), nullptr);
    EXPECT_NE(cls.findStatic("getPathToChangelog"), nullptr);
}

} // namespace
