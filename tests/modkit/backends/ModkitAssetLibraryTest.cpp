/*
 * Checks the library that lays mod files over the installed game files, and how the data store
 * reads through it. SetUp writes an install and two mods to a temporary folder, sets the install
 * as the store's source and then calls ModkitAssets::init, which puts a LimeModLibrary in front
 * with the install as its fallback. Tests ask the mod library directly, or go through
 * lumenkit::Data to see what the game would get. The store, the asset front and the backend keep
 * shared state, so the order of install, load and uninstall matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dyn/Class.h"
#include "dyn/Registry.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "modkit/backends/LimeBackend.h"
#include "modkit/backends/LimeModLibrary.h"
#include "modkit/backends/ModkitAssets.h"
#include "modkit/backends/OpenFLBackend.h"
#include "modkit/format/ParseRules.h"
#include "support/modkit/Reports.h"

namespace {

namespace stdfs = std::filesystem;
using modkit::backends::LimeBackend;
using modkit::backends::LimeModLibrary;
using modkit::backends::ModkitAssets;
using modkit::backends::ModkitAssetType;

// An install and two mods, a then b, in a fresh folder; the mods in front of the install.
class ModkitAssetLibraryTest : public Reports {
protected:
    // Mod a replaces the three install files. Mod b replaces items.csv under a different letter
    // case, adds a line to t.txt and brings a merge file that has no text to merge into.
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
        // The first link leads back to b's own folder, the second leaves the mod for the install,
        // and the third stays inside b. The tests on refused links rely on these three.
        stdfs::create_directory_symlink("..", root + "/b/data/loop");
        stdfs::create_symlink(root + "/install/data/text/t.txt", root + "/b/data/text/out.txt");
        stdfs::create_symlink(root + "/b/data/text/Items.CSV", root + "/b/data/text/in.csv");
        // The install has to be in place before init, because init wraps the source it finds as
        // the fallback for files no mod holds.
        lumenkit::Data::setinstallsource(
            std::make_shared<lumenkit::FolderSource>(root + "/install"));
        lumenkit::Data::initassets();
        // The fields go by position. The first is the framework, left out here so that it is
        // detected, the third lists the mod folders with the later one winning, and the fifth
        // holds file names to ignore.
        library =
            ModkitAssets::init({std::nullopt, {}, {root + "/a", root + "/b"}, nullptr, {}, {}});
    }
    // The library is uninstalled before the store is reset and before the files it points to are
    // deleted.
    void TearDown() override {
        ModkitAssets::uninstall();
        lumenkit::Data::state().reset();
        stdfs::remove_all(root);
        Reports::TearDown();
    }
    void write(const std::string& path, const std::string& text) {
        // The parent folders are made first because opening a file for writing does not create
        // them. Writing an existing path replaces its text.
        stdfs::create_directories(stdfs::path(root + "/" + path).parent_path());
        std::ofstream(root + "/" + path) << text;
    }
    static std::string text(const std::string& id) {
        return lumenkit::Data::gettextasset(id).value_or("<none>");
    }
    // The mod library the store asks first.
    static std::shared_ptr<const LimeModLibrary> modlibrary() {
        const auto& sources = lumenkit::Data::state().sources;
        // The result is null when the store has no source or when its first one is something other
        // than a mod library, so callers assert it before use.
        return sources.empty() ? nullptr
                               : std::dynamic_pointer_cast<const LimeModLibrary>(sources.front());
    }

    std::string root = stdfs::temp_directory_path() / ("modlib_" + std::to_string(::getpid()));
    std::shared_ptr<modkit::backends::ModkitAssetLibrary> library;
};

TEST_F(ModkitAssetLibraryTest, TheLaterModWinsWhateverTheCaseOrPrefix) {
    // The result is the path as spelt on disk, not as asked for. A leading "assets/" is dropped,
    // and a file no mod holds gives an empty string.
    EXPECT_EQ(library->file("data/text/items.csv"), root + "/b/data/text/Items.CSV");
    EXPECT_EQ(library->file("assets/DATA/text/items.csv"), root + "/b/data/text/Items.CSV");
    EXPECT_EQ(text("data/text/items.csv"), "from b");
    EXPECT_EQ(library->file("data/text/missing.csv"), "");
}

TEST_F(ModkitAssetLibraryTest, AReplacedTextGetsTheLaterModsAppend) {
    // The text of mod a replaces the install's, and b's addition follows on a line of its own,
    // although "a t" has no line end.
    EXPECT_EQ(text("data/text/t.txt"), "a t\nb appended");
    // Reading bytes gives the replacing file as it is, without the appended part.
    EXPECT_EQ(*ModkitAssets::getBytes("data/text/t.txt"), "a t");
    // Merge and append files never make a text out of nothing.
    EXPECT_EQ(text("data/text/none.txt"), "<none>");
}

TEST_F(ModkitAssetLibraryTest, SoundsComeFromTheInstall) {
    // Mod a holds this sound too, but the store's path still points to the install.
    EXPECT_EQ(*lumenkit::Data::getassetpath("data/sounds/x.ogg"),
              root + "/install/data/sounds/x.ogg");
    EXPECT_TRUE(library->check("data/sounds/x.ogg", ModkitAssetType::AUDIO_GENERIC));
    // The mod library types the file by its extension as generic audio, and a check for a narrower
    // type does not match that.
    EXPECT_FALSE(library->check("data/sounds/x.ogg", ModkitAssetType::AUDIO_SOUND));
}

TEST_F(ModkitAssetLibraryTest, IdsAndLinksLeavingAModAreRefused) {
    // These cover parent steps at the start and in the middle, an absolute path, a link out of the
    // mod and a path through a folder link. The last one names a file that b does hold, yet going
    // through the link is refused.
    for (const char* id : {"../install/data/text/t.txt", "data/../../install/data/text/t.txt",
                           "/etc/passwd", "data/text/out.txt", "data/loop/data/text/Items.CSV"}) {
        EXPECT_EQ(library->file(id), "") << id;
        EXPECT_FALSE(library->check(id)) << id;
    }
    // A link inside its mod folder is used.
    EXPECT_EQ(text("data/text/in.csv"), "from b");
    // Refusing a link on lookup is not enough: it must not show up in the listing either.
    const auto listed = library->listModFiles();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "data/text/out.txt"), 0);
    // The links left out are told to the mod's author, the one inside is not.
    std::vector<std::string> links;
    // Cutting the message after the first closing bracket keeps the mod and the file and leaves
    // the rest of the wording out of the comparison.
    for (const auto& r : reports)
        if (r.code == "mod_link") links.push_back(r.message.substr(0, r.message.find(')') + 1));
    EXPECT_EQ(links, (std::vector<std::string>{"Mod \"b\": its file (data/loop)",
                                               "Mod \"b\": its file (data/text/out.txt)"}));
}

TEST_F(ModkitAssetLibraryTest, FilesAreTypedByExtension) {
    EXPECT_EQ(library->getType("data/text/t.txt"), ModkitAssetType::TEXT);
    EXPECT_EQ(library->getType("data/sounds/x.ogg"), ModkitAssetType::AUDIO_GENERIC);
    EXPECT_EQ(library->listModFiles(ModkitAssetType::IMAGE), std::vector<std::string>{});
    // Extensions match in either case, and an unknown one such as cfg falls back to plain bytes.
    EXPECT_EQ(library->getExtensionType("CSV"), ModkitAssetType::TEXT);
    EXPECT_EQ(library->getExtensionType("cfg"), ModkitAssetType::BYTES);
}

TEST_F(ModkitAssetLibraryTest, IgnoredFilesAreHeldByNoModButStillListed) {
    write("a/_modkit_meta.json", "{}");
    // The library is made again because the ignored names are given at init.
    library =
        ModkitAssets::init({std::nullopt, {}, {root + "/a"}, nullptr, {"_modkit_meta.json"}, {}});
    EXPECT_FALSE(library->check("_modkit_meta.json"));
    // The listing still shows the file, so being listed does not imply that check() accepts it.
    const auto listed = library->listModFiles();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "_modkit_meta.json"), 1);
}

TEST_F(ModkitAssetLibraryTest, UninstallingLeavesTheInstallAlone) {
    ModkitAssets::uninstall();
    EXPECT_FALSE(ModkitAssets::exists("data/text/t.txt")) << "no library, nothing held";
    EXPECT_FALSE(ModkitAssets::getText("data/text/t.txt"));
    EXPECT_EQ(text("data/text/items.csv"), "base");
    EXPECT_EQ(text("data/text/t.txt"), "install t");
}

TEST_F(ModkitAssetLibraryTest, TheFrameworkChoosesTheBackend) {
    using modkit::Framework;
    // Reports about links are left out, because the links in mod b raise them on loading and they
    // say nothing about the backend.
    const auto codes = [this] {
        std::vector<std::string> out;
        for (const auto& r : reports)
            if (r.code != "mod_link") out.push_back(r.code + ": " + r.message);
        return out;
    };
    // This report comes from the init in SetUp. The second space belongs to the message itself,
    // which starts with one.
    EXPECT_EQ(codes(), std::vector<std::string>{"framework_autodetect:  going with OPENFL"});
    // KHA gives no backend and CUSTOM fails because the custom backend is passed as null. NME
    // reports an error as well but still yields a library, so a failed_create_backend report alone
    // does not mean that init returned null.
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
    // NME comes last on purpose for the checks after the loop, which need its stub to be the
    // current library.
    for (const auto& c : cases) {
        reports.clear();
        const auto before = ModkitAssets::state().library;
        const auto made = ModkitAssets::init({c.framework, {}, {root + "/a"}, nullptr, {}, {}});
        EXPECT_EQ(made != nullptr, c.made);
        EXPECT_EQ(codes(), c.reports);
        // Without a backend the library installed before stays current.
        if (!c.made) {
            EXPECT_EQ(ModkitAssets::state().library, before);
        }
    }
    // A stub backend holds nothing and the install serves every read again.
    EXPECT_FALSE(ModkitAssets::exists("data/text/t.txt"));
    EXPECT_EQ(text("data/text/t.txt"), "install t");
}

// Every load wraps the install captured at the first, even when the store's install changed.
TEST_F(ModkitAssetLibraryTest, EveryLoadWrapsTheFirstCapturedInstall) {
    const auto first = modlibrary();
    ASSERT_TRUE(first);
    // The backend keeps the install in its own state, which is how a later load can reuse it after
    // the store's source has changed.
    const auto captured = LimeBackend::state().defaultAssetLibrary;
    ASSERT_TRUE(captured);
    EXPECT_EQ(first->fallback(), captured.get());
    // The store now reads from folder a as its install. If the next load took this one, t.txt
    // would come out as "a t\nb appended" instead of the text expected at the end.
    lumenkit::Data::setinstallsource(std::make_shared<lumenkit::FolderSource>(root + "/a"));
    library = ModkitAssets::init({std::nullopt, {}, {root + "/b"}, nullptr, {}, {}});
    ASSERT_TRUE(modlibrary());
    EXPECT_NE(modlibrary(), first);
    EXPECT_EQ(modlibrary()->fallback(), captured.get());
    EXPECT_EQ(lumenkit::Data::state().sources.size(), 1u) << "the old library taken out first";
    EXPECT_EQ(text("data/text/t.txt"), "install t\nb appended");
}

TEST_F(ModkitAssetLibraryTest, TheFrontsAndBackendsStateIsReachableByNameFromTheHostOnly) {
    modkit::Modkit::registerclasses();
    const dyn::Registry& r = dyn::Registry::global();
    const dyn::Class* front = r.find("modkit.backends.ModkitAssets", dyn::Access::Host);
    const dyn::Class* lime = r.find("modkit.backends.LimeBackend", dyn::Access::Host);
    ASSERT_TRUE(front && lime);
    // Without host access neither class may be found.
    EXPECT_EQ(r.find("modkit.backends.ModkitAssets"), nullptr);
    EXPECT_EQ(r.find("modkit.backends.LimeBackend"), nullptr);
    EXPECT_EQ(front->getStatic("library").asArray().size(), 2u);
    EXPECT_EQ(lime->getStatic("defaultAssetLibrary").toString(), root + "/install/");
    // Uninstalling and resetting the backend are separate steps, one for each of the two null
    // values checked below.
    ModkitAssets::uninstall();
    LimeBackend::state().reset();
    EXPECT_TRUE(front->getStatic("library").isNull());
    EXPECT_TRUE(lime->getStatic("defaultAssetLibrary").isNull());
}

// The Lime backend drops decoded assets only once an install was captured; the store's own
// backend always.
TEST_F(ModkitAssetLibraryTest, DecodedAssetsAreDroppedOnceAnInstallWasCaptured) {
    auto& fonts = lumenkit::Data::state().fonts;
    const auto dropped = [&](modkit::backends::IBackend& backend) {
        // A null entry is enough as a marker, since the check just asks whether the map was
        // emptied. After the first call it stays in the map until the second backend clears it.
        fonts["data/fonts/f.ttf"] = nullptr;
        backend.clearCache();
        return fonts.empty();
    };
    LimeBackend::state().reset();
    LimeBackend lime;
    modkit::backends::OpenFLBackend openfl;
    EXPECT_FALSE(dropped(lime)) << "nothing captured yet";
    EXPECT_TRUE(dropped(openfl));
    // The call is made for its side effect: it captures the install, and from then on the Lime
    // backend clears the store.
    LimeBackend::getDefaultAssetLibrary();
    EXPECT_TRUE(dropped(lime));
}

TEST(LimeModLibraryTypes, KitTypesAndModTypesConvert) {
    // These pairs convert both ways without loss. The remaining mod types do not: generic audio
    // turns into SOUND, and video, unknown or no type turn into BINARY. Kit names are matched by
    // exact case, so "text" is unknown.
    const std::pair<const char*, ModkitAssetType> both[] = {
        {"BINARY", ModkitAssetType::BYTES},      {"FONT", ModkitAssetType::FONT},
        {"IMAGE", ModkitAssetType::IMAGE},       {"MUSIC", ModkitAssetType::AUDIO_MUSIC},
        {"SOUND", ModkitAssetType::AUDIO_SOUND}, {"MANIFEST", ModkitAssetType::MANIFEST},
        {"TEMPLATE", ModkitAssetType::TEMPLATE}, {"TEXT", ModkitAssetType::TEXT}};
    for (const auto& [kit, mod] : both) {
        EXPECT_EQ(LimeModLibrary::LimeToPoly(kit), mod) << kit;
        EXPECT_EQ(LimeModLibrary::PolyToLime(mod), kit) << kit;
    }
    EXPECT_EQ(LimeModLibrary::LimeToPoly("text"), ModkitAssetType::UNKNOWN);
    EXPECT_EQ(LimeModLibrary::LimeToPoly(""), ModkitAssetType::UNKNOWN);
    EXPECT_EQ(LimeModLibrary::PolyToLime(ModkitAssetType::AUDIO_GENERIC), "SOUND");
    for (const auto other :
         {std::optional{ModkitAssetType::VIDEO}, std::optional{ModkitAssetType::UNKNOWN},
          std::optional<ModkitAssetType>{}})
        EXPECT_EQ(LimeModLibrary::PolyToLime(other), "BINARY");
}

TEST_F(ModkitAssetLibraryTest, TypedQueriesLookInTheModsThenTheInstall) {
    write("install/data/text/only.txt", "install only");
    write("b/_append/data/text/only.txt", "b only");
    write("install/data/graphics/p.png", "install picture");
    write("a/data/graphics/p.png", "mod picture");
    // The library is made again so that the files just added to the mods are taken in.
    library = ModkitAssets::init({std::nullopt, {}, {root + "/a", root + "/b"}, nullptr, {}, {}});
    const auto lib = modlibrary();
    ASSERT_TRUE(lib);
    struct Case {
        const char* id;
        // An empty kit type asks for the file whatever its type.
        const char* kittype;
        bool exists;
    };
    const Case cases[] = {
        {"data/text/missing.txt", "", false},   {"data/text/missing.txt", "TEXT", false},
        {"data/text/t.txt", "", true},          {"data/text/t.txt", "TEXT", true},
        {"data/text/t.txt", "IMAGE", false},    {"data/text/only.txt", "TEXT", true},
        {"data/text/none.txt", "TEXT", false},  {"data/sounds/x.ogg", "SOUND", true},
        {"data/sounds/x.ogg", "MUSIC", false},  {"data/graphics/p.png", "IMAGE", true},
        {"data/graphics/p.png", "BINARY", true}};
    // Generic mod audio answers to SOUND but not to MUSIC, and a picture also answers to BINARY.
    // The file only.txt exists through the install, while none.txt, which has just a merge file,
    // does not exist at all.
    for (const Case& c : cases) EXPECT_EQ(lib->exists(c.id, c.kittype), c.exists) << c.id;
    // Only an append: the install's text with it; the append alone makes no text.
    EXPECT_EQ(lib->read("data/text/only.txt").value_or("<none>"), "install only\nb only");
    EXPECT_FALSE(lib->read("data/text/none.txt"));
    // A mod sound is local and has its path, though the store plays the install's.
    EXPECT_TRUE(lib->isLocal("data/sounds/x.ogg"));
    EXPECT_EQ(lib->getPath("data/sounds/x.ogg"), root + "/a/data/sounds/x.ogg");
    // For a sound, filepath passes over the mod's copy that getPath has just returned.
    EXPECT_EQ(lib->filepath("data/sounds/x.ogg"), root + "/install/data/sounds/x.ogg");
    EXPECT_EQ(lib->getBytes("data/graphics/p.png"), "mod picture");
    const auto images = lib->list("IMAGE");
    // The picture is in both the mod and the install, but the joined list names it once.
    EXPECT_EQ(std::count(images.begin(), images.end(), "data/graphics/p.png"), 1);
    EXPECT_EQ(std::count(images.begin(), images.end(), "data/text/t.txt"), 0);
    const std::string missing = "data/text/missing.txt";
    EXPECT_FALSE(lib->isLocal(missing));
    EXPECT_FALSE(lib->getBytes(missing));
    EXPECT_FALSE(lib->getPath(missing));
    EXPECT_FALSE(lib->read(missing));
    const auto all = lib->list("");
    EXPECT_EQ(std::count(all.begin(), all.end(), missing), 0);
    // Mod b spells this file Items.CSV while the others use lower case, and the spellings still
    // come out as a single lower-case entry.
    EXPECT_EQ(std::count(all.begin(), all.end(), "data/text/items.csv"), 1)
        << "mods' and install's";
}

TEST_F(ModkitAssetLibraryTest, WithoutAFallbackOnlyTheModsAnswer) {
    // The library is passed as a raw pointer and not owned, so the fixture's pointer has to keep
    // it alive. The null fallback means that no install is asked.
    const LimeModLibrary lib(library.get(), nullptr);
    EXPECT_EQ(lib.read("data/text/t.txt").value_or("<none>"), "a t\nb appended");
    // The file does exist in the install folder, so the refusals below come from the missing
    // fallback and not from a missing file.
    write("install/data/text/install.txt", "install");
    for (const std::string id : {"data/text/install.txt", "data/sounds/y.ogg"}) {
        EXPECT_FALSE(lib.exists(id)) << id;
        EXPECT_FALSE(lib.exists(id, "TEXT")) << id;
        EXPECT_FALSE(lib.isLocal(id)) << id;
        EXPECT_FALSE(lib.read(id)) << id;
        EXPECT_FALSE(lib.getBytes(id)) << id;
        EXPECT_FALSE(lib.getPath(id)) << id;
        // The absence of a file shows as an empty string here, whereas getPath gives an empty
        // optional.
        EXPECT_EQ(lib.filepath(id), "") << id;
    }
    EXPECT_EQ(lib.list(""), library->listModFiles());
}

TEST(ModkitAssetTypes, FromString) {
    using modkit::backends::ModkitAssetTypes;
    // Lower-case names are accepted here, unlike in LimeToPoly. The bare word "audio" matches no
    // type.
    EXPECT_EQ(ModkitAssetTypes::fromString("text"), ModkitAssetType::TEXT);
    EXPECT_EQ(ModkitAssetTypes::fromString("audio"), ModkitAssetType::UNKNOWN);
    EXPECT_EQ(ModkitAssetTypes::fromString(""), ModkitAssetType::UNKNOWN);
}

} // namespace
