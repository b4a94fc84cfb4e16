/*
 * Checks that a file is written whole or left as it was, that no temporaries stay behind, and that
 * reads refuse what is not a regular file of acceptable size. Each test works in its own temporary
 * folder on a target path inside it. After a write, the tests read the content back and use
 * leftovers() to see whether anything else was left in the folder.
 */
#include "kit/sys/AtomicFile.h"
#include "support/kit/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using kit::sys::AtomicFile;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<testsupport::TempFolder>("rollmire-atomic");
        root = folder->path();
        target = (root / "store.sav").string();
    }
    void TearDown() override { folder.reset(); }
    // Files in root other than the target itself.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(root)) {
            if (e.path() != target) out.push_back(e.path().filename().string());
        }
        return out;
    }
    std::unique_ptr<testsupport::TempFolder> folder;
    fs::path root;
    std::string target;
};

TEST_F(AtomicFileTest, WritesWholeAndReplacesLeavingNoTemporary) {
    // The length is given because the text holds a zero byte, where a C string would end. The
    // "\r\n" would show any line-break conversion.
    std::string bytes("a\0b\r\n", 5);
    ASSERT_TRUE(AtomicFile::write(target, bytes));
    ASSERT_TRUE(AtomicFile::write(target, "second"));
    std::string back;
    ASSERT_TRUE(AtomicFile::read(target, back));
    EXPECT_EQ(back, "second");
    EXPECT_TRUE(leftovers().empty());
    // These 5 bytes replace the 6 of "second", so an overwrite in place without truncation would
    // leave a stray byte at the end.
    ASSERT_TRUE(AtomicFile::write(target, bytes));
    ASSERT_TRUE(AtomicFile::read(target, back));
    EXPECT_EQ(back, bytes);
}

