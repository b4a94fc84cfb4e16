/*
 * Checks where saved files go, who may use that folder, and where the program's data is found. A
 * folder set in code wins over the environment variable, and the chosen one is created when needed
 * and given with a closing slash. Locking is tested with a forked child, since the lock is held
 * per process. The static state is reset around each storage test, and the files live in a
 * temporary folder.
 */
#include "kit/sys/BaseFolder.h"
#include "kit/sys/Storage.h"
#include "support/kit/TempFolder.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using kit::sys::BaseFolder;
using kit::sys::Storage;

namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<testsupport::TempFolder>("rollmire-storage");
        root = folder->path();
        Storage::reset();
    }
    void TearDown() override {
        unsetenv(Storage::ENVIRONMENT);
        Storage::reset();
        folder.reset();
    }
    std::unique_ptr<testsupport::TempFolder> folder;
    fs::path root;
};

TEST_F(StorageTest, SetFolderIsCreatedAndWinsOverTheEnvironment) {
    setenv(Storage::ENVIRONMENT, (root / "env").c_str(), 1);
    Storage::setFolder((root / "set" / "deep").string());
    EXPECT_EQ(Storage::folder(), (root / "set" / "deep").string() + "/");
    EXPECT_TRUE(fs::is_directory(root / "set" / "deep"));
    EXPECT_EQ(Storage::path("a.sav"), (root / "set" / "deep" / "a.sav").string());
    // The folder that lost is not even created.
    EXPECT_FALSE(fs::exists(root / "env"));
}

TEST_F(StorageTest, EnvironmentChoosesTheFolderUntilReset) {
    setenv(Storage::ENVIRONMENT, (root / "env").c_str(), 1);
    EXPECT_EQ(Storage::folder(), (root / "env").string() + "/");
    EXPECT_TRUE(fs::is_directory(root / "env"));
    // Empty text takes back the choice made in code, so the environment decides again.
    Storage::setFolder("");
    EXPECT_EQ(Storage::folder(), (root / "env").string() + "/");
}

TEST_F(StorageTest, UnusableFolderGivesEmptyText) {
    fs::create_directories(root);
    std::FILE* f = std::fopen((root / "file").c_str(), "w");
    std::fclose(f);
    // A plain file stands where the folder should be, so no directory can be made there.
    Storage::setFolder((root / "file").string());
    EXPECT_EQ(Storage::folder(), "");
}

// The folder's lock belongs to one process at a time; another is told why it cannot
// have it, and gets it once the first lets go.
TEST_F(StorageTest, OneProcessAtATimeHoldsTheFolder) {
    Storage::setFolder(root.string());
    std::string error;
    ASSERT_TRUE(Storage::lock(&error)) << error;
    // Locking again in the process that holds the lock succeeds rather than refusing itself.
    EXPECT_TRUE(Storage::lock(&error)) << "held already";
    // Forks a child that tries for the lock and tells the outcome by its exit code: 0 for locked,
    // 1 for refused with the expected message, 2 for refused with another one. The parent gets -1
    // if the child did not exit normally. The child leaves through _exit, which skips the exit
    // handlers and static destructors it copied from the parent.
    auto otherCopy = [this] {
        pid_t child = ::fork();
        if (child == 0) {
            Storage::reset(); // forget the parent's descriptor; lock on a new one
            Storage::setFolder(root.string());
            std::string why;
            const bool locked = Storage::lock(&why);
            const bool told = why.find("another copy of the game is running") != std::string::npos;
            ::_exit(locked ? 0 : told ? 1 : 2);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(otherCopy(), 1);
    // Reset lets go of the lock, so the next child gets it.
    Storage::reset();
    EXPECT_EQ(otherCopy(), 0);
}

TEST(BaseFolderTest, DataLivesBesideTheProgram) {
    BaseFolder::reset();
    std::string data = BaseFolder::dataFolder();
    EXPECT_EQ(data.substr(data.size() - 5), "data/");
    // Compares the folders themselves and not their spelling, as the two paths may be written
    // differently.
    EXPECT_TRUE(fs::equivalent(data, ROLLMIRE_DATA));
    BaseFolder::setFolder("/somewhere");
    EXPECT_EQ(BaseFolder::dataFolder(), "/somewhere/data/");
    BaseFolder::reset();
    EXPECT_TRUE(fs::equivalent(BaseFolder::dataFolder(), ROLLMIRE_DATA));
}

} // namespace
