#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "modkit/fs/ModkitFileSystem.h"
#include "modkit/fs/SysFileSystem.h"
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
        Reports::SetUp();
        stdfs::create_directories(folder / "a" / "data" / "text");
        stdfs::create_directories(folder / "a" / "empty" / "deeper");
        std::ofstream(folder / "a" / "data" / "text" / "x.csv") << "1,2";
        std::ofstream(folder / "a" / "readme.txt") << "hi";
        std::ofstream(folder / "outside.txt") << "no";
        stdfs::create_symlink(folder / "outside.txt", folder / "a" / "escape.txt");
        stdfs::create_directories(folder / "onlyempty" / "one" / "two");
    }
    std::string path(const std::string& p) const { return (folder / p).string(); }
    testsupport::TempFolder folder{"rollmire-modfs"};
};

TEST_F(ModFileSystemTest, AModFolderListsItsFilesDepthFirstAndRelative) {
    const Paths expected{"data/text/x.csv", "readme.txt"};
    EXPECT_EQ(SysFileSystem::readDirectoryRecursive(path("a")), expected)
        << "empty folders add nothing; a link out of the folder is left out";
    EXPECT_EQ(ModkitFileSystem::readDirectoryRecursive(path("a")), expected);
    for (const char* empty : {"onlyempty", "a/readme.txt", "missing"})
        EXPECT_TRUE(ModkitFileSystem::readDirectoryRecursive(path(empty)).empty()) << empty;
    EXPECT_EQ(ModkitFileSystem::readDirectory(path("a")),
              (Paths{"data", "empty", "escape.txt", "readme.txt"}));
}

// The mod's author learns why a linked file is not in the mod.
TEST_F(ModFileSystemTest, ALinkOutOfTheModIsReported) {
    SysFileSystem::readDirectoryRecursive(path("a"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, "mod_link");
    EXPECT_EQ(reports[0].severity, modkit::ModkitErrorType::WARNING);
    EXPECT_NE(reports[0].message.find("(escape.txt)"), std::string::npos) << reports[0].message;
}

TEST_F(ModFileSystemTest, AFilePastTheSizeLimitIsReportedAndNotRead) {
    {
        std::ofstream big(folder / "a" / "big.csv", std::ios::binary);
        big.seekp(static_cast<std::streamoff>(SysFileSystem::MAXFILESIZE));
        big.put('x'); // one byte past the limit, a sparse file
    }
    EXPECT_FALSE(SysFileSystem::getFileContent(path("a/big.csv")));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, "file_too_large");
    EXPECT_EQ(reports[0].severity, modkit::ModkitErrorType::ERROR);
    EXPECT_NE(reports[0].message.find(path("a/big.csv")), std::string::npos) << reports[0].message;
    std::ofstream(folder / "a" / "big.csv", std::ios::binary | std::ios::trunc) << "fits";
    EXPECT_EQ(SysFileSystem::getFileContent(path("a/big.csv")), "fits");
}

TEST_F(ModFileSystemTest, AMissingFileReadsAsNothing) {
    EXPECT_EQ(ModkitFileSystem::getFileContent(path("a/readme.txt")), "hi");
    EXPECT_EQ(ModkitFileSystem::getFileBytes(path("a/data/text/x.csv")), "1,2");
    EXPECT_FALSE(ModkitFileSystem::getFileContent(path("a/none.txt")));
    EXPECT_FALSE(ModkitFileSystem::getFileBytes(path("a/none.txt")));
    EXPECT_TRUE(ModkitFileSystem::exists(path("a/readme.txt")));
    EXPECT_FALSE(ModkitFileSystem::isDirectory(path("a/readme.txt")));
    EXPECT_TRUE(ModkitFileSystem::isDirectory(path("a/empty")));
}

} // namespace
