/*
 * Loads mods from the fixture folders or from folders written during the test, and checks which of
 * them load, in what order, and what is reported about the rest. A typical test builds its
 * parameters with params(), hands them to Modkit::init and compares problems() with the expected
 * lines. The call also rewrites the dirs of the record it is given to the folder paths it
 * accepted, which several tests read back. Loading changes shared library and data state, so
 * teardown undoes it after each fixture test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "dyn/Class.h"
#include "dyn/Dict.h"
#include "dyn/Function.h"
#include "dyn/Reflect.h"
#include "dyn/Registry.h"
#include "lumenkit/Data.h"
#include "modkit/ModMetadata.h"
#include "modkit/Modkit.h"
#include "modkit/ModkitParams.h"
#include "modkit/backends/ModkitAssets.h"
#include "support/modkit/Reports.h"
#include "BuildPaths.h"

namespace {

using modkit::Modkit;
using modkit::ModkitErrorType;

const std::string MODS = std::string(ROLLMIRE_FIXTURES) + "/mods";

class ModkitLoad : public Reports {
protected:
    // The library is uninstalled before the states are reset, and the temporary folder goes after
    // that, once nothing installed refers to it. Removing a folder that was never made is not an
    // error.
    void TearDown() override {
        modkit::backends::ModkitAssets::uninstall();
        modkit::backends::ModkitAssets::state().reset();
        lumenkit::Data::state().reset();
        std::filesystem::remove_all(temp);
        Reports::TearDown();
    }
    modkit::ModkitParams params(std::vector<std::string> dirs, std::string root = MODS) {
        modkit::ModkitParams p;
        // The callback captures the fixture, so the parameters must not be used after the test
        // object is gone. Reports of every severity are kept here, and problems() filters them
        // later.
        p.errorCallback = [this](const modkit::ModkitError& e) { reports.push_back(e); };
        p.modRoot = std::move(root);
        p.dirs = std::move(dirs);
        // The version cases below are written against this game API version, so changing it
        // changes which of them conflict or warn.
        p.apiVersion = "0.11.0";
        return p;
    }
    // A mod folder under a fresh root whose metadata carries the API version.
    std::string modwithapi(const std::string& id, const std::string& api) {
        std::filesystem::create_directories(temp + "/" + id);
        std::ofstream(temp + "/" + id + "/_modkit_meta.json")
            << R"({"api_version": ")" + api + R"(", "mod_version": "1.0.0"})";
        // The content is no real image. The file is there so that missing_icon does not turn up
        // among the expected problems.
        std::ofstream(temp + "/" + id + "/_modkit_icon.png") << "icon";
        return id;
    }
    // Code, severity, origin and mod of every report other than notices.
    std::vector<std::string> problems() const {
        std::vector<std::string> out;
        // A report without a mod ends in a space, as in "parse_api_version E init ", and the
        // expected strings have to keep that space.
        for (const auto& r : reports)
            if (r.severity != ModkitErrorType::NOTICE)
                out.push_back(r.code + (r.severity == ModkitErrorType::ERROR ? " E " : " W ") +
                              r.origin + " " + r.mod);
        return out;
    }
    // The process id keeps test processes that run at the same time out of each other's folders.
    std::string temp =
        std::filesystem::temp_directory_path() / ("modkitload_" + std::to_string(::getpid()));
};

TEST_F(ModkitLoad, ScanListsEveryFolderWithMetadataAndReportsFromScan) {
    const auto mods = Modkit::scan(MODS, std::string("0.11.0"),
                                   [this](const modkit::ModkitError& e) { reports.push_back(e); });
    std::vector<std::string> ids;
    for (const auto& m : mods) ids.push_back(m.id);
    // The folder broken_meta is missing from this list because its metadata does not parse, while
    // broken_api is listed in spite of its version conflict. The indexes used further down rely on
    // this order.
    EXPECT_EQ(ids, (std::vector<std::string>{"broken_api", "broken_link", "broken_packentry",
                                             "broken_selfpack", "rm_appendmerge", "rm_replace"}));
    for (const auto& r : reports) EXPECT_EQ(r.origin, "scan") << r.code;
    EXPECT_EQ(problems(), (std::vector<std::string>{"version_conflict_api E scan broken_api",
                                                    "parse_mod_meta E scan broken_meta",
                                                    "missing_icon W scan broken_meta"}));
    EXPECT_TRUE(mods[3].isModPack);
    EXPECT_EQ(mods[3].modPack->mods, std::vector<std::string>{"broken_selfpack"});
    EXPECT_EQ(mods[5].title, "Replaced credits and castle");
    EXPECT_TRUE(mods[5].icon.has_value());
}

// Against the game's 0.11.0, a mod asking for 0.11.1 is a conflict and one made for 0.10.0 gets a
// warning. Neither verdict keeps the mod from loading, which is why one loaded mod is expected
// each time.
TEST_F(ModkitLoad, ApiVersionsConflictOrWarnByLevel) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.11.1", "version_conflict_api E init m"},
        {"0.10.0", "version_prerelease_api W init m"},
        {"0.11.0", ""},
    };
    for (const auto& [api, expected] : cases) {
        reports.clear();
        // The same folder is used for each case, and writing the metadata again replaces the text
        // of the case before.
        auto p = params({modwithapi("m", api)}, temp);
        const auto loaded = Modkit::init(p);
        ASSERT_EQ(loaded.size(), 1u) << api;
        EXPECT_EQ(problems(),
                  expected[0] ? std::vector<std::string>{expected} : std::vector<std::string>{})
            << api;
    }
}

// An id has to name a folder directly under the mod root, so parent steps, empty names, absolute
// paths and backslashes are turned away. The one good id at the end shows that refusals do not
// stop the rest from loading.
TEST_F(ModkitLoad, RefusedIdsAreNeverJoinedToTheRoot) {
    auto p = params({"../data", "", ".", "..", "/etc", "a\\b", "rm_replace"});
    const auto loaded = Modkit::init(p);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].id, "rm_replace");
    // Refused ids are gone from dirs, and the accepted one has been turned into its full path.
    EXPECT_EQ(p.dirs, std::vector<std::string>{MODS + "/rm_replace"});
    std::vector<std::string> refused;
    for (const auto& r : reports)
        if (r.code == "bad_mod_id") refused.push_back(r.mod);
    EXPECT_EQ(refused, (std::vector<std::string>{"../data", "", ".", "..", "/etc", "a\\b"}));
}

TEST_F(ModkitLoad, BrokenMetadataAndMissingFoldersAreReportedNamingTheMod) {
    auto p = params({"broken_meta", "no_such_mod"});
    EXPECT_TRUE(Modkit::init(p).empty());
    // These reports carry the origin "unknown" instead of "init".
    EXPECT_EQ(problems(), (std::vector<std::string>{"parse_mod_meta E unknown broken_meta",
                                                    "missing_icon W unknown broken_meta",
                                                    "missing_mod E unknown no_such_mod"}));
    // The full list also keeps notices, so this index relies on the metadata error being raised
    // before anything else.
    EXPECT_NE(reports[0].message.find("broken_meta/_modkit_meta.json"), std::string::npos);
}

// The loop is reported once and following it ends there. Both mods still load, the pack included.
TEST_F(ModkitLoad, APackNamingItselfStopsWithAnErrorNamingIt) {
    auto p = params({"rm_appendmerge", "broken_selfpack"});
    const auto loaded = Modkit::init(p);
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_EQ(problems(), std::vector<std::string>{"mod_pack_loop E init broken_selfpack"});
}

TEST_F(ModkitLoad, APackEntryLeavingTheRootIsRefused) {
    auto p = params({"broken_packentry"});
    Modkit::init(p);
    // Pack entries pass the same check as ids given directly, and the report names the refused
    // entry, not the pack that lists it.
    EXPECT_EQ(problems(), std::vector<std::string>{"bad_mod_id E init ../data"});
}

TEST_F(ModkitLoad, WantedModVersionsAreChecked) {
    auto p = params({"rm_replace", "rm_appendmerge"});
    // Versions pair with dirs by position, so rm_replace is asked for 2.0.0 and rm_appendmerge for
    // "x". The text that does not parse is reported first, before any mod is compared, and so
    // without a mod name.
    p.modVersions = std::vector<std::string>{"2.0.0", "x"};
    Modkit::init(p);
    EXPECT_EQ(problems(), (std::vector<std::string>{"param_mod_version E init ",
                                                    "version_conflict_mod E init rm_replace"}));
}

TEST_F(ModkitLoad, AGameApiThatDoesNotParseLoadsNothing) {
    auto p = params({"rm_replace"});
    // Two numbers are not a full version. Loading stops there, before a library is made, so there
    // are no mod files to list either.
    p.apiVersion = "1.0";
    EXPECT_TRUE(Modkit::init(p).empty());
    EXPECT_EQ(problems(), std::vector<std::string>{"parse_api_version E init "});
    EXPECT_FALSE(modkit::backends::ModkitAssets::state().library);
    EXPECT_TRUE(Modkit::listModFiles().empty());
}

TEST_F(ModkitLoad, AMetalessFolderLoadsWithoutARecord) {
    std::filesystem::create_directories(temp + "/bare/data/text");
    std::ofstream(temp + "/bare/data/text/x.txt") << "x";
    auto p = params({"bare"}, temp);
    // The returned list holds metadata records, so it is empty here, yet the folder is loaded and
    // its file is listed below.
    EXPECT_TRUE(Modkit::init(p).empty());
    EXPECT_EQ(Modkit::listModFiles(), std::vector<std::string>{"data/text/x.txt"});
    EXPECT_EQ(problems(), (std::vector<std::string>{"missing_meta W unknown bare",
                                                    "missing_icon W unknown bare"}));
}

TEST(ModkitPack, EntriesSplitAtCommasAndOneColon) {
    // An entry with one colon splits into name and version. With two colons the whole entry stays
    // the name and the version becomes the wildcard, as it does when none is given. The space
    // before d is kept.
    const auto pack = Modkit::getModPack(std::string("a:1.0.0,b,c:1:2, d"));
    EXPECT_EQ(pack->mods, (std::vector<std::string>{"a", "b", "c:1:2", " d"}));
    EXPECT_EQ(pack->versions, (std::vector<std::string>{"1.0.0", "*.*.*", "*.*.*", "*.*.*"}));
    EXPECT_FALSE(Modkit::getModPack(std::nullopt));
    EXPECT_EQ(Modkit::getDefaultIgnoreList().size(), 6u);
}

// By name the parameters come as a record, and its dirs come back as the paths loaded.
TEST_F(ModkitLoad, InitByNameTakesTheParameterRecord) {
    Modkit::registerclasses();
    const dyn::Class& modkit = *dyn::Registry::global().find("modkit.Modkit", dyn::Access::Host);
    using V = dyn::Value;
    std::vector<std::string> heard;
    V record = V::object();
    // The callback receives the report as a value and reads its code by name. It holds a reference
    // to heard, so that list must outlive the load.
    record.asDict().set(
        "errorCallback", dyn::HostFunction::make("heard", 1, [&](std::span<const V> args) {
            heard.push_back(dyn::Reflect::get(args[0], "code", dyn::Access::Host).toString());
            return V();
        }));
    record.asDict().set("modRoot", V(MODS));
    record.asDict().set("dirs", V::array({V("rm_replace"), V("rm_missing")}));
    record.asDict().set("apiVersion", V("0.11.0"));
    const V loaded = modkit.callStatic("init", std::vector<V>{record}, dyn::Access::Host);
    ASSERT_EQ(loaded.asArray().size(), 1u);
    EXPECT_EQ(dyn::Reflect::get(loaded.asArray()[0], "id", dyn::Access::Host).toString(),
              "rm_replace");
    // The call changed the caller's own record, replacing the plain id with the path that was
    // loaded.
    EXPECT_EQ(record.asDict().get("dirs").asArray()[0].toString(), MODS + "/rm_replace");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "missing_mod"), heard.end());
    EXPECT_TRUE(modkit.getStatic("library", dyn::Access::Host).isInstance());
}

TEST(ModkitPack, LineEndsAroundEntriesAreNoPartOfTheirNames) {
    // A line end after a comma makes no empty entry, so "a,\r\n" gives one mod, and a text holding
    // just a line end gives none.
    const struct {
        std::string text;
        std::vector<std::string> mods;
    } cases[] = {
        {"good\n", {"good"}},
        {"good\r\n", {"good"}},
        {"a,\nb:1.0.0\n", {"a", "b"}},
        {"a,\r\n", {"a"}},
        {"\n", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Modkit::getModPack(c.text)->mods, c.mods) << c.text;
    EXPECT_EQ(Modkit::getModPack(std::string("a,\nb:1.0.0\n"))->versions,
              (std::vector<std::string>{"*.*.*", "1.0.0"}));
}

TEST_F(ModkitLoad, AModNamedTwiceLoadsOnceWithAWarning) {
    auto p = params({"rm_replace", "rm_appendmerge", "rm_replace"});
    // The third version belongs to the repeated name. No version conflict is expected, so 9.0.0 is
    // dropped together with the repeat and the first entry's wildcard is the one that counts.
    p.modVersions = std::vector<std::string>{"*.*.*", "1.0.0", "9.0.0"};
    const auto loaded = Modkit::init(p);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].id, "rm_replace");
    EXPECT_EQ(loaded[1].id, "rm_appendmerge");
    EXPECT_EQ(p.dirs, (std::vector<std::string>{MODS + "/rm_replace", MODS + "/rm_appendmerge"}));
    EXPECT_EQ(problems(), std::vector<std::string>{"duplicate_mod W init rm_replace"});
}

} // namespace
