#include "kit/sys/BaseFolder.h"
#include "kit/sys/Storage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using kit::sys::BaseFolder;
using kit::sys::Storage;

namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("rollmire-storage-" + std::to_string(::getpid()));
        fs::remove_all(root);
        Storage::reset();
    }
    void TearDown() override {
        unsetenv(Storage::ENVIRONMENT);
        Storage::reset();
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(StorageTest, SetFolderIsCreatedAndWinsOverTheEnvironment) {
    setenv(Storage::ENVIRONMENT, (root / "env").c_str(), 1);
    Storage::setFolder((root / "set" / "deep").string());
    EXPECT_EQ(Storage::folder(), (root / "set" / "deep").string() + "/");
    EXPECT_TRUE(fs::is_directory(root / "set" / "deep"));
    EXPECT_EQ(Storage::path("a.sav"), (root / "set" / "deep" / "a.sav").string());
    EXPECT_FALSE(fs::exists(root / "env"));
}

TEST_F(StorageTest, EnvironmentChoosesTheFolderUntilReset) {
    setenv(Storage::ENVIRONMENT, (root / "env").c_str(), 1);
    EXPECT_EQ(Storage::folder(), (root / "env").string() + "/");
    EXPECT_TRUE(fs::is_directory(root / "env"));
    Storage::setFolder("");
    EXPECT_EQ(Storage::folder(), (root / "env").string() + "/");
}

TEST_F(StorageTest, UnusableFolderGivesEmptyText) {
    fs::create_directories(root);
    std::FILE* f = std::fopen((root / "file").c_str(), "w");
    std::fclose(f);
    Storage::setFolder((root / "file").string());
    EXPECT_EQ(Storage::folder(), "");
}

TEST(BaseFolderTest, DataLivesBesideTheProgram) {
    BaseFolder::reset();
    std::string data = BaseFolder::dataFolder();
    EXPECT_EQ(data.substr(data.size() - 5), "data/");
    EXPECT_TRUE(fs::equivalent(data, ROLLMIRE_DATA));
    BaseFolder::setFolder("/somewhere");
    EXPECT_EQ(BaseFolder::dataFolder(), "/somewhere/data/");
    BaseFolder::reset();
    EXPECT_TRUE(fs::equivalent(BaseFolder::dataFolder(), ROLLMIRE_DATA));
}

} // namespace
