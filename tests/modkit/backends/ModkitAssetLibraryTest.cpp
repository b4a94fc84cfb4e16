#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "modkit/backends/ModkitAssets.h"
#include "modkit/format/ParseRules.h"
#include "support/modkit/Reports.h"

namespace {

namespace stdfs = std::filesystem;
using modkit::backends::ModkitAssets;
using modkit::backends::ModkitAssetType;

// An install and two mods, a then b, in a fresh folder; the mods in front of the install.
class ModkitAssetLibraryTest : public Reports {
protected:
    void SetUp() override {
        Reports::SetUp();
        write("install/data/text/items.csv", "base");
        write("install/data/text/t.txt", "install t");
        write("install/data/sounds/x.ogg", "install sound");
        write("a/data/text/items.csv", "from a");
        write("a/data/text/t.txt", "a t");
        write("a/data/sounds/x.ogg", "mod sound");
        write("b/data/text/Items.CSV", "from b");
        write("b/_append/data/text/t.txt", "b appended");
        write("b/_merge/data/text/none.txt", "merged into nothing");
        stdfs::create_directory_symlink("..", root + "/b/data/loop");
        stdfs::create_symlink(root + "/install/data/text/t.txt", root + "/b/data/text/out.txt");
        stdfs::create_symlink(root + "/b/data/text/Items.CSV", root + "/b/data/text/in.csv");
        lumenkit::Data::setinstallsource(
            std::make_shared<lumenkit::FolderSource>(root + "/install"));
        lumenkit::Data::initassets();
        library =
            ModkitAssets::init({std::nullopt, {}, {root + "/a", root + "/b"}, nullptr, {}, {}});
    }
    void TearDown() override {
        ModkitAssets::uninstall();
        lumenkit::Data::state().reset();
        stdfs::remove_all(root);
        Reports::TearDown();
    }
    void write(const std::string& path, const std::string& text) {
        stdfs::create_directories(stdfs::path(root + "/" + path).parent_path());
        std::ofstream(root + "/" + path) << text;
    }
    static std::string text(const std::string& id) {
        return lumenkit::Data::gettextasset(id).value_or("<none>");
    }

    std::string root = stdfs::temp_directory_path() / ("modlib_" + std::to_string(::getpid()));
    std::shared_ptr<modkit::backends::ModkitAssetLibrary> library;
};

TEST_F(ModkitAssetLibraryTest, TheLaterModWinsWhateverTheCaseOrPrefix) {
    EXPECT_EQ(library->file("data/text/items.csv"), root + "/b/data/text/Items.CSV");
    EXPECT_EQ(library->file("assets/DATA/text/items.csv"), root + "/b/data/text/Items.CSV");
    EXPECT_EQ(text("data/text/items.csv"), "from b");
    EXPECT_EQ(library->file("data/text/missing.csv"), "");
}

TEST_F(ModkitAssetLibraryTest, AReplacedTextGetsTheLaterModsAppend) {
    EXPECT_EQ(text("data/text/t.txt"), "a t\nb appended");
    EXPECT_EQ(*ModkitAssets::getBytes("data/text/t.txt"), "a t");
    // Merge and append files never make a text out of nothing.
    EXPECT_EQ(text("data/text/none.txt"), "<none>");
}

TEST_F(ModkitAssetLibraryTest, SoundsComeFromTheInstall) {
    EXPECT_EQ(*lumenkit::Data::getassetpath("data/sounds/x.ogg"),
              root + "/install/data/sounds/x.ogg");
    EXPECT_TRUE(library->check("data/sounds/x.ogg", ModkitAssetType::AUDIO_GENERIC));
    EXPECT_FALSE(library->check("data/sounds/x.ogg", ModkitAssetType::AUDIO_SOUND));
}

TEST_F(ModkitAssetLibraryTest, IdsAndLinksLeavingAModAreRefused) {
    for (const char* id : {"../install/data/text/t.txt", "data/../../install/data/text/t.txt",
                           "/etc/passwd", "data/text/out.txt", "data/loop/data/text/Items.CSV"}) {
        EXPECT_EQ(library->file(id), "") << id;
        EXPECT_FALSE(library->check(id)) << id;
    }
    // A link inside its mod folder is used.
    EXPECT_EQ(text("data/text/in.csv"), "from b");
    const auto listed = library->listModFiles();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "data/text/out.txt"), 0);
}

