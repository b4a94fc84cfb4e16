/*
 * Exercises the mod manager from start-up arguments to the effect of loaded mods on the game. Ids
 * come from saved test settings and "mod=" arguments, the chosen mods are loaded from a fixture
 * folder, and modkit's reports arrive as log lines and alerts. Loading mods comes before the
 * tables and settings are read, since that is when modded content is picked up. Mods, Modkit, its
 * backends and the storage folder are all process-wide state, so the fixture points them at test
 * data and resets them after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dyn/Class.h"
#include "dyn/Reflect.h"
#include "elements/templates/EquipmentTemplate.h"
#include "elements/templates/FighterTemplate.h"
#include "game/saves/Savedata.h"
#include "kit/sys/MessageBox.h"
#include "kit/sys/Storage.h"
#include "modkit/Modkit.h"
#include "modkit/ModkitError.h"
#include "modkit/backends/LimeBackend.h"
#include "modkit/backends/ModkitAssets.h"
#include "support/game/DataFixture.h"
#include "BuildPaths.h"

namespace {

const std::string MODS = std::string(ROLLMIRE_FIXTURES) + "/mods";

class ModsTest : public DataFixture {
protected:
    // The empty message box callback keeps a report from opening a dialog during the run. The mod
    // folder is set here, so a test that needs another source for it must reset it first.
    void SetUp() override {
        DataFixture::SetUp();
        kit::sys::MessageBox::setCallback([](const std::string&, const std::string&) {});
        Mods::state().customModPath = MODS;
        installgame();
    }
    // The modkit asset library is uninstalled before the states behind it are reset, and the base
    // fixture is torn down last.
    void TearDown() override {
        modkit::backends::ModkitAssets::uninstall();
        modkit::backends::ModkitAssets::state().reset();
        modkit::backends::LimeBackend::state().reset();
        modkit::Modkit::state().reset();
        kit::sys::MessageBox::reset();
        kit::sys::Storage::reset();
        DataFixture::TearDown();
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& a : Mods::state().alerts) out.push_back(a.title);
        return out;
    }
    // Whether an alert with the title names the text.
    bool alerted(const std::string& title, const std::string& text) const {
        // Looks only at an alert's first line; the emptiness test has to come before lines[0] is
        // read.
        for (const auto& a : Mods::state().alerts)
            if (a.title == title && !a.lines.empty() && a.lines[0].find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(ModsTest, ModArgumentsGiveTheIdsInOrder) {
    // The prefix may be repeated inside a comma list or given once: "mod=a,mod=b" and "mod=a,b"
    // both give a and b. A bare "mod=" gives one empty id, not an empty list, and other arguments
    // are ignored.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"mod=a,mod=b"}, {"a", "b"}},
        {{"--headless", "mod=a,b", "x"}, {"a", "b"}},
        {{"mod="}, {""}},
        {{"--frames", "5"}, {}},
    };
    for (const auto& [args, ids] : cases) EXPECT_EQ(Mods::idsfromarguments(args), ids);
}

TEST_F(ModsTest, ReportsAreLoggedAndAlertedWithoutEndingTheProgram) {
    using modkit::ModkitErrorType;
    // The changelog hint is added for version_conflict_api from init and not for merge_error. For
    // a prerelease warning it goes into the alert but not into the log.
    const std::string hint = "\n\nSee changelog for details at:\n" + Mods::getPathToChangelog();
    // A version conflict found while scanning is logged under its own SCAN label and raises no
    // alert, and a notice is only logged. That is why five reports leave three alerts.
    Mods::popError({ModkitErrorType::ERROR, "version_conflict_api", "old", "scan"});
    Mods::popError({ModkitErrorType::NOTICE, "framework_init", "n", "unknown"});
    Mods::popError({ModkitErrorType::WARNING, "version_prerelease_api", "pre", "init"});
    Mods::popError({ModkitErrorType::ERROR, "version_conflict_api", "bad", "init"});
    Mods::popError({ModkitErrorType::ERROR, "merge_error", "broken", "unknown"});
    EXPECT_TRUE(logged("MODKIT SCAN ERROR(version_conflict_api): old"));
    EXPECT_TRUE(logged("MODKIT NOTICE (framework_init): n"));
    EXPECT_TRUE(logged("MODKIT WARNING (version_prerelease_api): pre"));
    EXPECT_FALSE(logged("pre" + hint));
    EXPECT_TRUE(logged("MODKIT ERROR (version_conflict_api): bad" + hint));
    EXPECT_TRUE(logged("MODKIT ERROR (merge_error): broken"));
    EXPECT_EQ(titles(),
              (std::vector<std::string>{"WARNING (version_prerelease_api)",
                                        "ERROR (version_conflict_api)", "ERROR (merge_error)"}));
    EXPECT_EQ(Mods::state().alerts[0].lines[0], "pre" + hint);
    EXPECT_TRUE(Mods::getPathToChangelog().ends_with("mods/CHANGELOG.TXT"));
}

TEST_F(ModsTest, InitReadsTheSavedModFolderAndTheArguments) {
    // The process id keeps runs side by side out of each other's folder. The closing slash matters
    // because the file name is appended to this text directly.
    const std::string storage =
        std::filesystem::temp_directory_path() / ("modsinit_" + std::to_string(::getpid()) + "/");
    std::filesystem::create_directories(storage);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before init reads it.
    std::ofstream(storage + "rollmire_mods.json") << R"({"path": ")" + MODS + R"("})";
    kit::sys::Storage::setFolder(storage);
    // Clears the folder set by SetUp, so that the value checked below can come only from the saved
    // file.
    Mods::state().customModPath.reset();
    BuildConfig::state().debug_testmods = {"rm_replace"};
    quietly([] { Mods::init({"mod=rm_appendmerge"}); });
    EXPECT_EQ(Mods::state().customModPath, MODS);
    EXPECT_EQ(Mods::state().installed.size(), 6u);
    // The configured test mods come first, then those from the arguments. Six mods are installed,
    // but only the two asked for are active.
    EXPECT_EQ(Mods::state().active, (std::vector<std::string>{"rm_replace", "rm_appendmerge"}));
    EXPECT_TRUE(Mods::state().usingMods);
    EXPECT_TRUE(titles().empty());
    std::filesystem::remove_all(storage);
}

TEST_F(ModsTest, ModdedTablesPicturesAndSettingsReachTheGame) {
    // Mods are loaded first; the tables and the mod settings read afterwards then see the modded
    // files.
    quietly([] { Mods::loadMods({"rm_replace", "rm_appendmerge"}); });
    EXPECT_TRUE(titles().empty());
    quietly(Gamedata::loadall);
    quietly(Game::loadmodsettings);
    EXPECT_EQ(Gamedata::state().loadwarnings, std::vector<std::string>{});
    const auto bog = Gamedata::getfightertemplate("Bogwalker");
    ASSERT_NE(bog, nullptr);
    EXPECT_EQ(bog->health, 14);
    EXPECT_EQ(Gamedata::getequipmenttemplate("Rusty Sword")->fulldescription,
              "Do [sword]<d> damage with a grin.");
    bool modder = false;
    for (const auto& c : Gamedata::state().credits) modder = modder || c->name == "A Test Modder";
    EXPECT_TRUE(modder);
    EXPECT_EQ(BuildConfig::state().cheat_startwithgold, 25);
    const std::string castle = "data/graphics/backgrounds/combat/castle.png";
    // The path resolves into the mod's folder, and the width read next shows that the picture
    // itself is replaced too.
    EXPECT_EQ(*lumenkit::Data::getassetpath(castle),
              MODS + "/rm_replace/data/graphics/backgrounds/combat/castle.png");
    EXPECT_EQ(lumenkit::Data::getgraphicsasset(castle)->width, 6);
    EXPECT_TRUE(lumenkit::Data::gettextasset("data/text/generators/warrior_1.scx")
                    ->ends_with("// A mod was here: nothing more happens.\n"));
}

TEST_F(ModsTest, BrokenModsAreLeftOutAndNamed) {
    // One good id among two bad ones: each bad one costs one error alert and the good one still
    // loads. "../data" is refused as an id, so it cannot name a folder outside the mods folder.
    quietly([] { Mods::loadMods({"rm_appendmerge", "broken_selfpack", "../data"}); });
    EXPECT_EQ(Mods::state().active, std::vector<std::string>{"rm_appendmerge"});
    EXPECT_TRUE(alerted("ERROR (mod_pack_loop)", "\"broken_selfpack\""));
    EXPECT_TRUE(alerted("ERROR (bad_mod_id)", "\"../data\""));
    EXPECT_EQ(titles().size(), 2u);
    quietly(Gamedata::loadall);
    EXPECT_NE(Gamedata::getfightertemplate("Bogwalker"), nullptr);
}

TEST_F(ModsTest, EveryModUnusableLoadsNone) {
    // Three ids give four reports, because a missing icon is a warning of its own beside the three
    // errors. With no mod left, the asset library is not installed at all.
    quietly([] { Mods::loadMods({"broken_meta", "broken_api", "no_such_mod"}); });
    EXPECT_TRUE(Mods::state().active.empty());
    EXPECT_FALSE(Mods::state().usingMods);
    EXPECT_FALSE(modkit::backends::ModkitAssets::state().library);
    EXPECT_EQ(titles(),
              (std::vector<std::string>{"ERROR (parse_mod_meta)", "WARNING (missing_icon)",
                                        "ERROR (version_conflict_api)", "ERROR (missing_mod)"}));
}

TEST_F(ModsTest, FieldsAreReachableByName) {
    const dyn::Class& mods = Mods::reflection();
    Mods::state().active = {"a"};
    EXPECT_EQ(mods.getStatic("active").asArray().size(), 1u);
    mods.setStatic("usingMods", dyn::Value(true));
    EXPECT_TRUE(Mods::state().usingMods);
    EXPECT_EQ(mods.getStatic("customModPath").toString(), MODS);
    quietly([] { Mods::scan(); });
    const dyn::Value installed = mods.getStatic("installed");
    // The sizes must agree and the list must not be empty before element 0 is read on both sides.
    ASSERT_EQ(installed.asArray().size(), Mods::state().installed.size());
    ASSERT_FALSE(installed.asArray().empty());
    EXPECT_EQ(dyn::Reflect::get(installed.asArray()[0], "id", dyn::Access::Host).toString(),
              Mods::state().installed[0].id);
    Mods::state().customModPath.reset();
    EXPECT_TRUE(mods.getStatic("customModPath").isNull()) << "none, not the empty text";
    // The loader's reports by name reach the host's handler; scripts cannot raise them.
    auto report = std::make_shared<modkit::ModkitError>(modkit::ModkitErrorType::NOTICE, "note",
                                                        "by name", "init");
    // Host access is what lets this call through; the loop below finds no such name by plain
    // lookup.
    mods.callStatic("onError", std::vector<dyn::Value>{dyn::Value::instance(report)},
                    dyn::Access::Host);
    EXPECT_TRUE(logged("MODKIT NOTICE (note): by name"));
    for (const char* hidden : {"init", "scan", "loadMods", "onError", "popError"})
        EXPECT_EQ(mods.findStatic(hidden), nullptr) << hidden;
}

TEST_F(ModsTest, NoModArgumentLoadsNothing) {
    // An argument without the "mod=" prefix leaves the active list empty, so init installs no
    // library.
    quietly([] { Mods::init({"--headless"}); });
    EXPECT_TRUE(Mods::state().active.empty());
    EXPECT_FALSE(Mods::state().usingMods);
    EXPECT_FALSE(modkit::backends::ModkitAssets::state().library);
}

} // namespace
