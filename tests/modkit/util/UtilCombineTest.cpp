/*
 * Applying the merge and append files of several mods to one base text, in the order of the mod
 * list. Most tests replace the disk with a map of file texts and record every load, so they can
 * check which files were read and in what order as well as the final text. A file that cannot be
 * applied is skipped with a report naming the mod and the file, and the text made so far goes on
 * to the next one.
 */
#include <gtest/gtest.h>

#include <map>

#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/ParseRules.h"
#include "modkit/util/Util.h"
#include "support/modkit/Reports.h"
#include "BuildPaths.h"

namespace {

using modkit::ModkitErrorType;
using modkit::util::Util;

// Mod files by "mod folder|path inside it"; a file listed with no text has vanished.
class Combine : public Reports {
protected:
    void SetUp() override {
        Reports::SetUp();
        rules = modkit::format::ParseRules::getDefault();
    }
    Util::TextLoader loader() {
        // The returned function keeps a pointer to the fixture, so it must not be used after the
        // test ends.
        return [this](const std::string& path, const std::string& mod) {
            loads.push_back(mod + "|" + path);
            const auto at = files.find(mod + "|" + path);
            // Nothing is returned both for a path that is not listed and for one listed without a
            // text.
            return at == files.end() ? std::nullopt : at->second;
        };
    }
    Util::FileExists exists() {
        return [this](const std::string& path, const std::string& mod) {
            // A path listed without a text still counts as there, which imitates a file deleted
            // between the check and the read.
            return files.count(mod + "|" + path) > 0;
        };
    }
    std::string combine(const std::string& text, const std::string& id) {
        return Util::mergeAndAppendText(text, id, mods, loader(), *rules, exists());
    }

    std::shared_ptr<modkit::format::ParseRules> rules;
    std::map<std::string, std::optional<std::string>> files;
    std::vector<std::string> mods = {"mods/alpha", "mods/beta", "mods/gamma"};
    std::vector<std::string> loads;
};

TEST_F(Combine, MergesBeforeAppendingFromTheFirstModToTheLast) {
    files["mods/alpha|_append/data/t.txt"] = "a1";
    files["mods/gamma|_append/data/t.txt"] = "g1";
    files["mods/beta|_merge/data/t.txt"] = "ignored";
    files["mods/beta|_append/data/t.txt"] = "b1";
    // Beta's merge file is refused by the plain-text format, yet beta's append file is still
    // applied.
    EXPECT_EQ(combine("base", "assets/data/t.txt"), "base\na1\nb1\ng1");
    // Within a mod the merge file is read before the append file, and files that are not there are
    // not asked for.
    EXPECT_EQ(loads, (std::vector<std::string>{
                         "mods/alpha|_append/data/t.txt", "mods/beta|_merge/data/t.txt",
                         "mods/beta|_append/data/t.txt", "mods/gamma|_append/data/t.txt"}));
    // The plain-text merge is refused, named by mod and file.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].severity, ModkitErrorType::WARNING);
    EXPECT_EQ(reports[0].code, "merge_error");
    EXPECT_EQ(reports[0].message, "Mod \"beta\", _merge/data/t.txt: (data/t.txt) Plain text does "
                                  "not support merging!");
}

TEST_F(Combine, TablesMergeThenAppendThroughEachMod) {
    auto csv = std::dynamic_pointer_cast<modkit::format::CSVParseFormat>(rules->get("csv"));
    // The pointer shares the object held in rules, so these settings take effect in the combine
    // call below.
    csv->quotedCells = false;
    csv->lookForHeaders = true;
    files["mods/alpha|_merge/data/t.csv"] = "name,hp\nRat,9\n";
    files["mods/beta|_append/data/t.csv"] = "name,hp\nBat,3\n";
    files["mods/gamma|_merge/data/t.csv"] = "name,hp\nBat,4\n";
    // Gamma's merge sees what beta appended: Rat goes from 1 to 9, Bat is added with 3, then Bat
    // becomes 4. The result is written with CR LF although the inputs use LF.
    EXPECT_EQ(combine("name,hp\nRat,1\n", "data/t.csv"), "name,hp\r\nRat,9\r\nBat,4\r\n");
}

TEST_F(Combine, AnUnknownExtensionReportsOnMergeOnly) {
    files["mods/alpha|_merge/data/x.ini"] = "k=v";
    files["mods/alpha|_append/data/x.ini"] = "k=v";
    // The append file is left out as well, but without a report, so the single report below comes
    // from the merge.
    EXPECT_EQ(combine("base", "assets/data/x.ini"), "base");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].severity, ModkitErrorType::ERROR);
    EXPECT_EQ(reports[0].code, "merge_error");
    EXPECT_EQ(reports[0].message,
              "Mod \"alpha\", _merge/data/x.ini: Could not merge file (data/x.ini), no parse "
              "format was specified for extension (ini).");
}