TEST_F(ModkitAssetLibraryTest, FilesAreTypedByExtension) {
    EXPECT_EQ(library->getType("data/text/t.txt"), ModkitAssetType::TEXT);
    EXPECT_EQ(library->getType("data/sounds/x.ogg"), ModkitAssetType::AUDIO_GENERIC);
    EXPECT_EQ(library->listModFiles(ModkitAssetType::IMAGE), std::vector<std::string>{});
    EXPECT_EQ(library->getExtensionType("CSV"), ModkitAssetType::TEXT);
    EXPECT_EQ(library->getExtensionType("cfg"), ModkitAssetType::BYTES);
}

TEST_F(ModkitAssetLibraryTest, IgnoredFilesAreHeldByNoModButStillListed) {
    write("a/_modkit_meta.json", "{}");
    library =
        ModkitAssets::init({std::nullopt, {}, {root + "/a"}, nullptr, {"_modkit_meta.json"}, {}});
    EXPECT_FALSE(library->check("_modkit_meta.json"));
    const auto listed = library->listModFiles();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "_modkit_meta.json"), 1);
}

TEST_F(ModkitAssetLibraryTest, UninstallingLeavesTheInstallAlone) {
    ModkitAssets::uninstall();
    EXPECT_EQ(text("data/text/items.csv"), "base");
    EXPECT_EQ(text("data/text/t.txt"), "install t");
}

TEST_F(ModkitAssetLibraryTest, TheFrameworkChoosesTheBackend) {
    using modkit::Framework;
    const auto codes = [this] {
        std::vector<std::string> out;
        for (const auto& r : reports) out.push_back(r.code + ": " + r.message);
        return out;
    };
    EXPECT_EQ(codes(), std::vector<std::string>{"framework_autodetect:  going with OPENFL"});
    const struct {
        Framework framework;
        bool made;
        std::vector<std::string> reports;
    } cases[] = {
        {Framework::KHA,
         false,
         {"framework_init:  user specified KHA",
          "failed_create_backend: could not create a backend for framework(KHA)!"}},
        {Framework::CUSTOM,
         false,
         {"framework_init:  user specified CUSTOM",
          "undefined_custom_backend: params.customBackend was not defined!",
          "failed_create_backend: could not create a backend for framework(CUSTOM)!"}},
        {Framework::NME,
         true,
         {"framework_init:  user specified NME",
          "failed_create_backend: NMEBackend requires the nme library, did you forget to install "
          "it?"}},
    };
    for (const auto& c : cases) {
        reports.clear();
        const auto made = ModkitAssets::init({c.framework, {}, {root + "/a"}, nullptr, {}, {}});
        EXPECT_EQ(made != nullptr, c.made);
        EXPECT_EQ(codes(), c.reports);
    }
    // A stub backend holds nothing and the install serves every read again.
    EXPECT_FALSE(ModkitAssets::exists("data/text/t.txt"));
    EXPECT_EQ(text("data/text/t.txt"), "install t");
}

TEST(ModkitAssetTypes, FromString) {
    using modkit::backends::ModkitAssetTypes;
    EXPECT_EQ(ModkitAssetTypes::fromString("text"), ModkitAssetType::TEXT);
    EXPECT_EQ(ModkitAssetTypes::fromString("audio"), ModkitAssetType::UNKNOWN);
    EXPECT_EQ(ModkitAssetTypes::fromString(""), ModkitAssetType::UNKNOWN);
}

} // namespace
