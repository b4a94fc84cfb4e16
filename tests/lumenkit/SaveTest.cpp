/*
 * Checks that values saved by key reach disk, come back with their kinds, and that damaged or
 * blocked files are not lost. Save works on one current store, obtained from LocalStore, which
 * maps a store name to a file in the "stores" folder under Storage's folder. Each test gets a
 * temporary folder, and restart() drops the in-memory state of both classes so that the next
 * access reads the disk. The failure tests plant a file, folder or lock first, then compare the
 * logged text and what is left on disk.
 */
#include "lumenkit/Save.h"

#include "dyn/Dict.h"
#include "kit/sys/AtomicFile.h"
#include "kit/sys/Storage.h"
#include "lumenkit/LocalStore.h"
#include "support/kit/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using lumenkit::LocalStore;
using lumenkit::Save;

namespace {

// Points the storage at a fresh temporary folder for each test. Save, LocalStore and Storage keep
// process-wide state, so both ends of a test have to reset it.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<testsupport::TempFolder>("rollmire-save");
        root = folder->path();
        kit::sys::Storage::setFolder(root.string());
        restart();
    }
    // Undoes SetUp in reverse: the open stores are dropped before the storage folder is reset and
    // the temporary folder goes away.
    void TearDown() override {
        restart();
        kit::sys::Storage::reset();
        folder.reset();
    }
    // A new session: nothing open, everything read back from disk.
    static void restart() {
        // Both have to go: Save holds the current store in so, and a store still held by either
        // class could answer from memory and hide a file that was never written.
        Save::state().reset();
        LocalStore::state().reset();
    }
    std::unique_ptr<testsupport::TempFolder> folder;
    fs::path root;
};

TEST_F(SaveTest, ValuesPersistWithTheirKinds) {
    // A missing key gives the caller's default, and without a changesavefile the store in use is
    // "lumenkitgame".
    EXPECT_EQ(Save::loadvalue("missing", dyn::Value(7)).toInt(), 7);
    EXPECT_EQ(Save::get_filename(), "lumenkitgame");
    dyn::Value record = dyn::Value::object();
    record.asDict().set("hp", dyn::Value(12));
    struct Case {
        const char* key;
        dyn::Value value;
        dyn::Kind kind;
        std::string text;
    };
    // The float 5.0 prints as "5", just like the int, so the text alone can't show a lost kind;
    // kind() is compared as well. An empty text marks the list and the record, whose contents are
    // checked after the loop.
    const Case cases[] = {
        {"int", dyn::Value(5), dyn::Kind::Int, "5"},
        {"float", dyn::Value(5.0), dyn::Kind::Float, "5"},
        {"real", dyn::Value(0.1), dyn::Kind::Float, "0.1"},
        {"text", dyn::Value("é \"quoted\""), dyn::Kind::String, "é \"quoted\""},
        {"flag", dyn::Value(true), dyn::Kind::Bool, "true"},
        {"list", dyn::Value::array({dyn::Value(1), dyn::Value("a")}), dyn::Kind::Array, ""},
        {"record", record, dyn::Kind::Object, ""},
    };
    for (const Case& c : cases) Save::savevalue(c.key, c.value);
    restart();
    for (const Case& c : cases) {
        EXPECT_TRUE(Save::exists(c.key)) << c.key;
        dyn::Value back = Save::loadvalue(c.key, dyn::Value());
        EXPECT_EQ(back.kind(), c.kind) << c.key;
        if (!c.text.empty()) {
            EXPECT_EQ(back.toString(), c.text) << c.key;
        }
    }
    EXPECT_EQ(Save::loadvalue("record", dyn::Value()).asDict().get("hp").toInt(), 12);
    EXPECT_EQ(Save::loadvalue("list", dyn::Value()).asArray().size(), 2u);
}

// Saving null over a value acts as removal: exists() turns false and loadvalue() falls back to the
// default.
TEST_F(SaveTest, NullIsAbsent) {
    Save::savevalue("k", dyn::Value(1));
    Save::savevalue("k", dyn::Value());
    EXPECT_FALSE(Save::exists("k"));
    EXPECT_EQ(Save::loadvalue("k", dyn::Value("default")).toString(), "default");
}

