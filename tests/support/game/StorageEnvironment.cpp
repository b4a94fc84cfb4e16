// Every test of the game writes its saves below a folder of the run's own, never into the
// player's storage folder: tests that pick no folder fall back to this one. Their writes do
// not wait for the disk: a test writing a dozen pictures would otherwise wait seconds for
// each on a machine whose disk other builds keep busy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/sys/AtomicFile.h"

namespace {

class StorageEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rollmire-tests-storage-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) FAIL() << "cannot make " << pattern;
        folder_ = pattern;
        ::setenv("ROLLMIRE_STORAGE", folder_.c_str(), 1);
        kit::sys::AtomicFile::setFlushToDisk(false);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new StorageEnvironment);

} // namespace