TEST_F(Combine, ExtensionsAreLowerCasedBeforeTheLookup) {
    // The path keeps its case when the file is looked up; the extension alone is lower-cased, to
    // find the format.
    files["mods/alpha|_append/data/T.TXT"] = "more";
    EXPECT_EQ(combine("base", "data/T.TXT"), "base\nmore");
}

TEST_F(Combine, IdsThatLeaveTheModFolderMatchNothing) {
    for (const std::string id : {"../secret.txt", "data/../../x.txt", "/etc/x.txt", "assets/"}) {
        // The files are listed under the very paths these ids would lead to, so an id that got
        // through would change the text. The last id has nothing left once its prefix is removed.
        files["mods/alpha|_append/" + Util::stripAssetsPrefix(id)] = "leak";
        files["mods/alpha|_merge/" + Util::stripAssetsPrefix(id)] = "leak";
        EXPECT_EQ(combine("base", id), "base") << id;
        // The single steps are called directly too, since each has to refuse such an id without
        // relying on the combining call.
        EXPECT_EQ(Util::mergeText("base", id, "mods/alpha", loader(), *rules), "base");
        EXPECT_EQ(Util::appendText("base", id, "mods/alpha", loader(), *rules), "base");
        EXPECT_FALSE(Util::hasSpecial(id, "_append", "mods/alpha"));
    }
    // The ids are turned down before the loader runs, and without a report.
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(Combine, AFileThatVanishedIsSkippedWithAWarning) {
    // Listed without a text: the check finds the file, but the read brings nothing.
    files["mods/alpha|_merge/data/t.csv"] = std::nullopt;
    files["mods/beta|_append/data/t.csv"] = std::nullopt;
    EXPECT_EQ(combine("name\nRat\n", "data/t.csv"), "name\nRat\n");
    EXPECT_EQ(messages(),
              (std::vector<std::string>{
                  "Mod \"alpha\", _merge/data/t.csv: Could not read file (_merge/data/t.csv), "
                  "skipped.",
                  "Mod \"beta\", _append/data/t.csv: Could not read file (_append/data/t.csv), "
                  "skipped."}));
}

TEST_F(Combine, AnXmlMergeFailureKeepsTheTextAsBeforeThatFile) {
    files["mods/alpha|_append/data/w.xml"] = "<data><w id=\"axe\"/></data>";
    files["mods/beta|_merge/data/w.xml"] = "<data><w>";
    const std::string after = combine("<data><w id=\"sword\"/></data>", "data/w.xml");
    // Alpha's append had already succeeded, so its result is what survives beta's failure, not the
    // original base.
    EXPECT_EQ(after, "<?xml version=\"1.0\" encoding=\"utf-8\" ?><data><w id=\"sword\"/><w "
                     "id=\"axe\"/></data>");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].severity, ModkitErrorType::ERROR);
    EXPECT_EQ(reports[0].code, "merge_error");
    EXPECT_TRUE(reports[0].message.starts_with(
        "Mod \"beta\", _merge/data/w.xml: Error parsing XML files during merge (data/w.xml) "))
        << reports[0].message;
}

TEST(CombineOnDisk, FindsModFilesThroughTheFileSystem) {
    // No loader or check is passed here, so the lookups go to the fixture folder on disk.
    const std::string mod = std::string(ROLLMIRE_FIXTURES) + "/modkit/fighters";
    EXPECT_TRUE(Util::hasMerge("assets/data/text/fighters.csv", mod));
    EXPECT_TRUE(Util::hasAppend("data/text/fighters.csv", mod));
    EXPECT_FALSE(Util::hasAppend("data/text/items.csv", mod));
    EXPECT_FALSE(Util::hasAppend("../fighters/_append/data/text/fighters.csv", mod));
}

} // namespace