TEST_F(SaveTest, KeyListIsCachedUntilASave) {
    Save::savevalue("a", dyn::Value(1));
    const auto& first = Save::get_keys();
    const auto& second = Save::get_keys();
    // Equal addresses show that the second call returned the same list. Saving "b" then has to
    // make the next get_keys() rebuild it, or the new key would be missing.
    EXPECT_EQ(&first, &second);
    EXPECT_FALSE(Save::state().keylistdirty);
    Save::savevalue("b", dyn::Value(2));
    EXPECT_EQ(Save::get_keys(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SaveTest, StoresAndDeletion) {
    EXPECT_FALSE(Save::fileexists("profile"));
    Save::savevalue("x", dyn::Value(1)); // opens lumenkitgame
    Save::changesavefile("profile");
    Save::savevalue("y", dyn::Value(2));
    EXPECT_TRUE(Save::fileexists("profile"));
    EXPECT_TRUE(Save::fileexists("lumenkitgame"));
    // Without a name, delete_ acts on "lumenkitgame" even though "profile" is current, so "y"
    // survives and the current name stays.
    Save::delete_(); // not the current store, still cleared
    EXPECT_FALSE(Save::fileexists("lumenkitgame"));
    EXPECT_TRUE(Save::exists("y"));
    EXPECT_EQ(Save::get_filename(), "profile");
    Save::delete_("other");
    EXPECT_TRUE(Save::exists("y"));
    Save::delete_("profile");
    EXPECT_FALSE(Save::exists("y"));
    // Reading again from disk shows that the files themselves are gone, not just the values in
    // memory.
    restart();
    EXPECT_FALSE(Save::fileexists("profile"));
    EXPECT_FALSE(Save::fileexists("lumenkitgame"));
}

TEST_F(SaveTest, SetFilename) {
    Save::changesavefile("one");
    // Builds the key list, which clears keylistdirty. Only then can the checks below tell that
    // setting the same name keeps the list and that a new name marks it stale.
    Save::get_keys();
    EXPECT_EQ(Save::set_filename("one"), "one");
    EXPECT_FALSE(Save::state().keylistdirty);
    EXPECT_EQ(Save::set_filename("two"), "two");
    EXPECT_TRUE(Save::state().keylistdirty);
    EXPECT_EQ(Save::state().so, LocalStore::getLocal("two"));
}

TEST_F(SaveTest, StoreNamesBecomeSafeDistinctFiles) {
    // Names that would be trouble as plain file names: a path leading out of the folder, a
    // separator, two names differing only in case, an empty one, a device name on Windows, and one
    // too long for common file systems.
    const std::string names[] = {"../escape",          "a/b", "UPPER", "upper", "", "con",
                                 std::string(300, 'n')};
    std::vector<std::string> files;
    for (const std::string& name : names) {
        Save::changesavefile(name);
        Save::savevalue("v", dyn::Value(name));
        std::string file = LocalStore::filepath(name);
        EXPECT_EQ(fs::path(file).parent_path(), root / "stores") << name;
        EXPECT_LT(fs::path(file).filename().string().size(), 200u);
        EXPECT_TRUE(fs::exists(file)) << name;
        files.push_back(file);
    }
    // After sorting, equal paths would be neighbours, so unique() moves nothing when all are
    // distinct. The count below then expects seven entries in the folder for the seven names, with
    // no leftovers beside them.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(std::unique(files.begin(), files.end()), files.end());
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "stores"), fs::directory_iterator()),
              static_cast<long>(std::size(names)));
}