TEST_F(AtomicFileTest, FailedReplaceKeepsTheOldContentAndCleansUp) {
    // A folder with something in it cannot be replaced by a file, so the write gets as far as the
    // replacement and fails there.
    fs::create_directories(root / "dir" / "inside");
    // Makes leftovers() skip the folder itself, so an entry it finds can only be a temporary.
    target = (root / "dir").string();
    std::string error;
    EXPECT_FALSE(AtomicFile::write(target, "x", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(root / "dir" / "inside"));
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(AtomicFileTest, MissingFolderAndMissingFile) {
    std::string error;
    // The missing parent folder is not created on the caller's behalf; the write fails.
    EXPECT_FALSE(AtomicFile::write((root / "no" / "f").string(), "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
    // Both strings start with junk to prove that a read of a missing file clears the output and
    // the error.
    std::string back = "junk";
    error = "junk";
    EXPECT_FALSE(AtomicFile::read((root / "none").string(), back, &error));
    EXPECT_EQ(back, "");
    EXPECT_EQ(error, "") << "a missing file is not an error";
    EXPECT_FALSE(AtomicFile::exists((root / "none").string()));
    // Removing a file that is not there counts as success.
    EXPECT_TRUE(AtomicFile::remove((root / "none").string()));
    ASSERT_TRUE(AtomicFile::write(target, "x"));
    EXPECT_TRUE(AtomicFile::exists(target));
    EXPECT_TRUE(AtomicFile::remove(target));
    EXPECT_FALSE(AtomicFile::exists(target));
}

// A file lying where an older version put its temporary is neither written through nor
// truncated: every write makes a new file of its own.
TEST_F(AtomicFileTest, TemporaryIsCreatedExclusively) {
    const std::string planted = target + ".tmp";
    ASSERT_TRUE(AtomicFile::write(planted, "someone else's"));
    ::symlink(planted.c_str(), (AtomicFile::temporaryPrefix(target) + "link").c_str());
    // A link with the temporary prefix also leads to the planted file, so neither name may be
    // written through or stop this write.
    ASSERT_TRUE(AtomicFile::write(target, "mine"));
    std::string back;
    ASSERT_TRUE(AtomicFile::read(planted, back));
    EXPECT_EQ(back, "someone else's");
    ASSERT_TRUE(AtomicFile::read(target, back));
    EXPECT_EQ(back, "mine");
}

// Two processes saving the same file at once: the file always holds one whole write.
TEST_F(AtomicFileTest, ConcurrentWritersNeverMixTheirBytes) {
    // Each process writes a single letter, so a mix of the two differs from both strings. The size
    // gives the writes time to overlap.
    const std::string a(200000, 'a'), b(200000, 'b');
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    const std::string& mine = child == 0 ? a : b;
    bool ok = true;
    // The write stands before && ok, so the loop goes on writing after a failure.
    for (int i = 0; i < 60; ++i) ok = AtomicFile::write(target, mine) && ok;
    // The child must leave by _exit: returning would run the rest of the test twice and let the
    // child's fixture delete the folder the parent is using.
    if (child == 0) ::_exit(ok ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string back;
    ASSERT_TRUE(AtomicFile::read(target, back));
    // Either process may have written last, so both contents are valid. The child has been waited
    // for, so no write is still under way.
    EXPECT_TRUE(back == a || back == b) << "torn file of " << back.size() << " bytes";
    EXPECT_TRUE(leftovers().empty());
}

// Folders, FIFOs and devices are refused at once, naming the file.
TEST_F(AtomicFileTest, ReadsOnlyRegularFilesAndNeverBlocks) {
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so a read
    // that did not refuse them could hang the test.
    const std::string fifo = (root / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& path : {fifo, root.string(), std::string("/dev/zero")}) {
        std::string back, error;
        EXPECT_FALSE(AtomicFile::read(path, back, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(AtomicFile::write(fifo, "x", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    struct stat st {};
    // The refused write must leave the FIFO in place, not swap a regular file in under its name.
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO was replaced";
}

TEST_F(AtomicFileTest, ReadsRefuseFilesOverTheLimitAndUnreadableOnes) {
    ASSERT_TRUE(AtomicFile::write(target, "12345"));
    std::string back, error;
    // The limit is inclusive: 5 bytes pass a limit of 5 and fail one of 4.
    EXPECT_TRUE(AtomicFile::read(target, back, &error, 5));
    EXPECT_FALSE(AtomicFile::read(target, back, &error, 4));
    // The read before this one filled back with "12345", so the refused read must have cleared it.
    EXPECT_EQ(back, "");
    EXPECT_NE(error.find("larger than 4 bytes"), std::string::npos) << error;
    if (::geteuid() != 0) { // root reads every file
        fs::permissions(target, fs::perms::none);
        EXPECT_FALSE(AtomicFile::read(target, back, &error));
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    }
}

TEST_F(AtomicFileTest, MovedAsideCopiesAreNumberedAndNeverReplaced) {
    std::string aside, error;
    // Each move takes target away, so it is written anew every round.
    for (const char* content : {"first", "second", "third"}) {
        ASSERT_TRUE(AtomicFile::write(target, content));
        ASSERT_TRUE(AtomicFile::moveAside(target, ".bad", aside, error)) << error;
    }
    // The first copy takes the bare suffix and numbering starts at 2, so three moves give .bad,
    // .bad.2 and .bad.3.
    EXPECT_EQ(aside, target + ".bad.3");
    EXPECT_FALSE(fs::exists(target));
    std::string back;
    for (auto [suffix, content] : {std::pair{".bad", "first"}, {".bad.2", "second"}}) {
        ASSERT_TRUE(AtomicFile::read(target + suffix, back));
        EXPECT_EQ(back, content);
    }
    // The last round moved target away, so there is nothing left to move, and the error names the
    // missing file.
    EXPECT_FALSE(AtomicFile::moveAside(target, ".bad", aside, error));
    EXPECT_NE(error.find(target), std::string::npos) << error;
}

} // namespace
