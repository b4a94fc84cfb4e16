#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "modkit/fs/ModkitFileSystem.h"
#include "modkit/fs/SysFileSystem.h"
#include "support/kit/TempFolder.h"

namespace {

namespace stdfs = std::filesystem;
using modkit::fs::ModkitFileSystem;
using modkit::fs::SysFileSystem;
using Paths = std::vector<std::string>;

class ModFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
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
