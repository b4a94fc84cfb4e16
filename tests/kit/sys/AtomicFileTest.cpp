#include "kit/sys/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using kit::sys::AtomicFile;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("rollmire-atomic-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        target = (root / "store.sav").string();
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
    std::string target;
};

TEST_F(AtomicFileTest, WritesWholeAndReplacesLeavingNoTemporary) {
    std::string bytes("a\0b\r\n", 5);
    ASSERT_TRUE(AtomicFile::write(target, bytes));
    ASSERT_TRUE(AtomicFile::write(target, "second"));
    std::string back;
    ASSERT_TRUE(AtomicFile::read(target, back));
    EXPECT_EQ(back, "second");
    EXPECT_FALSE(fs::exists(AtomicFile::temporaryName(target)));
    ASSERT_TRUE(AtomicFile::write(target, bytes));
    ASSERT_TRUE(AtomicFile::read(target, back));
    EXPECT_EQ(back, bytes);
}

TEST_F(AtomicFileTest, FailedReplaceKeepsTheOldContentAndCleansUp) {
    fs::create_directories(root / "dir" / "inside");
    std::string error;
    EXPECT_FALSE(AtomicFile::write((root / "dir").string(), "x", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(root / "dir" / "inside"));
    EXPECT_FALSE(fs::exists(AtomicFile::temporaryName((root / "dir").string())));
}

TEST_F(AtomicFileTest, MissingFolderAndMissingFile) {
    std::string error;
    EXPECT_FALSE(AtomicFile::write((root / "no" / "f").string(), "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
    std::string back = "junk";
    EXPECT_FALSE(AtomicFile::read((root / "none").string(), back));
    EXPECT_EQ(back, "");
    EXPECT_FALSE(AtomicFile::exists((root / "none").string()));
    EXPECT_TRUE(AtomicFile::remove((root / "none").string()));
    ASSERT_TRUE(AtomicFile::write(target, "x"));
    EXPECT_TRUE(AtomicFile::exists(target));
    EXPECT_TRUE(AtomicFile::remove(target));
    EXPECT_FALSE(AtomicFile::exists(target));
}

} // namespace
