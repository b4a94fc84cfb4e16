/*
 * Reading mod folders from a real disk: listing their files, loading contents, and refusing what
 * is not a plain file of the mod or is too large. Each test starts from a fresh folder tree that
 * the fixture builds, and may add files of its own. Refusals do not throw; they leave the file out
 * or return nothing and send a report, which the Reports base collects for the checks.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "modkit/ModMetadata.h"
#include "modkit/Modkit.h"
#include "modkit/fs/ModkitFileSystem.h"
#include "modkit/format/ParseRules.h"
#include "modkit/fs/SysFileSystem.h"
#include "modkit/util/Util.h"
#include "support/kit/TempFolder.h"
#include "support/modkit/Reports.h"

namespace {

namespace stdfs = std::filesystem;
using modkit::fs::ModkitFileSystem;
using modkit::fs::SysFileSystem;
using Paths = std::vector<std::string>;

class ModFileSystemTest : public Reports {
protected:
    void SetUp() override {
        // The base's own set-up has to be called by hand, because this override hides it.
        Reports::SetUp();
        stdfs::create_directories(folder / "a" / "data" / "text");
        // Folders without files, to show that a listing holds files alone.
        stdfs::create_directories(folder / "a" / "empty" / "deeper");
        std::ofstream(folder / "a" / "data" / "text" / "x.csv") << "1,2";
        std::ofstream(folder / "a" / "readme.txt") << "hi";
        std::ofstream(folder / "outside.txt") << "no";
        // The link lies inside the mod but its target lies beside it, which is what makes the
        // listing refuse it.
        stdfs::create_symlink(folder / "outside.txt", folder / "a" / "escape.txt");
        stdfs::create_directories(folder / "onlyempty" / "one" / "two");
    }
    std::string path(const std::string& p) const { return (folder / p).string(); }
    // The mod a's append file of the id added to a base text, read as the loader reads it.
    std::string append(const std::string& id) const {
        const auto read = [](const std::string& p, const std::string& mod) {
            // The path comes relative to the mod folder, so the two are joined here before the
            // disk is asked.
            return SysFileSystem::getFileContent(mod + "/" + p);
        };
        const auto there = [](const std::string& p, const std::string& mod) {
            return SysFileSystem::exists(mod + "/" + p);
        };
        const auto rules = modkit::format::ParseRules::getDefault();
        // The id may start with "assets/": for "assets/data/t.txt" the file looked up is
        // a/_append/data/t.txt.
        return modkit::util::Util::mergeAndAppendText("base", id, {path("a")}, read, *rules, there);
    }
    // One byte past the limit, a sparse file.
    void oversize(const std::string& p) const {
        std::ofstream big(folder / p, std::ios::binary | std::ios::trunc);
        // Seeking to the limit and writing a single byte there makes the size limit + 1, the
        // smallest size that must be refused, without writing the bytes before it.
        big.seekp(static_cast<std::streamoff>(SysFileSystem::MAXFILESIZE));
        big.put('x');
    }
    testsupport::TempFolder folder{"rollmire-modfs"};
};

TEST_F(ModFileSystemTest, AModFolderListsItsFilesDepthFirstAndRelative) {
    const Paths expected{"data/text/x.csv", "readme.txt"};
    EXPECT_EQ(SysFileSystem::readDirectoryRecursive(path("a")), expected)
        << "empty folders add nothing; a link out of the folder is left out";
    EXPECT_EQ(ModkitFileSystem::readDirectoryRecursive(path("a")), expected);
    // A tree of empty folders, a path to a file and a path to nothing all give an empty list, not
    // an error.
    for (const char* empty : {"onlyempty", "a/readme.txt", "missing"})
        EXPECT_TRUE(ModkitFileSystem::readDirectoryRecursive(path(empty)).empty()) << empty;
    // The flat listing names folders and the link too; the refusal of links belongs to the
    // recursive walk.
    EXPECT_EQ(ModkitFileSystem::readDirectory(path("a")),
              (Paths{"data", "empty", "escape.txt", "readme.txt"}));
}

// The mod's author learns why a linked file is not in the mod.
TEST_F(ModFileSystemTest, ALinkOutOfTheModIsReported) {
    // The list is not needed here; the call is made for the report it sends.
    SysFileSystem::readDirectoryRecursive(path("a"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, "mod_link");
    EXPECT_EQ(reports[0].severity, modkit::ModkitErrorType::WARNING);
    EXPECT_NE(reports[0].message.find("(escape.txt)"), std::string::npos) << reports[0].message;
    // Named with the mod, since the alert stands among every mod's.
    EXPECT_EQ(reports[0].message.rfind("Mod \"a\": its file (escape.txt)", 0), 0u)
        << reports[0].message;
}

// Reading a FIFO would wait for a writer for ever: it is left out, and said so.
TEST_F(ModFileSystemTest, AFifoInTheModIsReportedAndLeftOut) {
    std::filesystem::create_directories(folder / "b" / "data");
    std::ofstream(folder / "b" / "data" / "t.csv") << "a\n";
    // If the FIFO could not be made, the rest would pass or fail for the wrong reason, so the test
    // stops here.
    ASSERT_EQ(::mkfifo((folder / "b" / "data" / "pipe.csv").c_str(), 0600), 0);
    EXPECT_EQ(SysFileSystem::readDirectoryRecursive(path("b")), Paths{"data/t.csv"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, "mod_special");
    EXPECT_EQ(reports[0].severity, modkit::ModkitErrorType::WARNING);
    EXPECT_EQ(reports[0].message, "Mod file (data/pipe.csv) is a FIFO, not a file; it is left "
                                  "out. Put the file itself in the mod.");
}

TEST_F(ModFileSystemTest, AFilePastTheSizeLimitIsReportedAndNotRead) {
    oversize("a/big.csv");
    EXPECT_FALSE(SysFileSystem::getFileContent(path("a/big.csv")));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, "file_too_large");
    EXPECT_EQ(reports[0].severity, modkit::ModkitErrorType::ERROR);
    EXPECT_NE(reports[0].message.find(path("a/big.csv")), std::string::npos) << reports[0].message;
    // The same path is readable as soon as its content fits, so the refusal is not remembered
    // between reads.
    std::ofstream(folder / "a" / "big.csv", std::ios::binary | std::ios::trunc) << "fits";
    EXPECT_EQ(SysFileSystem::getFileContent(path("a/big.csv")), "fits");
}

// However the loader reads a file past the limit, the player is told its size alone: the
// file is there, so no report calls it missing.
TEST_F(ModFileSystemTest, AFilePastTheSizeLimitIsNeverReportedMissing) {
    struct Case {
        const char* file;
        std::function<void()> read;
    };
    // Four files reached by different routes: a direct read, the metadata and the icon that
    // getMetadata loads, and an append file found through the combining code.
    const Case cases[] = {
        {"a/big.csv", [&] { ModkitFileSystem::getFileContent(path("a/big.csv")); }},
        {"a/_modkit_meta.json", [&] { modkit::Modkit::getMetadata(path("a"), "init"); }},
        {"a/_modkit_icon.png", [&] { modkit::Modkit::getMetadata(path("a"), "init"); }},
        {"a/_append/data/t.txt", [&] { append("assets/data/t.txt"); }},
    };
    // A mod whose own files load without a word, until one grows past the limit.
    const auto fits = [&] {
        std::ofstream(folder / "a" / "big.csv", std::ios::trunc) << "fits";
        std::ofstream(folder / "a" / "_modkit_meta.json", std::ios::trunc)
            << R"({"title": "a", "api_version": "0.11.0", "mod_version": "1.0.0"})";
        std::ofstream(folder / "a" / "_modkit_icon.png", std::ios::trunc) << "png";
        std::ofstream(folder / "a" / "_append" / "data" / "t.txt", std::ios::trunc) << "more";
    };
    // An output stream does not create folders and fails silently without them, so this must come
    // before the first call of fits.
    stdfs::create_directories(folder / "a" / "_append" / "data");
    for (const Case& c : cases) {
        // Shrinks the file of the round before, so that just one file is past the limit in each
        // round.
        fits();
        oversize(c.file);
        reports.clear();
        c.read();
        std::vector<std::string> codes;
        for (const auto& r : reports) codes.push_back(r.code);
        // Comparing the whole list of codes also fails on a second report, such as one that calls
        // the file missing.
        EXPECT_EQ(codes, std::vector<std::string>{"file_too_large"}) << c.file;
        for (const auto& r : reports) {
            EXPECT_NE(r.message.find(path(c.file)), std::string::npos) << r.message;
            EXPECT_NE(r.message.find("16 MB"), std::string::npos) << r.message;
            EXPECT_EQ(r.message.find("not find"), std::string::npos) << r.message;
        }
    }
    // The counter-check: with all four files small again, the same calls load them and report
    // nothing.
    fits();
    reports.clear();
    modkit::Modkit::getMetadata(path("a"), "init");
    EXPECT_EQ(append("assets/data/t.txt"), "base\nmore");
    // The message part is evaluated on failure alone, so reports[0] is not touched when the list
    // is empty.
    EXPECT_TRUE(reports.empty()) << reports[0].code;
}

TEST_F(ModFileSystemTest, AMissingFileReadsAsNothing) {
    EXPECT_EQ(ModkitFileSystem::getFileContent(path("a/readme.txt")), "hi");
    EXPECT_EQ(ModkitFileSystem::getFileBytes(path("a/data/text/x.csv")), "1,2");
    // The result is tested for presence, which keeps a missing file apart from an empty one.
    EXPECT_FALSE(ModkitFileSystem::getFileContent(path("a/none.txt")));
    EXPECT_FALSE(ModkitFileSystem::getFileBytes(path("a/none.txt")));
    EXPECT_TRUE(ModkitFileSystem::exists(path("a/readme.txt")));
    EXPECT_FALSE(ModkitFileSystem::isDirectory(path("a/readme.txt")));
    EXPECT_TRUE(ModkitFileSystem::isDirectory(path("a/empty")));
}

} // namespace