TEST_F(SaveTest, FailedWriteIsLoggedAndKeptInMemory) {
    fs::create_directories(root);
    // A plain file now sits where the "stores" folder belongs, so nothing can be created below it
    // and the save fails with "Not a directory".
    kit::sys::AtomicFile::write((root / "stores").string(), "");
    ::testing::internal::CaptureStdout();
    Save::savevalue("gold", dyn::Value(3));
    std::string out = ::testing::internal::GetCapturedStdout();
    // Why, and which file.
    EXPECT_NE(out.find("Error: Unable to save \"gold\" in " + (root / "stores").string() +
                       "/kv_lumenkitgame.json: cannot create "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(": Not a directory."), std::string::npos) << out;
    EXPECT_EQ(Save::loadvalue("gold", dyn::Value()).toInt(), 3);
    // The new key is in memory despite the failed write, so the cached key list must still count
    // as stale.
    EXPECT_TRUE(Save::state().keylistdirty);
}

// Logged output of one call.
template <class F>
std::string logOf(F call) {
    ::testing::internal::CaptureStdout();
    // Calls of logOf can't be nested, because googletest allows one capture of stdout at a time.
    call();
    return ::testing::internal::GetCapturedStdout();
}

// Gives the default store's path and creates its folder, so that a test can plant a file there
// before Save first opens the store.
std::string storeFile() {
    const std::string file = LocalStore::filepath("lumenkitgame");
    fs::create_directories(fs::path(file).parent_path());
    return file;
}

// Each damaged store is moved to a copy of its own; earlier copies are never replaced.
TEST_F(SaveTest, DamagedStoresAreKeptAsideNumbered) {
    const std::string file = storeFile();
    // The second text is valid JSON but an array instead of an object, and it has to be treated as
    // damaged too.
    for (const char* damaged : {"{ not json", "[1, 2]", "{ also not"}) {
        kit::sys::AtomicFile::write(file, damaged);
        // exists() is the first access after a restart, so it is what opens the store, finds the
        // damage and moves the file aside.
        std::string out = logOf([] { EXPECT_FALSE(Save::exists("a")); });
        EXPECT_NE(out.find("could not be read"), std::string::npos) << out;
        restart();
    }
    std::string aside;
    // The first copy has no number and the second starts at 2, so three damaged files give
    // ".unreadable", ".unreadable.2" and ".unreadable.3", in the order they were found.
    for (auto [suffix, content] : {std::pair{".unreadable", "{ not json"},
                                   {".unreadable.2", "[1, 2]"},
                                   {".unreadable.3", "{ also not"}}) {
        EXPECT_TRUE(kit::sys::AtomicFile::read(file + suffix, aside)) << suffix;
        EXPECT_EQ(aside, content);
    }
    Save::savevalue("a", dyn::Value(1));
    restart();
    EXPECT_EQ(Save::loadvalue("a", dyn::Value()).toInt(), 1);
}

// A store that cannot even be opened (a folder or a FIFO in its place; no permission) or
// is too large to read is reported, left alone and never written over or removed.
TEST_F(SaveTest, StoreThatCannotBeOpenedIsNeverReplaced) {
    const std::string file = storeFile();
    const std::string large = " is larger than " + std::to_string(LocalStore::MAXBYTES) + " bytes";
    enum Kind { Folder, Fifo, Large };
    for (const auto& [kind, why] : {std::pair{Folder, std::string(" is not a regular file")},
                                    {Fifo, std::string(" is not a regular file")},
                                    {Large, large}}) {
        if (kind == Fifo) {
            // Opening a FIFO for reading normally blocks until a writer appears, so the file's
            // type has to be found out before such an open, or this test would hang.
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        }
        // The inner folder lets the later check see that the contents survived as well as the
        // folder itself.
        if (kind == Folder) fs::create_directories(file + "/inside");
        if (kind == Large) { // sparse: no disk space taken
            std::ofstream(file) << "{}";
            // One byte over MAXBYTES, the smallest size that must be refused.
            fs::resize_file(file, LocalStore::MAXBYTES + 1);
        }
        std::string out = logOf([] { EXPECT_FALSE(Save::exists("a")); });
        EXPECT_NE(out.find("ERROR: The store \"lumenkitgame\" could not be read (" + file + why +
                           "); it is left as it is"),
                  std::string::npos)
            << out;
        out = logOf([] { Save::savevalue("a", dyn::Value(1)); });
        EXPECT_NE(out.find("Error: Unable to save \"a\" in " + file +
                           ": the file could not be read (" + file + why +
                           "), so it is not written over."),
                  std::string::npos)
            << out;
        EXPECT_EQ(Save::loadvalue("a", dyn::Value()).toInt(), 1) << "kept in memory";
        // Deleting must leave the unread file alone too; the checks below look at its type, its
        // contents or its size.
        Save::delete_();
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(S_ISFIFO(st.st_mode), kind == Fifo);
        EXPECT_EQ(fs::is_directory(file + "/inside"), kind == Folder);
        if (kind == Large) {
            EXPECT_EQ(fs::file_size(file), LocalStore::MAXBYTES + 1);
        }
        restart();
        // Clears the path for the next kind, which is planted under the same name; remove_all
        // copes with a file, a FIFO or a filled folder.
        fs::remove_all(file);
    }
}

// When the damaged store cannot be moved aside, the log says so and the file is kept.
TEST_F(SaveTest, FailedMoveAsideIsReportedAsItHappened) {
    const std::string file = storeFile();
    kit::sys::AtomicFile::write(file, "{ damaged");
    // Folders take the names ".unreadable", ".unreadable.2" and so on up to ".unreadable.1000", so
    // the move finds no free name and has to give up.
    for (int i = 1; i <= 1000; ++i) {
        std::string name = file + ".unreadable";
        if (i > 1) (name += '.') += std::to_string(i);
        fs::create_directories(name);
    }
    std::string out = logOf([] { EXPECT_FALSE(Save::exists("a")); });
    EXPECT_EQ(out.find("it was moved"), std::string::npos) << out;
    EXPECT_NE(out.find("moving it aside failed"), std::string::npos) << out;
    // Since no copy exists, a save must refuse to write over the damaged file, whose text is
    // compared at the end.
    out = logOf([] { Save::savevalue("a", dyn::Value(1)); });
    EXPECT_NE(out.find("could not be moved aside"), std::string::npos) << out;
    std::string back;
    ASSERT_TRUE(kit::sys::AtomicFile::read(file, back));
    EXPECT_EQ(back, "{ damaged");
}

// A second copy of the game (another holder of the folder's lock) is told, not let in.
// A save killed mid-write leaves its temporary; the next start clears those, and only those.
TEST_F(SaveTest, TemporariesOfAKilledSaveAreClearedAtStartUp) {
    fs::create_directories(root / "stores");
    // A temporary is named by ".tmp-", a number, "-" and another number at the end. One lies in
    // the stores folder and one in the storage folder above it, so both have to be searched.
    const std::vector<fs::path> temporaries = {root / "stores/kv_game.json.tmp-4242-1",
                                               root / "settings.json.tmp-17-3"};
    // Near misses that must stay: a finished store, a ".tmp-" without numbers, and one whose
    // second number is missing. The folder made below has a matching name but is not a file.
    const std::vector<fs::path> kept = {root / "stores/kv_game.json",
                                        root / "stores/notes.tmp-draft",
                                        root / "stores/kv_x.json.tmp-12-"};
    for (const auto& f : temporaries) ASSERT_TRUE(kit::sys::AtomicFile::write(f.string(), "x"));
    for (const auto& f : kept) ASSERT_TRUE(kit::sys::AtomicFile::write(f.string(), "y"));
    fs::create_directory(root / "stores/dir.tmp-1-1");
    EXPECT_EQ(LocalStore::cleartemporaries(), 2);
    for (const auto& f : temporaries) EXPECT_FALSE(fs::exists(f)) << f;
    for (const auto& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::is_directory(root / "stores/dir.tmp-1-1"));
}

TEST_F(SaveTest, SecondCopyOfTheGameDoesNotWriteBesideTheFirst) {
    const std::string lockfile = kit::sys::Storage::folder() + kit::sys::Storage::LOCKFILE;
    // flock ties a lock to the open file, not to the process, so this separate open stands in for
    // another running copy and conflicts with the game's own lock.
    int other = ::open(lockfile.c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    std::string out = logOf([] { Save::savevalue("a", dyn::Value(1)); });
    EXPECT_NE(
        out.find("another copy of the game is running and using " + kit::sys::Storage::folder()),
        std::string::npos)
        << out;
    EXPECT_FALSE(fs::exists(LocalStore::filepath("lumenkitgame")));
    ::close(other);
    // Closing the descriptor released the lock, so this save can take it and has nothing to
    // report.
    out = logOf([] { Save::savevalue("a", dyn::Value(2)); });
    EXPECT_EQ(out, "");
    std::string error;
    // Asking again while this copy already holds the lock succeeds.
    EXPECT_TRUE(kit::sys::Storage::lock(&error)) << error;
    other = ::open(lockfile.c_str(), O_RDWR);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "this copy holds the lock now";
    ::close(other);
}

} // namespace
